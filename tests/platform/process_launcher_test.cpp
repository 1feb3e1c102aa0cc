// The programs started to show a text file: the desktop's opener, whose exit
// status is heard, and the editors tried after it, which outlive the program.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include "platform/Services.hpp"
#include "temp_dir.hpp"

namespace {

constexpr int kGuardMs = 20000;  // a guard against a hung run, not a measure

QList<QProcess*> runningOpeners()
{
    return QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly);
}

std::filesystem::path script(const orvo::test::TempDir& bin, const std::string& name, const std::string& text)
{
    const auto file = bin.write(name, "#!/bin/sh\n" + text);
    ::chmod(file.c_str(), 0755);
    return file;
}

// An editor that writes its process id and its argument to marker, then
// stays open as the user's editor would.
std::filesystem::path stayingEditor(const orvo::test::TempDir& bin, const std::string& name,
                                    const std::filesystem::path& marker)
{
    const std::string to = marker.string();
    return script(bin, name, "printf '%s %s' $$ \"$1\" > '" + to + ".part' && mv '" + to + ".part' '" + to
                                 + "'\nexec sleep 30\n");
}

// What an editor wrote to its marker: its process id and the file it was
// given; waits for it up to the guard.
struct EditorRun {
    pid_t pid = 0;
    std::string file;
};

EditorRun waitForEditor(const std::filesystem::path& marker)
{
    QElapsedTimer clock;
    clock.start();
    while (!std::filesystem::exists(marker) && clock.elapsed() < kGuardMs) QThread::msleep(10);
    EditorRun run;
    std::ifstream(marker) >> run.pid >> run.file;
    return run;
}

bool alive(pid_t pid)
{
    if (pid <= 0 || ::kill(pid, 0) != 0) return false;
    // A zombie is an ended process nobody has reaped yet.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string id, name, state;
    stat >> id >> name >> state;
    return state != "Z";
}

// Opens file with openers and runs the event loop until the failure was
// reported or the desktop's opener has ended; true when it was reported.
bool openFails(orvo::ProcessLauncher& launcher, const orvo::TextOpeners& openers, const QString& file)
{
    bool failed = false;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (runningOpeners().isEmpty()) loop.quit();
    });
    launcher.open(openers, file, [&] {
        failed = true;
        loop.quit();
    });
    if (!failed) {
        poll.start(20);
        QTimer::singleShot(kGuardMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return failed;
}

}  // namespace

TEST(DesktopOpener, AnExitStatusOtherThanZeroIsAFailure)
{
    struct Case {
        const char* source;
        const char* script;
        bool fails;
    };
    const Case cases[] = {
        {"no program for the file", "exit 3\n", true},
        {"opened", "exit 0\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        orvo::test::TempDir bin;
        orvo::QtProcessLauncher launcher;
        EXPECT_EQ(openFails(launcher, {script(bin, "xdg-open", c.script), {}}, QStringLiteral("note.txt")), c.fails);
    }
}

TEST(DesktopOpener, AnOpenerThatCannotStartIsAFailure)
{
    orvo::QtProcessLauncher launcher;
    bool failed = false;
    launcher.open({std::filesystem::path("/nonexistent/xdg-open"), {}}, QStringLiteral("note.txt"),
                  [&] { failed = true; });
    EXPECT_TRUE(failed);
}

TEST(DesktopOpener, AnOpenerStillRunningWhenTheProgramEndsIsNoFailure)
{
    // An opener that runs the editor itself (a desktop without a file
    // manager of its own) is still running when the user leaves the
    // program; the application then deletes it on its way out, when no
    // message can be shown and the window that asked is gone.
    orvo::test::TempDir bin;
    orvo::QtProcessLauncher launcher;
    bool failed = false;
    launcher.open({script(bin, "xdg-open", "sleep 30\n"), {}}, QStringLiteral("note.txt"), [&] { failed = true; });
    const QList<QProcess*> running = runningOpeners();
    ASSERT_EQ(running.size(), 1);
    ASSERT_TRUE(running.front()->waitForStarted());
    delete running.front();
    EXPECT_FALSE(failed);
}

TEST(DesktopOpener, TheEditorsAreTriedInTurnUntilOneStarts)
{
    // Each case: the desktop's opener (none, one that cannot start, or a
    // script), the editors that precede the one that stays open (missing or
    // ending at once), and whether the staying editor is offered.
    struct Case {
        const char* source;
        const char* opener;  // nullptr: none on the path; "": cannot start
        const char* before;  // nullptr: no editor before; "": a missing one
        bool staying;
        bool fails;
        bool editorRuns;
    };
    const Case cases[] = {
        {"opener refuses, $VISUAL opens", "exit 1\n", nullptr, true, false, true},
        {"opener finds no program, $EDITOR after a missing $VISUAL", "exit 3\n", "", true, false, true},
        {"opener crashes", "kill -9 $$\n", nullptr, true, false, true},
        {"opener cannot start", "", nullptr, true, false, true},
        {"no opener", nullptr, nullptr, true, false, true},
        {"opener opens: no editor is started", "exit 0\n", nullptr, true, false, false},
        {"an editor that ends with 1 was started", "exit 1\n", "exit 1\n", true, false, false},
        {"opener refuses, no editor", "exit 1\n", nullptr, false, true, false},
        {"opener refuses, only a missing editor", "exit 1\n", "", false, true, false},
        {"nothing at all", nullptr, nullptr, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        orvo::test::TempDir bin;
        const auto marker = bin / "editor.run";
        const QString notes = QString::fromStdString((bin / "Notevent.txt").string());
        orvo::TextOpeners openers;
        if (c.opener) openers.desktop = *c.opener ? script(bin, "xdg-open", c.opener) : bin / "xdg-open";
        if (c.before) openers.editors.push_back(*c.before ? script(bin, "first", c.before) : bin / "missing");
        if (c.staying) openers.editors.push_back(stayingEditor(bin, "gedit", marker));
        orvo::QtProcessLauncher launcher;
        EXPECT_EQ(openFails(launcher, openers, notes), c.fails);
        if (c.editorRuns) {
            const EditorRun run = waitForEditor(marker);
            EXPECT_TRUE(alive(run.pid));
            EXPECT_EQ(run.file, notes.toStdString());
            if (run.pid > 0) ::kill(run.pid, SIGKILL);
        } else {
            QThread::msleep(200);  // time enough for a wrongly started editor to write its marker
            EXPECT_FALSE(std::filesystem::exists(marker));
        }
    }
}

TEST(DesktopOpener, TheEditorStaysOpenWhenTheProgramEnds)
{
    // The editor holds the user's unsaved notes: leaving the program, which
    // deletes its launcher and every process it still holds, must not end it,
    // whether the program started the editor itself or the desktop's opener
    // runs it and is still waiting for it.
    struct Case {
        const char* source;
        bool openerRunsEditor;
    };
    const Case cases[] = {{"started after the opener failed", false}, {"run by the opener", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        orvo::test::TempDir bin;
        const auto marker = bin / "editor.run";
        const auto editor = stayingEditor(bin, "gedit", marker);
        orvo::TextOpeners openers;
        openers.desktop = script(bin, "xdg-open", c.openerRunsEditor ? "'" + editor.string() + "' \"$@\"\n" : "exit 1\n");
        if (!c.openerRunsEditor) openers.editors.push_back(editor);
        bool failed = false;
        auto launcher = std::make_unique<orvo::QtProcessLauncher>();
        launcher->open(openers, QStringLiteral("note.txt"), [&] { failed = true; });
        QElapsedTimer clock;
        clock.start();
        while (!std::filesystem::exists(marker) && clock.elapsed() < kGuardMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const EditorRun run = waitForEditor(marker);
        ASSERT_GT(run.pid, 0);

        launcher.reset();
        qDeleteAll(runningOpeners());
        QThread::msleep(100);
        EXPECT_TRUE(alive(run.pid));
        EXPECT_FALSE(failed);
        ::kill(run.pid, SIGKILL);
    }
}
