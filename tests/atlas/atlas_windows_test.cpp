// The lunar drawings window and the Moon topics window, headless: the
// catalogues' lists (201 entries, a 202nd, an empty one, names of 20
// characters), the drawing, its description as plain text and the marker
// on the map; the topics' texts, the audio states with a fake player, the
// picture of the Moon's interior, and a recording never outliving its window.
// The data folder is drive C:'s ORVO_4_0_1, made from the delivered
// data/ORVO_4_0_1/disegni; the recordings are empty files named as the
// build names them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>

#include "atlas/F_Dati.hpp"
#include "atlas/F_disegni.hpp"
#include "atlas/atlas_text.hpp"
#include "atlas/moon_topics.hpp"
#include "eclipse/engine/EclipseState.hpp"
#include "platform/WavePlayer.hpp"
#include "platform/twips.hpp"
#include "ui_fakes.hpp"

namespace fs = std::filesystem;
using orvo::test::FrameFixture;

// GoogleTest finds PrintTo through the namespace of its argument. QString is a global type, so
// this overload stays outside the anonymous namespace. The quotes make trailing blanks visible
// when a padded name fails to match.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const fs::path kDelivered = fs::path(ORVO_PROGRAM_DATA_DIR);
// One record of the site file. The first two items are the longitude and the latitude, as the
// observer check in the first test shows, and the last is the data folder.
const char* kSite = "12.5,41.9,\"Roma\",\"\",1,\"S\",\"C:\\ORVO_4_0_1\"\r\n";

// The constructor builds the data folder before a window exists. A test that needs other files
// replaces or removes them after construction and before it calls open().
struct AtlasFixture : FrameFixture {
    AtlasFixture()
    {
        program.write("coorDINA.GEO", kSite);
        // Without options, copy_file throws when the source is missing or the target exists, so a
        // broken set-up fails here and not later as a puzzling window state.
        for (const char* f : {"datilun.txt", "motilun.txt"})
            fs::copy_file(kDelivered / f, program.path() / f);
        // fs::copy creates its target folder but not missing parents, so the path is created in
        // full first.
        fs::create_directories(drawings());
        fs::copy(kDelivered / "ORVO_4_0_1" / "disegni", drawings(), fs::copy_options::recursive);
        // The recordings, named after their topics' texts.
        fs::create_directories(program.path() / "ORVO_4_0_1" / "lunawave");
        // The names come from the same functions the tests rely on, so a recording matches its
        // topic even when the delivered text changes. RecordingName works on Windows-1252 bytes,
        // hence the conversion to UTF-8 for the file name. The rules of the name itself are
        // checked in drawings_topics_test.cpp.
        for (const orvo::InfoTopic& t : orvo::kInfoTopics) {
            const auto text = orvo::TopicText(orvo::test::slurp(kDelivered / t.FileName), t.FirstLine, t.LastLine);
            program.write("ORVO_4_0_1/lunawave/" + *orvo::Windows1252ToUtf8(orvo::RecordingName(text)) + ".wav", "RIFF");
        }
        frame().setDataPath(QStringLiteral("C:\\ORVO_4_0_1"));
    }
    fs::path drawings() const { return program.path() / "ORVO_4_0_1" / "disegni"; }

    template <class W>
    W* open(const char* name)
    {
        // The cast gives null when no window comes back or when it is of another class, which is
        // why the tests assert on the result before using it.
        auto* w = qobject_cast<W*>(frame().showWindow(QString::fromLatin1(name)));
        QApplication::processEvents();
        return w;
    }
    // isVisibleTo asks whether the widget would be seen if its top-level window were shown. That
    // window need not be on screen, and a hidden parent in between still counts as hidden.
    bool shown(const char* name) { return find<QWidget>(name)->isVisibleTo(find<QWidget>(name)->window()); }
    // Chooses item k of a list as the user does.
    void choose(const char* list, int k)
    {
        auto* combo = find<QComboBox>(list);
        // Setting the index from code never emits activated, which Qt keeps for the user's own
        // choice, so it is emitted by hand. The index goes first so that a slot reading
        // currentIndex finds k. Choosing item 0 of a fresh list still counts, though the index
        // does not change.
        combo->setCurrentIndex(k);
        emit combo->activated(k);
        QApplication::processEvents();
    }
    void click(const char* button)
    {
        // click() does nothing on a disabled button but does act on a hidden one, so a test that
        // cares about visibility has to check shown() as well.
        find<QPushButton>(button)->click();
        QApplication::processEvents();
    }
    QStringList items(const char* list)
    {
        QStringList out;
        auto* combo = find<QComboBox>(list);
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    }
};

// A catalogue of n entries named "Voce <k>", all drawn with Tycho's files.
std::string catalogue(int declared, int entries)
{
    // The declared count and the number of entries are separate so that they can disagree:
    // catalogue(10, 9) promises ten entries and writes nine.
    std::string text = std::to_string(declared) + "\r\n";
    for (int k = 0; k < entries; ++k)
        text += "\"Voce " + std::to_string(k) + "\",\"Tycho\",\"Tycho\",64,126\r\n";
    return text;
}

// Lines first..last of the delivered datilun.txt, as the core gives them
// (Windows-1252) and as the text box shows them.
std::string datilunText(int first, int last)
{
    // The expected text is cut by TopicText too, so these comparisons prove which lines a window
    // asks for, not that the cutting is right.
    return orvo::TopicText(orvo::test::slurp(kDelivered / "datilun.txt"), first, last);
}
// Latin-1 and Windows-1252 differ in the bytes 0x80 to 0x9F, so this conversion suits ranges that
// hold none of them.
QString datilunLines(int first, int last) { return QString::fromLatin1(datilunText(first, last).c_str()); }

}  // namespace

TEST(DrawingsWindow, OpensWithBothListsTheOpeningPictureAndNoMarker)
{
    AtlasFixture f;
    auto* w = f.open<orvo::F_disegni>("F_disegni");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Disegni lunari");
    EXPECT_TRUE(w->cataloguesLoaded());
    for (const char* name : {"Label1", "Label3", "Combo1(0)", "Combo1(2)", "Escicmd", "Luna", "Disegno"})
        EXPECT_TRUE(f.shown(name)) << name;
    for (const char* name : {"Testocmd", "picturecmd", "testodisegno", "LUNAX", "LUNAY"})
        EXPECT_FALSE(f.shown(name)) << name;
    EXPECT_EQ(f.find<QLabel>("Label1")->text(), "Crateri");
    EXPECT_EQ(f.find<QLabel>("Label3")->text(), "Mari, monti e altro");
    EXPECT_EQ(f.items("Combo1(0)").size(), 30);
    EXPECT_EQ(f.items("Combo1(2)").size(), 14);
    // Each list displays its first name, yet nothing is drawn.
    EXPECT_EQ(f.find<QComboBox>("Combo1(0)")->currentText(), "Ptolemaeus          ");
    EXPECT_EQ(f.find<QComboBox>("Combo1(2)")->currentText(), "Sinus Iridum        ");
    // QImage equality also compares the pixel format, so the file's image is brought to the RGB32
    // of the window's map before the comparison.
    const QImage map(QString::fromStdString((f.drawings() / "lunapic.bmp").string()));
    EXPECT_EQ(w->mapPicture(), map.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(w->drawing(), QImage(QString::fromStdString((f.drawings() / "luna.gif").string())));
    EXPECT_TRUE(f.find<QLabel>("titolo")->text().isEmpty());
    // Opening sets the program-wide observer from the site file.
    EXPECT_DOUBLE_EQ(f.frame().eclipse().SiteLongitude, 12.5);
    // These are the first two items of kSite, so a swap of longitude and latitude would show here.
    EXPECT_DOUBLE_EQ(f.frame().eclipse().SiteLatitude, 41.9);
}

// A catalogue is taken whole or not at all: a failure at its last entry leaves the list and its
// label hidden, with no partial list. An empty catalogue is a whole read, so its list appears with
// no names.
TEST(DrawingsWindow, ACatalogueShowsOnlyAfterAWholeRead)
{
    struct Case {
        const char* source;
        std::string craters;
        bool shown;
        int names;
    };
    // The limits are tried from both sides: 201 entries pass and 202 do not. The x of 40000
    // exceeds 32767, the largest signed 16-bit value.
    const Case cases[] = {
        {"201 entries, the most a list holds", catalogue(201, 201), true, 201},
        {"a count of 202", catalogue(202, 202), false, 0},
        {"a file ending before its count", catalogue(10, 9), false, 0},
        {"a count of 0", catalogue(0, 0), true, 0},
        {"an x beyond 16 bits", "1\r\n\"A\",\"Tycho\",\"Tycho\",40000,5\r\n", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        AtlasFixture f;
        // This replaces the delivered crater catalogue before the window reads it, while elmar.txt
        // stays as delivered. The two results can therefore be told apart.
        f.program.write("ORVO_4_0_1/disegni/elcra.txt", c.craters);
        auto* w = f.open<orvo::F_disegni>("F_disegni");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(f.shown("Label1"), c.shown);
        EXPECT_EQ(f.shown("Combo1(0)"), c.shown);
        if (c.shown) {
            EXPECT_EQ(f.items("Combo1(0)").size(), c.names);
        }
        // The other catalogue is read all the same.
        EXPECT_TRUE(f.shown("Combo1(2)"));
        EXPECT_EQ(f.items("Combo1(2)").size(), 14);
    }
}

TEST(DrawingsWindow, WithNeitherCatalogueOnlyTheMapAndTheOpeningPictureStay)
{
    AtlasFixture f;
    fs::remove(f.drawings() / "elcra.txt");
    fs::remove(f.drawings() / "elmar.txt");
    auto* w = f.open<orvo::F_disegni>("F_disegni");
    ASSERT_NE(w, nullptr);
    for (const char* name : {"Label1", "Label3", "Combo1(0)", "Combo1(2)", "Testocmd", "picturecmd"})
        EXPECT_FALSE(f.shown(name)) << name;
    EXPECT_TRUE(f.shown("Escicmd"));
    // The opening picture does not depend on the catalogues, so it is present even with both files
    // gone.
    EXPECT_FALSE(w->drawing().isNull());
    f.click("Escicmd");
    // After the exit button the frame no longer knows the window, and the toolbar is visible
    // again.
    EXPECT_EQ(f.frame().openWindow("F_disegni"), nullptr);
    EXPECT_TRUE(f.frame().Toolbar1->isVisibleTo(&f.frame()));
}

TEST(DrawingsWindow, NamesAreCutOrPaddedToTwentyCharactersInTheListAndTheTitle)
{
    AtlasFixture f;
    f.program.write("ORVO_4_0_1/disegni/elcra.txt",
                    "2\r\n\"Un nome davvero troppo lungo\",\"Tycho\",\"Tycho\",64,126\r\n"
                    "\"Breve\",\"Tycho\",\"Tycho\",64,126\r\n");
    f.open<orvo::F_disegni>("F_disegni");
    // The first name has 28 characters and is cut after "trop", its 20th. "Breve" has five and
    // gets fifteen blanks. The title repeats the padded form, blanks included.
    EXPECT_EQ(f.items("Combo1(0)"), QStringList({"Un nome davvero trop", "Breve               "}));
    f.choose("Combo1(0)", 0);
    EXPECT_EQ(f.find<QLabel>("titolo")->text(), "Un nome davvero trop");
    f.choose("Combo1(0)", 1);
    EXPECT_EQ(f.find<QLabel>("titolo")->text(), "Breve               ");
}

TEST(DrawingsWindow, ChoosingAnEntryShowsItsDrawingTextAndOneMarker)
{
    AtlasFixture f;
    auto* w = f.open<orvo::F_disegni>("F_disegni");
    ASSERT_NE(w, nullptr);
    // The map is kept from before the first choice, when it has no marker, as the reference for
    // pixels that must be unchanged or restored.
    const QImage map = w->mapPicture();
    const QColor red(Qt::red);
    // Tycho, entry 3: its marker at (64, 126).
    f.choose("Combo1(0)", 3);
    EXPECT_EQ(f.find<QLabel>("titolo")->text(), "Tycho               ");
    EXPECT_EQ(w->drawing(), QImage(QString::fromStdString((f.drawings() / "Tycho.bmp").string())));
    // The marker is red at its centre and 3 pixels to the right, while the map shows again 5
    // pixels to the right. On that side its edge therefore lies between x = 67 and x = 69.
    EXPECT_EQ(QColor(w->mapPicture().pixel(64, 126)), red);
    EXPECT_EQ(QColor(w->mapPicture().pixel(64 + 3, 126)), red);
    EXPECT_EQ(w->mapPicture().pixel(64 + 5, 126), map.pixel(64 + 5, 126));
    EXPECT_TRUE(f.shown("Testocmd"));
    EXPECT_FALSE(f.shown("picturecmd"));
    EXPECT_FALSE(f.shown("testodisegno"));

    // The description over the drawing, and back.
    f.click("Testocmd");
    EXPECT_TRUE(f.shown("testodisegno"));
    EXPECT_FALSE(f.shown("Testocmd"));
    EXPECT_TRUE(f.shown("picturecmd"));
    EXPECT_TRUE(f.find<QTextBrowser>("testodisegno")->toPlainText().startsWith(QString::fromUtf8("Tycho è un cratere")));
    f.click("picturecmd");
    EXPECT_FALSE(f.shown("testodisegno"));
    EXPECT_TRUE(f.shown("Testocmd"));

    // An entry of the other list, chosen while the description shows:
    // the description hides and Tycho's marker goes.
    f.click("Testocmd");
    f.choose("Combo1(2)", 0);   // Sinus Iridum at (47, 22)
    EXPECT_FALSE(f.shown("testodisegno"));
    EXPECT_TRUE(f.shown("Testocmd"));
    EXPECT_FALSE(f.shown("picturecmd"));
    // The old marker's centre has its map colour back. Painting the new marker over the previous
    // picture would leave this pixel red.
    EXPECT_EQ(w->mapPicture().pixel(64, 126), map.pixel(64, 126));
    EXPECT_EQ(QColor(w->mapPicture().pixel(47, 22)), red);
    EXPECT_EQ(f.find<QLabel>("titolo")->text(), "Sinus Iridum        ");
    EXPECT_TRUE(f.messages.messages.empty());
}

// Rich text is reduced to its words and HTML is shown with its tags. QTextBrowser can render HTML,
// so the text has to reach it as plain text.
TEST(DrawingsWindow, DescriptionsAreShownAsPlainTextNeverRendered)
{
    AtlasFixture f;
    f.program.write("ORVO_4_0_1/disegni/elcra.txt",
                    "2\r\n\"Ricco\",\"Tycho\",\"ricco\",64,126\r\n\"Marcato\",\"Tycho\",\"marcato\",64,126\r\n");
    // The font table must vanish with its "Arial", the bold group must leave just its word, and
    // \par must become a line break.
    f.program.write("ORVO_4_0_1/disegni/ricco.txt",
                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Il cratere {\\b Tycho}\\par ha raggi.}");
    f.program.write("ORVO_4_0_1/disegni/marcato.txt", "<h1>Titolo</h1><img src=\"x.png\">");
    f.open<orvo::F_disegni>("F_disegni");
    f.choose("Combo1(0)", 0);
    f.click("Testocmd");
    auto* text = f.find<QTextBrowser>("testodisegno");
    EXPECT_EQ(text->toPlainText(), "Il cratere Tycho\nha raggi.");
    f.choose("Combo1(0)", 1);
    f.click("Testocmd");
    // Had the box parsed this as HTML, toPlainText would return the heading without its tags.
    EXPECT_EQ(text->toPlainText(), "<h1>Titolo</h1><img src=\"x.png\">");
}

TEST(DrawingsWindow, AnEntryNamingAFileOutsideTheFolderIsRefusedWithAMessage)
{
    AtlasFixture f;
    // The target really exists one folder up, so the empty description comes from refusing the
    // name and not from a missing file.
    f.program.write("ORVO_4_0_1/elcra_segreto.txt", "segreto");
    f.program.write("ORVO_4_0_1/disegni/elcra.txt", "1\r\n\"Fuori\",\"../Tycho\",\"../elcra_segreto\",64,126\r\n");
    auto* w = f.open<orvo::F_disegni>("F_disegni");
    f.choose("Combo1(0)", 0);
    EXPECT_TRUE(w->drawing().isNull());
    f.click("Testocmd");
    EXPECT_TRUE(f.find<QTextBrowser>("testodisegno")->toPlainText().isEmpty());
    // The drawing is tried when the entry is chosen and the description when its button is
    // clicked, which gives two messages in that order. The assertion guards the two index accesses
    // below.
    ASSERT_EQ(f.messages.messages.size(), 2u);
    EXPECT_TRUE(f.messages.messages[0].text.startsWith("Impossibile leggere il disegno"));
    EXPECT_TRUE(f.messages.messages[1].text.startsWith("Impossibile leggere la descrizione"));
}

TEST(TopicsWindow, OpensOnTheSurfaceWithLines61To101OfDatilun)
{
    AtlasFixture f;
    auto* w = f.open<orvo::F_Dati>("F_Dati");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Informazioni sulla Luna");
    auto* list = f.find<QComboBox>("Combo1");
    ASSERT_EQ(list->count(), 16);
    EXPECT_EQ(list->currentText(), "Caratteristiche della superficie");
    EXPECT_EQ(list->itemText(15), "Struttura interna");
    // topicText() holds the bytes as Windows-1252, while the box holds the converted text. Both
    // are checked, so an error in the conversion can be told from one in the line range.
    EXPECT_EQ(w->topicText(), datilunText(61, 101));
    EXPECT_EQ(f.find<QTextBrowser>("RichTextBox1")->toPlainText(), datilunLines(61, 101));
    EXPECT_TRUE(f.find<QTextBrowser>("RichTextBox1")->toPlainText().endsWith('\n'));
    EXPECT_TRUE(f.shown("Audiobut"));
    for (const char* name : {"Stopaudiobut", "Mostra", "testo", "Picture1"}) EXPECT_FALSE(f.shown(name)) << name;
    EXPECT_EQ(w->defaultButton(), f.find<QPushButton>("Audiobut"));
    EXPECT_EQ(fs::path(w->topicWaveFile().toStdString()).parent_path().filename(), "lunawave");
}

TEST(TopicsWindow, TopicsStartingOnLineOneDropNoLine)
{
    AtlasFixture f;
    auto* w = f.open<orvo::F_Dati>("F_Dati");
    for (int topic : {3, 10}) {
        SCOPED_TRACE(topic);
        f.choose("Combo1", topic);
        const orvo::InfoTopic& t = orvo::kInfoTopics[static_cast<std::size_t>(topic)];
        const std::string file = orvo::test::slurp(kDelivered / t.FileName);
        EXPECT_EQ(w->topicText(), file.substr(0, file.find("\r\n")) + "\n" +
                                      orvo::TopicText(file, 2, t.LastLine));
    }
}

TEST(TopicsWindow, AudioPlaysTheTopicsRecordingAndAnotherTopicStopsIt)
{
    AtlasFixture f;
    auto* w = f.open<orvo::F_Dati>("F_Dati");
    // The cast succeeds only if the window was given the fake player, which records the files it
    // is asked to play and counts its stops.
    auto* player = qobject_cast<orvo::FakeWavePlayer*>(w->player());
    ASSERT_NE(player, nullptr);
    f.click("Audiobut");
    ASSERT_EQ(player->played.size(), 1);
    EXPECT_EQ(player->played[0], w->topicWaveFile());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(f.shown("Stopaudiobut"));
    EXPECT_FALSE(f.shown("Audiobut"));

    f.choose("Combo1", 4);   // Eclissi
    EXPECT_FALSE(player->isPlaying());
    // Changing the topic stops the running recording once. The buttons then return to their
    // resting state, and the new topic does not start by itself.
    EXPECT_EQ(player->stops, 1);
    EXPECT_TRUE(f.shown("Audiobut"));
    EXPECT_FALSE(f.shown("Stopaudiobut"));

    // "Stop audio", and the end of a recording, return to Audio.
    f.click("Audiobut");
    f.click("Stopaudiobut");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(f.shown("Audiobut"));
    f.click("Audiobut");
    // Here the recording ends by itself, without a stop from the window, so the buttons can change
    // back only if the window listens to the player.
    player->finish();
    QApplication::processEvents();
    EXPECT_TRUE(f.shown("Audiobut"));
    EXPECT_FALSE(f.shown("Stopaudiobut"));
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(TopicsWindow, AltAPressesAudioRatherThanOpeningTheHelpMenu)
{
    AtlasFixture f;
    f.frame().MostraMenu();
    QApplication::setActiveWindow(&f.frame());
    // Qt has no focus widget while no window of the application is active, so the test waits for
    // activation before it opens the topics window and asks for the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.frame()));
    auto* w = f.open<orvo::F_Dati>("F_Dati");
    auto* player = qobject_cast<orvo::FakeWavePlayer*>(w->player());
    ASSERT_NE(player, nullptr);
    QWidget* focus = QApplication::focusWidget();
    // The key goes to the widget that has the focus, as a real key press would. It must lie inside
    // the topics window, or the test would not show which of the two shortcuts wins.
    ASSERT_TRUE(focus && w->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_A, Qt::AltModifier);
    // The button shows pressed a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player->played.empty(); }));
    // Exactly one recording was started, so the shortcut did not press the button twice.
    EXPECT_EQ(player->played.size(), 1u);
    EXPECT_FALSE(f.frame().findChild<QMenu*>(QStringLiteral("help"))->isVisible());
}

TEST(TopicsWindow, AMissingRecordingIsReportedAndAudioStaysShown)
{
    AtlasFixture f;
    // The folder goes before the window opens, and the window must still open. The missing file is
    // reported when Audio is pressed.
    fs::remove_all(f.program.path() / "ORVO_4_0_1" / "lunawave");
    auto* w = f.open<orvo::F_Dati>("F_Dati");
    f.click("Audiobut");
    EXPECT_FALSE(w->player()->isPlaying());
    EXPECT_TRUE(f.shown("Audiobut"));
    EXPECT_FALSE(f.shown("Stopaudiobut"));
    EXPECT_TRUE(f.messages.last().startsWith("Registrazione non trovata: "));
}

TEST(TopicsWindow, TextAfterThePictureShowsTheButtonOfTheAudioState)
{
    AtlasFixture f;
    auto* w = f.open<orvo::F_Dati>("F_Dati");
    f.choose("Combo1", 15);
    EXPECT_TRUE(f.shown("Mostra"));
    EXPECT_FALSE(f.shown("testo"));
    // Playback starts before the picture is opened, so going back to the text has to bring up Stop
    // and not the Audio button of the opening state.
    f.click("Audiobut");
    f.click("Mostra");
    f.click("testo");
    EXPECT_TRUE(w->player()->isPlaying());
    EXPECT_TRUE(f.shown("Stopaudiobut"));
    EXPECT_FALSE(f.shown("Audiobut"));
    EXPECT_TRUE(f.shown("Mostra"));
}

TEST(TopicsWindow, ThePictureGoesWithTheInteriorOnly)
{
    AtlasFixture f;
    auto* w = f.open<orvo::F_Dati>("F_Dati");
    auto* text = f.find<QTextBrowser>("RichTextBox1");
    // Widths are given in twips and converted with the window's own scale and the screen's
    // resolution, so the expected pixels hold on any display the test runs on.
    const auto width = [&](double twips) {
        return orvo::twipsToPixels(twips, w->scaleFactor(), f.frame().screenTwipsPerPixel());
    };
    f.choose("Combo1", 15);
    EXPECT_EQ(text->width(), width(6492));
    f.click("Mostra");
    EXPECT_TRUE(f.shown("Picture1"));
    EXPECT_EQ(text->width(), width(2860));
    EXPECT_FALSE(f.find<QLabel>("Picture1")->pixmap().isNull());
    // The size is compared in device-independent pixels, so a screen with a pixel ratio of 2 may
    // hold a 600-pixel image and still pass.
    EXPECT_EQ(f.find<QLabel>("Picture1")->pixmap().deviceIndependentSize().toSize(), QSize(300, 300));
    EXPECT_FALSE(f.shown("Mostra"));
    EXPECT_TRUE(f.shown("testo"));
    f.choose("Combo1", 3);
    EXPECT_EQ(text->width(), width(6492));
    EXPECT_FALSE(f.shown("Picture1"));
    EXPECT_FALSE(f.shown("Mostra"));
    EXPECT_FALSE(f.shown("testo"));
}

TEST(TopicsWindow, ATopicFileShorterThanItsRangeShowsWhatExists)
{
    AtlasFixture f;
    // The user's copy of datilun.txt ends at line 70.
    const std::string datilun = orvo::test::slurp(kDelivered / "datilun.txt");
    std::size_t at = 0;
    for (int line = 0; line < 70; ++line) at = datilun.find("\r\n", at) + 2;
    // The copy in the user folder is the one the window reads, although the program folder still
    // has the full file.
    f.user.write("datilun.txt", datilun.substr(0, at));
    auto* w = f.open<orvo::F_Dati>("F_Dati");
    // Of the 41 lines asked for, the ten from 61 to 70 exist, and they are shown without a
    // message.
    EXPECT_EQ(w->topicText(), datilunText(61, 70));
    f.choose("Combo1", 1);   // lines 201 to 315: none exists
    EXPECT_TRUE(w->topicText().empty());
    EXPECT_TRUE(f.find<QTextBrowser>("RichTextBox1")->toPlainText().isEmpty());
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(TopicsWindow, APlaybackStopsWhenTheWindowClosesInAnyWay)
{
    for (const bool byExit : {true, false}) {
        SCOPED_TRACE(byExit ? "Esci" : "close box");
        AtlasFixture f;
        auto* w = f.open<orvo::F_Dati>("F_Dati");
        // The player may be destroyed with its window. QPointer then becomes null instead of
        // dangling.
        QPointer<orvo::FakeWavePlayer> player = qobject_cast<orvo::FakeWavePlayer*>(w->player());
        f.click("Audiobut");
        ASSERT_TRUE(player->isPlaying());
        // The count is taken while closed is being emitted, so the recording must have stopped by
        // then and not merely when the player is destroyed. A value of -1 would mean the signal
        // never came.
        int stops = -1;
        QObject::connect(w, &orvo::ChildWindow::closed, [&] { stops = player->stops; });
        if (byExit)
            f.click("esci");
        else
            qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
        QApplication::processEvents();
        // One stop, not two: closing must not stop the player again on a second path.
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(f.frame().openWindow("F_Dati"), nullptr);
        EXPECT_TRUE(f.frame().Toolbar1->isVisibleTo(&f.frame()));
    }
}

TEST(AtlasWindows, MenuEntriesAndButtonsOpenOneInstanceEach)
{
    struct Case {
        const char* action;
        const char* button;
        const char* window;
        const char* exit;
    };
    const Case cases[] = {
        {"Disegni", "Toolbar1_Disegni", "F_disegni", "Escicmd"},
        {"datiluna", "Toolbar1_Notizie", "F_Dati", "esci"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        AtlasFixture f;
        auto& frame = f.frame();
        frame.startUp();
        frame.setDataPath(QStringLiteral("C:\\ORVO_4_0_1"));
        ASSERT_TRUE(frame.action(c.action)->isEnabled());
        ASSERT_TRUE(frame.action(c.button)->isEnabled());
        // The toolbar is made visible first, so that its hiding when the window opens can be
        // observed.
        frame.Toolbar1->setVisible(true);
        frame.action(c.button)->trigger();
        QApplication::processEvents();
        auto* w = frame.openWindow(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
        // Chosen again while open: the same window, not read again.
        const int players = static_cast<int>(f.players.size());
        frame.action(c.action)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(frame.openWindow(c.window), w);
        EXPECT_EQ(static_cast<int>(f.players.size()), players);
        f.click(c.exit);
        EXPECT_EQ(frame.openWindow(c.window), nullptr);
        EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
    }
}

TEST(DrawingsWindow, MovingThePointerOverTheMapChangesNothingVisible)
{
    AtlasFixture f;
    auto* w = f.open<orvo::F_disegni>("F_disegni");
    f.choose("Combo1(0)", 3);
    // The picture is taken with Tycho's marker already drawn, so a pointer move that erased or
    // moved the marker would show up as well.
    const QImage before = w->grab().toImage();
    // The point is relative to the map label, and the hidden labels receive those same numbers.
    // They are updated without being shown.
    QTest::mouseMove(f.find<QLabel>("Luna"), QPoint(40, 50));
    QApplication::processEvents();
    EXPECT_EQ(f.find<QLabel>("LUNAX")->text(), "40");
    EXPECT_EQ(f.find<QLabel>("LUNAY")->text(), "50");
    EXPECT_FALSE(f.shown("LUNAX"));
    EXPECT_EQ(w->grab().toImage(), before);
}
