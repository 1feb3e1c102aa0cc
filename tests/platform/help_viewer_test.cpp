// The help window on a help file whose pictures name what is no picture: F1
// shows the topic at once, the pictures that are none show as missing, and
// a delivered-size picture beside the help file shows.

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "frame/ChildWindow.hpp"
#include "frame/FrameArea.hpp"
#include "platform/HelpViewer.hpp"
#include "plain_pictures.hpp"
#include "ui_fakes.hpp"

namespace fs = std::filesystem;
using orvo::test::FrameFixture;

TEST(HelpViewer, F1ShowsATopicWhosePicturesAreNoFilesWithoutWaitingOnThem)
{
    FrameFixture f;
    const fs::path fifo = f.program / "fifo.gif";
    // No process opens the writing end of either FIFO, so a plain blocking open for reading would
    // never return, and the test would hang rather than fail.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((f.program / "stile.css").c_str(), 0600), 0);
    fs::create_directories(f.program / "cartella.gif");
    {
        QImage moon(40, 20, QImage::Format_RGB32);
        moon.fill(Qt::white);
        ASSERT_TRUE(moon.save(QString::fromStdString((f.program / "luna.png").string())));
    }
    // 30000 x 30000 is 900,000,000 pixels, against a bound of 4096 x 4096 = 16,777,216, so even
    // this valid JPEG has to count as no picture.
    f.program.write("grande.jpg", orvo::test::greyJpeg(30000, 30000));
    const std::string pictures = "<img src=\"fifo.gif\"><img src=\"" + fifo.string() + "\"><img src=\"file://" +
                                 fifo.string() + "\"><img src=\"/dev/zero\"><img src=\"file:///dev/zero\">" +
                                 "<img src=\"cartella.gif\"><img src=\"grande.jpg\"><img src=\"manca.gif\">" +
                                 "<img src=\"luna.png\">";
    // The @import makes the style sheet a second way to a FIFO, apart from the pictures.
    f.program.write(orvo::kHelpFile, "@topic 0 Sommario\n<p>Indice</p>\n@topic 6200 Informazioni\n"
                                     "<style>@import url(\"stile.css\");</style><p>Testo della guida</p>" +
                                         pictures + "\n");
    orvo::HelpViewer viewer(f.services.files.readPath(orvo::kHelpFile));
    f.services.help = &viewer;

    f.frame().startUp();
    f.pressF1InTheAboutWindow();

    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_TRUE(viewer.shownHtml().contains("Testo della guida")) << viewer.shownHtml().toStdString();
    auto* text = viewer.window()->findChild<QTextBrowser*>("HelpText");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->grab().isNull());  // laid out and drawn, pictures and all
    // Looks the image up under the very name written in the HTML; a resource that holds no image
    // comes back as a null QImage.
    const auto shownPicture = [&](const std::string& src) {
        return text->document()
            ->resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(src)))
            .value<QImage>();
    };
    EXPECT_EQ(shownPicture("luna.png").size(), QSize(40, 20));
    // manca.gif is never created, so this image is how a missing picture looks, and the loop below
    // compares with it. It must not be null: two null images compare equal, and the loop would
    // pass with nothing shown.
    const QImage missing = shownPicture("manca.gif");
    EXPECT_FALSE(missing.isNull());
    for (const std::string& none : {std::string("fifo.gif"), fifo.string(), "file://" + fifo.string(),
                                    std::string("/dev/zero"), std::string("file:///dev/zero"),
                                    std::string("cartella.gif"), std::string("grande.jpg")}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(shownPicture(none), missing);
    }
}
