// startup_probe [--title TITLE] PROGRAM [ARG...]: starts PROGRAM on the X
// display of $DISPLAY, waits until a top-level window called TITLE (by
// default the main window's "La Orvo v. 4.01") is mapped, then ends the
// program and prints the time from its start to that moment and its peak
// memory (resident set) until then:
//     mapped_ms 71.3 peak_mib 38.2
// Run it on a virtual display without a window manager (Xvfb), whose map
// events of top-level windows reach the root window. Exit status 0 when the
// window was seen, 1 when the program ended or 20 s passed first, 2 on wrong
// use.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kGiveUpMs = 20000;

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool named(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::string title = "La Orvo v. 4.01";
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--title") == 0) {
        title = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--title TITLE] PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no X display (DISPLAY)\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execv(argv[first], argv + first);
        _exit(127);
    }
    bool seen = false;
    double mapped = 0;
    while (!seen && nowMs() - start < kGiveUpMs) {
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 20);
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "startup_probe: the program ended before its window was mapped\n");
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && named(display, event.xmap.window, title)) {
            mapped = nowMs();
            seen = true;
        }
    }
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!seen) {
        std::fprintf(stderr, "startup_probe: no window \"%s\" within %d ms\n", title.c_str(), kGiveUpMs);
        return 1;
    }
    std::printf("mapped_ms %.1f peak_mib %.1f\n", mapped - start, static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
