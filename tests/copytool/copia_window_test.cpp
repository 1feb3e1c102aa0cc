// The copy tool's window over two temporary drives: start, the copy with its
// bars and labels, the closing question before and during the copy, an
// earlier copy on the destination, and the messages of each failure.

#include <map>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "copytool/copia.hpp"
#include "copy_fixture.hpp"
#include "ui_fakes.hpp"

namespace fs = std::filesystem;
using orvo::copia;
using orvo::DataArchiveFolders;
using orvo::kDataArchiveFolderCount;
using orvo::test::CopyDrives;
using orvo::test::RecordingMessenger;

namespace {

const char* const kBars[kDataArchiveFolderCount] = {"ProgressBar1", "ProgressBar3", "ProgressBar4", "ProgressBar5",
                                                    "ProgressBar6"};
const char* const kPercentages[kDataArchiveFolderCount] = {"Label6", "Label7", "Label8", "Label9", "Label13"};
const QString kQuestion = QStringLiteral("Sei sicuro di voler interrompere ?");
const QString kCaption = QStringLiteral("Copia files dati programma ORVO versione 4.01");

struct Seen {
    QString from, to, folderPercent, totalPercent;
};

struct Tool {
    CopyDrives d;
    RecordingMessenger messages;
    copia window{messages, 15.0};

    Tool() { d.fillSource(); }

    template <class W>
    W* find(const char* name) const
    {
        return window.findChild<W*>(QString::fromLatin1(name));
    }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    bool load() { return window.Form_Load(d.handOverFile(), d.drives); }
    int questions() const
    {
        int n = 0;
        for (const auto& m : messages.messages) n += m.kind == "question";
        return n;
    }
};

}  // namespace

TEST(CopiaWindow, OpensWithEmptyRowsAndTheButton)
{
    Tool t;
    ASSERT_TRUE(t.load());
    t.window.show();
    EXPECT_EQ(t.window.windowTitle(), kCaption);
    EXPECT_EQ(t.label("Label1"), "ZOOM");
    EXPECT_EQ(t.label("Label12"), "TERMINATORE");
    EXPECT_EQ(t.label("Label5"), "TOTALE");
    for (const char* name : {"Dalab2", "Alab2", "Label6", "Label7", "Label8", "Label9", "Label13", "Label10"})
        EXPECT_TRUE(t.label(name).isEmpty()) << name;
    EXPECT_TRUE(t.find<QLabel>("Label11")->isHidden());
    EXPECT_FALSE(t.find<QPushButton>("Inizio")->isHidden());
    EXPECT_EQ(t.find<QPushButton>("Inizio")->text(), "&Inizio copia");
    // Not scaled: 8700 twips at 15 twips a pixel.
    EXPECT_EQ(t.window.width(), 580);
    EXPECT_TRUE(t.messages.messages.empty());
}

TEST(CopiaWindow, CopiesEveryFileShowingTheProgressAndEnds)
{
    Tool t;
    ASSERT_TRUE(t.load());
    t.window.show();
    std::map<int, Seen> seen;
    QObject::connect(&t.window, &copia::fileStarting, [&](int n) {
        if (n == 1 || n % 208 == 0)
            seen[n] = {t.label("Dalab2"), t.label("Alab2"), t.label("Label6"), t.label("Label10")};
    });
    int finished = -1;
    QObject::connect(&t.window, &copia::finished, [&](int status) { finished = status; });
    t.find<QPushButton>("Inizio")->click();

    EXPECT_EQ(finished, copia::kExitCompleted);
    EXPECT_EQ(t.window.exitStatus(), copia::kExitCompleted);
    EXPECT_FALSE(t.window.isVisible());
    EXPECT_TRUE(t.messages.messages.empty());  // no message at the end
    EXPECT_TRUE(t.d.destinationIsCompleteCopy());
    for (std::size_t f = 0; f < kDataArchiveFolderCount; ++f) {
        const auto* bar = t.find<QProgressBar>(kBars[f]);
        EXPECT_EQ(bar->minimum(), 1);
        EXPECT_EQ(bar->maximum(), DataArchiveFolders[f].FileCount);
        EXPECT_EQ(bar->value(), bar->maximum()) << kBars[f];
        EXPECT_EQ(t.label(kPercentages[f]), "100%");
    }
    EXPECT_EQ(t.find<QProgressBar>("ProgressBar2")->maximum(), 832);
    EXPECT_EQ(t.find<QProgressBar>("ProgressBar2")->value(), 832);

    // The first zoom file.
    const std::string first = CopyDrives::fileName(0, 1);
    EXPECT_EQ(seen[1].from, QString::fromStdString("D:\\ORVO_4_0_1\\zoom\\" + first));
    EXPECT_EQ(seen[1].to, QString::fromStdString("E:\\ORVO_4_0_1\\zoom\\" + first));
    EXPECT_EQ(seen[1].folderPercent, "1%");
    EXPECT_EQ(seen[1].totalPercent, "0%");
    EXPECT_EQ(seen[208].totalPercent, "25%");
    EXPECT_EQ(seen[416].totalPercent, "50%");
    EXPECT_EQ(seen[624].totalPercent, "75%");
    EXPECT_EQ(seen[832].totalPercent, "100%");
    EXPECT_TRUE(seen[832].from.endsWith(QString::fromStdString("\\terminatore\\" + CopyDrives::fileName(4, 49))));
    EXPECT_TRUE(seen[832].to.endsWith(QString::fromStdString("\\terminatore\\" + CopyDrives::fileName(4, 49))));
}

TEST(CopiaWindow, ClosingBeforeTheCopyAsksFirst)
{
    Tool t;
    ASSERT_TRUE(t.load());
    t.window.show();
    t.messages.answerYes = false;
    t.window.close();
    EXPECT_TRUE(t.window.isVisible());
    EXPECT_FALSE(t.find<QPushButton>("Inizio")->isHidden());
    EXPECT_FALSE(t.window.exitStatus());
    ASSERT_EQ(t.questions(), 1);
    EXPECT_EQ(t.messages.messages[0].title, kCaption);
    EXPECT_EQ(t.messages.messages[0].text, kQuestion);

    t.messages.answerYes = true;
    t.window.close();
    EXPECT_FALSE(t.window.isVisible());
    EXPECT_EQ(t.window.exitStatus(), copia::kExitInterrupted);
    EXPECT_FALSE(fs::exists(t.d.destinationRoot()));
    // The button of a closed tool starts nothing.
    t.find<QPushButton>("Inizio")->click();
    EXPECT_FALSE(fs::exists(t.d.destinationRoot()));
}

TEST(CopiaWindow, NoDuringTheCopyGoesOnAndYesStopsIt)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Tool t;
        ASSERT_TRUE(t.load());
        t.window.show();
        t.messages.answerYes = yes;
        int totalAtQuestion = 0;
        QObject::connect(&t.window, &copia::fileStarting, [&](int n) {
            if (n == 100) {
                totalAtQuestion = t.find<QProgressBar>("ProgressBar2")->value();
                t.window.close();
            }
        });
        t.find<QPushButton>("Inizio")->click();
        EXPECT_EQ(t.questions(), 1);
        EXPECT_EQ(totalAtQuestion, 99);
        EXPECT_FALSE(t.window.isVisible());
        if (yes) {
            EXPECT_EQ(t.window.exitStatus(), copia::kExitInterrupted);
            EXPECT_EQ(t.find<QProgressBar>("ProgressBar2")->value(), 99);
            EXPECT_EQ(CopyDrives::entries(t.d.destinationFolder(1)).size(), 45u);  // 54 zoom + 45 crateri
        } else {
            EXPECT_EQ(t.window.exitStatus(), copia::kExitCompleted);
            EXPECT_EQ(t.find<QProgressBar>("ProgressBar2")->value(), 832);
            EXPECT_TRUE(t.d.destinationIsCompleteCopy());
        }
    }
}

TEST(CopiaWindow, EarlierCopyIsClearedUnderTheNoticeAndCopiedAgain)
{
    Tool t;
    {
        Tool earlier;
        ASSERT_TRUE(earlier.load());
        earlier.find<QPushButton>("Inizio")->click();
        ASSERT_EQ(earlier.window.exitStatus(), copia::kExitCompleted);
        fs::rename(earlier.d.destinationRoot(), t.d.destinationRoot());
    }
    ASSERT_TRUE(t.load());
    t.window.show();
    // Runs at the first pending events, those the clean-up lets through.
    bool noticeDuringCleanUp = false;
    QTimer::singleShot(0, [&] { noticeDuringCleanUp = t.find<QLabel>("Label11")->isVisible(); });
    bool noticeAtFirstFile = true;
    QObject::connect(&t.window, &copia::fileStarting, [&](int n) {
        if (n == 1) noticeAtFirstFile = t.find<QLabel>("Label11")->isVisible();
    });
    t.find<QPushButton>("Inizio")->click();
    EXPECT_EQ(t.window.exitStatus(), copia::kExitCompleted);
    EXPECT_TRUE(noticeDuringCleanUp);
    EXPECT_FALSE(noticeAtFirstFile);
    EXPECT_TRUE(t.d.destinationIsCompleteCopy());
}

TEST(CopiaWindow, EachFailureIsShownAndEndsWithAFailureStatus)
{
    struct Case {
        const char* what;
        QString message;  // the message holds this
        void (*prepare)(CopyDrives&);
    };
    const Case cases[] = {
        {"no hand-over", "copia.txt", [](CopyDrives& d) { fs::remove(d.handOverFile()); }},
        {"bad hand-over", "non indica due unità da C a Z", [](CopyDrives& d) { d.handOverText("\"D\"\r\n\"1\"\r\n"); }},
        {"equal drives", "Attenzione. Il disco origine deve essere diverso da quello destinazione",
         [](CopyDrives& d) { d.handOver({'E', 'E'}); }},
        {"one folder under two letters", "Attenzione. Il disco origine deve essere diverso da quello destinazione",
         [](CopyDrives& d) { d.drives.assign('E', d.source.path()); }},
        {"drive not ready", "L'unità E: non è pronta",
         [](CopyDrives& d) { d.drives.assign('E', d.destination / "assente"); }},
        {"no such drive", "L'unità G: non esiste", [](CopyDrives& d) { d.handOver({'D', 'G'}); }},
        {"folder missing", "D:\\ORVO_4_0_1\\disegni", [](CopyDrives& d) { fs::remove_all(d.sourceFolder(3)); }},
        {"folder short", "La cartella D:\\ORVO_4_0_1\\zoom contiene 53 file invece di 54",
         [](CopyDrives& d) { fs::remove(d.sourceFolder(0) / CopyDrives::fileName(0, 9)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tool t;
        c.prepare(t.d);
        const auto sourceBefore = CopyDrives::entries(t.d.source.path());
        EXPECT_FALSE(t.load());
        ASSERT_EQ(t.messages.messages.size(), 1u);
        EXPECT_EQ(t.messages.messages[0].kind, "error");
        EXPECT_TRUE(t.messages.last().contains(c.message)) << t.messages.last().toStdString();
        EXPECT_EQ(t.window.exitStatus(), copia::kExitFailed);
        EXPECT_EQ(CopyDrives::entries(t.d.source.path()), sourceBefore);
        EXPECT_TRUE(CopyDrives::entries(t.d.destination.path()).empty());
    }
}

TEST(CopiaWindow, FailuresDuringTheCopyAreShownAndEndTheTool)
{
    struct Case {
        const char* what;
        QString message;
        void (*spoil)(CopyDrives&);  // after the start, before the button
    };
    const Case cases[] = {
        {"a source file gone", "Impossibile copiare il file D:\\ORVO_4_0_1\\lunawave\\lunawave_f010.dat in "
                               "E:\\ORVO_4_0_1\\lunawave\\lunawave_f010.dat",
         [](CopyDrives& d) { fs::remove(d.sourceFolder(2) / CopyDrives::fileName(2, 10)); }},
        {"an entry the clean-up keeps", "Impossibile creare la cartella E:\\ORVO_4_0_1: la destinazione contiene "
                                        "ancora E:\\ORVO_4_0_1\\crateri\\mio.txt",
         [](CopyDrives& d) { d.destination.write("ORVO_4_0_1/crateri/mio.txt", "mio"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tool t;
        ASSERT_TRUE(t.load());
        t.window.show();
        c.spoil(t.d);
        t.find<QPushButton>("Inizio")->click();
        ASSERT_EQ(t.messages.messages.size(), 1u);
        EXPECT_TRUE(t.messages.last().contains(c.message)) << t.messages.last().toStdString();
        EXPECT_EQ(t.window.exitStatus(), copia::kExitFailed);
        EXPECT_FALSE(t.window.isVisible());
    }
}
