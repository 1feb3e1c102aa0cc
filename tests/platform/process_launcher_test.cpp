// The desktop's opener started by the program: its exit status is heard.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include "platform/Services.hpp"
#include "temp_dir.hpp"

namespace {

// Runs the opener script and waits until it has ended; true when the
// failure was reported.
bool openerFails(const std::string& script)
{
    orvo::test::TempDir bin;
    const auto opener = bin.write("xdg-open", script);
    ::chmod(opener.c_str(), 0755);
    orvo::QtProcessLauncher launcher;
    bool failed = false;
    QEventLoop loop;
    // The opener's end is heard through the event loop; a script that
    // succeeds reports nothing, so the loop also ends once the process is gone.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly).isEmpty())
            loop.quit();
    });
    launcher.open(QString::fromStdString(opener.string()), {QStringLiteral("note.txt")}, [&] {
        failed = true;
        loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);  // a guard, not a measure
    loop.exec();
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
        {"no program for the file", "#!/bin/sh\nexit 3\n", true},
        {"opened", "#!/bin/sh\nexit 0\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(openerFails(c.script), c.fails);
    }
}

TEST(DesktopOpener, AnOpenerThatCannotStartIsAFailure)
{
    orvo::QtProcessLauncher launcher;
    bool failed = false;
    launcher.open(QStringLiteral("/nonexistent/xdg-open"), {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
}

TEST(DesktopOpener, AnOpenerStillRunningWhenTheProgramEndsIsNoFailure)
{
    // An opener that runs the editor itself (a desktop without a file
    // manager of its own) is still running when the user leaves the
    // program; the application then deletes it on its way out, when no
    // message can be shown and the window that asked is gone.
    orvo::test::TempDir bin;
    const auto opener = bin.write("xdg-open", "#!/bin/sh\nsleep 30\n");
    ::chmod(opener.c_str(), 0755);
    orvo::QtProcessLauncher launcher;
    bool failed = false;
    launcher.open(QString::fromStdString(opener.string()), {QStringLiteral("note.txt")}, [&] { failed = true; });
    const QList<QProcess*> running = QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(running.size(), 1);
    ASSERT_TRUE(running.front()->waitForStarted());
    delete running.front();
    EXPECT_FALSE(failed);
}
