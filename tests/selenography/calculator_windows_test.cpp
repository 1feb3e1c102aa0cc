/*
 * Drives the colongitude and terminator windows, and the backdrop they share with F_Librazion,
 * through their real boxes and buttons. Each test builds a CalculatorFixture, which fills the
 * program folder with settings, tables and pictures, and opens a window by name; most then put an
 * instant into its six boxes and click ok. They look at the result fields or the drawn picture and
 * at the messages and beeps recorded by the fixture. Where the exact result counts, the same
 * instant also goes straight through the core functions, and the window must agree with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include "frame/Backdrop.hpp"
#include "selenography/F_terminatore.hpp"
#include "selenography/colongitude.hpp"
#include "selenography/terminator.hpp"
#include "ui_fakes.hpp"

using orvo::test::FrameFixture;

// GoogleTest finds this overload by argument-dependent lookup, because QString lives in the global
// namespace; inside the unnamed namespace below it would not be found. With it a failed comparison
// prints the text itself.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The tests that repeat a calculation with the core pass the same flag "N" by hand; changing it
// here alone could make the window and the core disagree.
const char* kSiteWithoutDeltaT = "12.5,41.9,\"Roma\",\"\",1,\"N\",\"\"\r\n";
const std::filesystem::path kDeliveredPictures =
    std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "ORVO_4_0_1" / orvo::kTerminatorFolder;

// A frame whose program folder holds the site settings, the tables file and,
// as drive C:, the data folder with the 49 pictures.
struct CalculatorFixture : FrameFixture {
    // The settings, the tables and the screen's twipsPerPixel are set before the frame is first
    // asked for here. With pictures false the picture folder still exists but is empty, so a test
    // can leave it so or put its own files there.
    explicit CalculatorFixture(bool pictures = true, double twipsPerPixel = 15.0)
    {
        services.twipsPerPixel = twipsPerPixel;
        program.write("coorDINA.GEO", kSiteWithoutDeltaT);
        program.write("terminat.dat", orvo::test::slurp(std::string(ORVO_PROGRAM_DATA_DIR) + "/terminat.dat"));
        std::filesystem::create_directories(pictureFolder());
        // The pictures are copied, not linked, so a test may overwrite one without touching the
        // delivered data.
        if (pictures)
            for (const std::string& name : orvo::terminatorPictureNames())
                std::filesystem::copy_file(kDeliveredPictures / name, pictureFolder() / name);
        frame().setDataPath(QStringLiteral("C:\\ORVO_4_0_1"));
    }
    std::filesystem::path pictureFolder() const { return program.path() / "ORVO_4_0_1" / orvo::kTerminatorFolder; }
    orvo::ChildWindow* open(const char* name)
    {
        auto* w = frame().showWindow(QString::fromLatin1(name));
        QApplication::processEvents();
        return w;
    }
    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }
    bool shown(const char* window, const char* name)
    {
        // Asks whether the control would show if its window did. isVisible() would also be false
        // whenever the window or the frame round it is not on screen, which says nothing about the
        // control.
        return find<QWidget>(name)->isVisibleTo(frame().openWindow(QString::fromLatin1(window)));
    }
    // Day, month, year, hour, minute, second into the six boxes named.
    void type(const std::array<const char*, 6>& boxes, const std::array<const char*, 6>& values)
    {
        // setText neither moves the focus nor makes a box lose it, so whatever a window does when
        // a box is left is not set off by filling the boxes.
        for (std::size_t i = 0; i < boxes.size(); ++i) box(boxes[i])->setText(QString::fromLatin1(values[i]));
    }
    void ok()
    {
        find<QPushButton>("ok")->click();
        QApplication::processEvents();
    }
};

// Both windows name their date boxes alike but not their time boxes, so each list fits its own
// window only. The order is that of the values given to type().
const std::array<const char*, 6> kColongitudeBoxes = {"Gio22", "Mes22", "Ann22", "Ore1", "Minut", "Secondi1"};
const std::array<const char*, 6> kTerminatorBoxes = {"Gio22", "Mes22", "Ann22", "Ore22", "Min22", "Sec22"};
const char* const kColongitudeResults[] = {"Label1",   "LonselSol", "LatselSol", "ColonSelSol",
                                           "longsol1", "LatSol1",   "ColSelSol1"};

// Null when the window is not open or is of another class, so a test that goes on to use it after
// a doubtful opening asserts it first.
orvo::F_terminatore* terminatorWindow(CalculatorFixture& f)
{
    return qobject_cast<orvo::F_terminatore*>(f.frame().openWindow(QStringLiteral("F_terminatore")));
}

// Pixel of the shown picture at a point of the drawing's user scale.
QRgb pixelAt(const QImage& image, double x, double y)
{
    // A linear map, cut to whole pixels: the middle of the scale falls on width / 2 and height /
    // 2. It follows the image's own size and works whichever way an axis runs. A point must lie
    // short of x2 and y2, since x2 itself would give px = width, one past the last column.
    const auto& s = orvo::kTerminatorScale;
    const int px = static_cast<int>((x - s.x1) / (s.x2 - s.x1) * image.width());
    const int py = static_cast<int>((y - s.y1) / (s.y2 - s.y1) * image.height());
    return image.pixel(px, py);
}

}  // namespace

TEST(CalculatorWindows, OpenFromTheirMenuEntriesAndToolbarButtons)
{
    struct Case {
        const char* action;
        const char* button;
        const char* window;
        const char* caption;
        int help;
    };
    const Case cases[] = {
        {"terminatore", "Toolbar1_Terminatore", "F_terminatore", "Calcolo della posizione del terminatore", 4500},
        {"Colongit", "Toolbar1_Colongitudine", "F_colongitudine", "Calcolo della colongitudine", 4700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        CalculatorFixture f;
        auto& frame = f.frame();
        frame.startUp();
        frame.setDataPath(QStringLiteral("C:\\ORVO_4_0_1"));
        ASSERT_TRUE(frame.action(c.action)->isEnabled());
        EXPECT_TRUE(frame.action(c.button)->isEnabled());
        // The toolbar is shown first so that its hiding while the calculator is open, and its
        // return after Esci, can be seen.
        frame.Toolbar1->setVisible(true);
        frame.action(c.button)->trigger();
        QApplication::processEvents();
        auto* w = frame.openWindow(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(w->helpContext(), c.help);
        EXPECT_EQ(QApplication::focusWidget(), f.box("Gio22"));
        EXPECT_TRUE(f.find<QRadioButton>("AC(1)")->isChecked());
        f.find<QPushButton>("Esci")->click();
        QApplication::processEvents();
        EXPECT_EQ(frame.openWindow(c.window), nullptr);
        EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
    }
}

// The three calculators stand on black; the libration and colongitude windows
// show the near side of the Moon, 500 pixels wide, from their top-left corner
// behind their controls, the terminator window nothing but its photograph.
TEST(CalculatorWindows, StandOnBlackWithTheMoonBehindTheLibrationAndColongitudeControls)
{
    struct Case {
        const char* window;
        bool moon;
    };
    const Case cases[] = {{"F_Librazion", true}, {"F_terminatore", false}, {"F_colongitudine", true}};
    const std::filesystem::path delivered(ORVO_PROGRAM_DATA_DIR);
    // The expected picture comes from the same scaling function, so pixels can be compared
    // exactly. Its size is asserted because with an empty picture the pixel count below would be 0
    // on both sides and agree.
    const QImage moon = orvo::moonPictureAt(QString::fromStdString((delivered / orvo::kMoonPictureFile).string()),
                                            orvo::kCalculatorPictureSide);
    ASSERT_EQ(moon.size(), QSize(orvo::kCalculatorPictureSide, orvo::kCalculatorPictureSide));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        CalculatorFixture f;
        std::filesystem::copy_file(delivered / orvo::kMoonPictureFile, f.program.path() / orvo::kMoonPictureFile);
        orvo::ChildWindow* w = f.open(c.window);
        ASSERT_NE(w, nullptr);
        // RGB32 gives every pixel full alpha, as in qRgb(0, 0, 0), so the comparisons turn on
        // colour alone. The sizes must match for widget coordinates to serve as pixel coordinates.
        const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), w->size());
        // Every pixel the controls leave free.
        std::vector<QRect> controls;
        // Direct children only: geometry() is relative to the parent, so a deeper child's
        // rectangle would not be in window coordinates, and it can draw nothing outside its parent
        // anyway.
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) controls.push_back(child->geometry());
        int picture = 0, black = 0, other = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QPoint at(x, y);
                if (std::any_of(controls.begin(), controls.end(), [&](const QRect& r) { return r.contains(at); }))
                    continue;
                const QRgb pixel = shown.pixel(at);
                // The picture is tried before plain black, so the black sky round the Moon counts
                // as picture and the total below can be exact.
                if (c.moon && moon.rect().contains(at) && pixel == moon.pixel(at))
                    ++picture;
                else if (pixel == qRgb(0, 0, 0))
                    ++black;
                else
                    ++other;
            }
        }
        EXPECT_EQ(other, 0);
        EXPECT_GT(black, 0);
        if (c.moon) {
            // The whole picture but where it is cut by the window's bottom:
            // no control of these windows lies over it until a result is shown.
            EXPECT_EQ(picture, moon.width() * std::min(moon.height(), shown.height()));
            // The Moon itself, not only its black sky.
            EXPECT_GT(qGray(shown.pixel(moon.width() / 2, moon.height() / 2)), 40);
        }
    }
}

// Meeus, Astronomical Algorithms, 1st ed., ex. 51.a, 12 April 1992 0h with
// the flag "N": l0 67.89, b0 +1.46, colongitude 22.11 degrees; the seconds
// are those of the program's series, cut.
TEST(F_colongitudine, WorkedExampleInTheBoxes)
{
    CalculatorFixture f;
    f.open("F_colongitudine");
    for (const char* r : kColongitudeResults) EXPECT_FALSE(f.shown("F_colongitudine", r)) << r;
    f.type(kColongitudeBoxes, {"12", "4", "1992", "0", "0", "0"});
    f.ok();
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    for (const char* r : kColongitudeResults) EXPECT_TRUE(f.shown("F_colongitudine", r)) << r;
    EXPECT_EQ(f.find<QLabel>("Label1")->text(), "LONGITUDINE E COLONGITUDINE SELENOGRAFICA DEL SOLE");
    EXPECT_EQ(f.find<QLabel>("LonselSol")->text(), "Longitudine selenografica del Sole");
    EXPECT_EQ(f.find<QLabel>("LatselSol")->text(), "Latitudine selenografica del Sole");
    EXPECT_EQ(f.find<QLabel>("ColonSelSol")->text(), "Colongitudine selenografica del Sole");
    // In degrees and minutes 67.89 is 67°53', +1.46 is +1°27' and 22.11 is 22°6', with no leading
    // zero in the minutes. The prefixes leave out the last figures, which the comparison with the
    // core settles below.
    EXPECT_TRUE(f.box("longsol1")->text().startsWith(QStringLiteral("67°5"))) << f.box("longsol1")->text().toStdString();
    EXPECT_TRUE(f.box("LatSol1")->text().startsWith(QStringLiteral("+1°2"))) << f.box("LatSol1")->text().toStdString();
    EXPECT_TRUE(f.box("ColSelSol1")->text().startsWith(QStringLiteral("22°6")))
        << f.box("ColSelSol1")->text().toStdString();
    EXPECT_TRUE(f.box("longsol1")->isReadOnly());
    // The texts are the core's of the same instant.
    orvo::CalendarDate d;
    // Only the date is set; the time stays as a fresh CalendarDate has it, which has to match the
    // 0h typed above.
    d.Day = 12;
    d.Month = 4;
    d.Year = 1992;
    orvo::EphemerisWorkValues work;
    const auto tables =
        orvo::LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/terminat.dat", orvo::TablesSections::All,
                                  orvo::DeltaTStorage::Integer16);
    ASSERT_TRUE(tables);
    const orvo::SunColongitude c = orvo::sunColongitude(orvo::Selenografica(d, "N", *tables, work));
    EXPECT_EQ(f.box("longsol1")->text(), QString::fromStdString(orvo::formatColongitudeAngle(c.Longitude)));
    EXPECT_EQ(f.box("LatSol1")->text(), QString::fromStdString(orvo::formatSubsolarLatitude(c.Latitude)));
    EXPECT_EQ(f.box("ColSelSol1")->text(), QString::fromStdString(orvo::formatColongitudeAngle(c.Colongitude)));
}

TEST(F_colongitudine, RefusedInstantsHideTheResults)
{
    struct Case {
        const char* box;
        const char* text;
        const char* message;
        const char* focus;  // null: the focus stays where it was
        int beeps;
    };
    // 23:59:59 passes in the first calculation of each case, while 23,5 and 24 as the hour and 60
    // as the minute are refused, so the upper limit named in a message is not itself accepted. Day
    // 31 fails because the date is in April; it is the one refusal with a beep.
    const Case cases[] = {
        {"Ann22", "0", "Anno deve essere diverso da zero", nullptr, 0},
        {"Gio22", "31", "Controlla la data", "Gio22", 1},
        {"Ore1", "24", "Ora deve essere compresa tra 0 e 24", "Ore1", 0},
        {"Ore1", "23,5", "Ora deve essere compresa tra 0 e 24", "Ore1", 0},
        {"Minut", "60", "Minuto deve essere compreso tra 0 e 60", "Minut", 0},
        {"Secondi1", "-1", "Secondo deve essere compreso tra 0 e 60", "Secondi1", 0},
        {"Gio22", "x", "Il valore immesso nella casella del giorno non è un numero", "Gio22", 0},
        {"Secondi1", "", "Il valore immesso nella casella dei secondi non è un numero", "Secondi1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.text + "'");
        CalculatorFixture f;
        f.open("F_colongitudine");
        // A good calculation first, so that the results are on show and their hiding can be seen.
        f.type(kColongitudeBoxes, {"12", "4", "1992", "23", "59", "59"});
        f.ok();
        ASSERT_TRUE(f.shown("F_colongitudine", "longsol1"));
        f.type(kColongitudeBoxes, {"30", "4", "1992", "0", "0", "0"});
        f.box(c.box)->setText(QString::fromUtf8(c.text));
        // No case expects the focus to move to Mes22, so finding it there afterwards means that it
        // stayed.
        f.box("Mes22")->setFocus();
        f.box("Ann22")->setCursorPosition(2);
        f.ok();
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_EQ(f.messages.last(), QString::fromUtf8(c.message));
        EXPECT_EQ(f.messages.beeps, c.beeps);
        EXPECT_EQ(QApplication::focusWidget(), f.box(c.focus ? c.focus : "Mes22"));
        // setText leaves the cursor behind the last character, so position 0 shows that the
        // refusal of year 0 moved it to the start, though the focus did not follow.
        if (!c.focus) {
            EXPECT_EQ(f.box("Ann22")->cursorPosition(), 0);
        }
        for (const char* r : kColongitudeResults) EXPECT_FALSE(f.shown("F_colongitudine", r)) << r;
    }
}

TEST(F_colongitudine, YearOneACIsAcceptedAndEmptiedBoxesRefilled)
{
    CalculatorFixture f;
    f.open("F_colongitudine");
    f.type(kColongitudeBoxes, {"1", "3", "1", "12", "0", "0"});
    // AC(1) is checked when the window opens, so the other era has to be picked here. Year 1 must
    // pass the check that refuses year 0.
    f.find<QRadioButton>("AC(0)")->setChecked(true);
    f.ok();
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    EXPECT_TRUE(f.shown("F_colongitudine", "ColSelSol1"));
    // A blank second box left takes the current second of the fixed clock (0),
    // a blank day box today's day.
    f.box("Gio22")->setText("  ");
    // The event is sent straight to the box, so the refill runs without a real change of focus; 15
    // is the day of the fixed clock.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f.box("Gio22"), &out);
    EXPECT_EQ(f.box("Gio22")->text(), "15");
}

TEST(F_terminatore, RefusedInstantsKeepThePicture)
{
    struct Case {
        const char* box;
        const char* text;
        const char* message;
        int beeps;
    };
    // 1991 is not a leap year, so 29 February is refused. Unlike in the colongitude window, the
    // messages name 23 and 59, the highest whole values, as their limits, and 23,5 and 59,5 lie
    // beyond them.
    const Case cases[] = {
        {"Ann22", "0", "Anno deve essere diverso da zero", 0},
        {"Gio22", "29", "Controlla la data", 1},
        {"Ore22", "23,5", "Ora deve essere compresa tra 0 e 23", 0},
        {"Min22", "59,5", "Minuto deve essere compreso tra 0 e 59", 0},
        {"Sec22", "-1", "Secondo deve essere compreso tra 0 e 59", 0},
        {"Mes22", "m", "Il valore immesso nella casella del mese non è un numero", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.text + "'");
        CalculatorFixture f;
        f.open("F_terminatore");
        // A valid instant, but one box is spoiled before the first ok, so no calculation has
        // succeeded when the picture is checked.
        f.type(kTerminatorBoxes, {"28", "2", "1991", "23", "59", "59"});
        f.box(c.box)->setText(QString::fromUtf8(c.text));
        f.ok();
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_EQ(f.messages.last(), QString::fromUtf8(c.message));
        EXPECT_EQ(f.messages.beeps, c.beeps);
        // A refusal here, that of year 0 included, puts the focus in the box at fault; in the
        // colongitude window year 0 leaves it where it was.
        EXPECT_EQ(QApplication::focusWidget(), f.box(c.box));
        // The unturned Moon of the opening, undrawn.
        EXPECT_FALSE(terminatorWindow(f)->picture().isNull());
        EXPECT_TRUE(terminatorWindow(f)->pictureFile().isEmpty());
    }
}

// First quarter, 26 January 2026 4:48 UT: the night side (east, to the left)
// is black, the day side keeps the photograph, and the picture is the one of
// the axis.
TEST(F_terminatore, FirstQuarterPaintsTheEastHalf)
{
    CalculatorFixture f;
    f.open("F_terminatore");
    auto* w = terminatorWindow(f);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->picture().isNull());
    f.type(kTerminatorBoxes, {"26", "1", "2026", "4", "48", "0"});
    f.ok();
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    const QImage shown = w->picture();
    ASSERT_FALSE(shown.isNull());

    // The same instant through the core tells which picture file belongs to it, so the test need
    // not fix a file name that depends on the axis.
    orvo::CalendarDate d;
    d.Day = 26;
    d.Month = 1;
    d.Year = 2026;
    d.Hour = 4;
    d.Minute = 48;
    const auto tables =
        orvo::LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/terminat.dat", orvo::TablesSections::All,
                                  orvo::DeltaTStorage::Integer16);
    ASSERT_TRUE(tables);
    orvo::EphemerisWorkValues work;
    const orvo::TerminatorView view = orvo::terminatorView(d, "N", *tables, work);
    EXPECT_NEAR(view.limb.Coi, 90.0, 1.0);
    EXPECT_TRUE(w->pictureFile().endsWith(QString::fromStdString(view.picture))) << w->pictureFile().toStdString();

    // The comparison photograph goes through the same size and pixel format as the shown one. As
    // the window keeps a picture's own size, the scaling changes no pixel, and equality can be
    // asked for.
    const QImage photo = QImage(QString::fromStdString((f.pictureFolder() / view.picture).string()))
                             .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    // The terminator is tilted by some 20 degrees with the axis: the samples
    // keep 30 units from the centre line and within 40 of the equator.
    int black = 0, kept = 0, points = 0;
    // 9 rows by 6 columns give 54 points, each tried on both sides of the centre line. The steps
    // are whole numbers, exact in a double, so both loops reach their last value.
    for (double y = -40; y <= 40; y += 10) {
        for (double x = 30; x <= 80; x += 10) {
            ++points;
            if (qGray(pixelAt(shown, -x, y)) == 0) ++black;                    // east: night
            if (pixelAt(shown, x, y) == pixelAt(photo, x, y)) ++kept;          // west: day
        }
    }
    EXPECT_EQ(black, points);
    EXPECT_EQ(kept, points);
    // A second run draws afresh on the picture: the same image.
    f.ok();
    EXPECT_EQ(w->picture(), shown);
}

// The photograph keeps the size it has in the data folder, at the place of
// the design, between the window's left edge and the input frame, at either
// scale factor (1 on screens of 12 twips per pixel, 1.25 on those of 15).
TEST(F_terminatore, ThePictureIsShownAtItsOwnSizeBesideTheInputFrame)
{
    struct Case {
        bool largeCharacters;
        double twipsPerPixel;
        int pictureLeft;   // 240 twips
    };
    // 240 / 12 = 20 and 240 / 15 = 16 pixels: the picture's place is not multiplied by the
    // window's scale factor, which would give 240 x 1.25 / 15 = 20 in the second case as well.
    const Case cases[] = {{true, 12.0, 20}, {false, 15.0, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largeCharacters ? "factor 1" : "factor 1.25");
        CalculatorFixture f(true, c.twipsPerPixel);
        // Set before the window opens, so that it is laid out at the factor under test.
        f.frame().CarBig = c.largeCharacters;
        orvo::ChildWindow* w = f.open("F_terminatore");
        ASSERT_NE(w, nullptr);
        auto* picture = f.find<QLabel>("Picture1");
        // Run on the opening picture and again on the calculated one, as each comes from a
        // different file. The geometries can be compared with each other only while the picture,
        // the frame and the buttons share one parent.
        const auto check = [&](const std::string& file) {
            SCOPED_TRACE(file);
            const QSize own = QImage(QString::fromStdString((f.pictureFolder() / file).string())).size();
            ASSERT_FALSE(own.isEmpty());
            EXPECT_EQ(picture->geometry(), QRect(QPoint(c.pictureLeft, c.pictureLeft), own));
            EXPECT_EQ(terminatorWindow(f)->picture().size(), own);
            EXPECT_TRUE(w->rect().contains(picture->geometry()));
            for (const char* control : {"Frame2", "ok", "Esci"})
                EXPECT_FALSE(picture->geometry().intersects(f.find<QWidget>(control)->geometry())) << control;
        };
        check("lunacentro.jpg");
        f.type(kTerminatorBoxes, {"26", "1", "2026", "4", "48", "0"});
        f.ok();
        ASSERT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
        check(terminatorWindow(f)->pictureFile().section(QLatin1Char('/'), -1).toStdString());
    }
    // Whatever that size is: a smaller photograph gives a smaller box.
    CalculatorFixture f;
    const QString centre = QString::fromStdString((f.pictureFolder() / "lunacentro.jpg").string());
    // scaled() ignores the aspect ratio by default, so the result is exactly 300 x 300 whatever
    // the original's shape. It replaces the fixture's copy before the window opens and reads it.
    ASSERT_TRUE(QImage(centre).scaled(300, 300).save(centre));
    f.open("F_terminatore");
    EXPECT_EQ(f.find<QLabel>("Picture1")->size(), QSize(300, 300));
}

// A missing or unreadable picture: a message naming the file, an empty
// picture, nothing drawn.
TEST(F_terminatore, MissingOrUnreadablePictureGivesAMessageAndAnEmptyPicture)
{
    enum class Picture { Missing, Unreadable, Fifo };
    for (const Picture kind : {Picture::Missing, Picture::Unreadable, Picture::Fifo}) {
        SCOPED_TRACE(kind == Picture::Missing ? "missing" : kind == Picture::Unreadable ? "unreadable" : "FIFO");
        CalculatorFixture f(false);
        // Every name is replaced, because which picture is asked for follows from the calculated
        // axis. The Missing case needs nothing here, as the fixture left the folder empty.
        for (const std::string& name : orvo::terminatorPictureNames()) {
            const std::string file = "ORVO_4_0_1/terminatore/" + name;
            if (kind == Picture::Unreadable) f.program.write(file, "not a picture");
            // A FIFO without a writer: read by a plain open, it would never answer.
            if (kind == Picture::Fifo) {
                f.program.write(file, "");
                std::filesystem::remove(f.program / file);
                ASSERT_EQ(::mkfifo((f.program / file).c_str(), 0600), 0);
            }
        }
        f.open("F_terminatore");
        auto* w = terminatorWindow(f);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->picture().isNull());
        // Opening without a readable picture is silent; only the calculation that needs one
        // reports it.
        EXPECT_TRUE(f.messages.messages.empty());
        f.type(kTerminatorBoxes, {"26", "1", "2026", "4", "48", "0"});
        f.ok();
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_TRUE(f.messages.last().startsWith(QStringLiteral("Impossibile leggere l'immagine ")));
        // pictureFile() names the file that was tried even though picture() stays null, so the
        // message can be checked against it.
        EXPECT_TRUE(f.messages.last().endsWith(w->pictureFile().section(QLatin1Char('/'), -1)));
        EXPECT_TRUE(f.messages.last().contains(QStringLiteral("terminatore")));
        EXPECT_TRUE(w->picture().isNull());
        EXPECT_NE(f.frame().openWindow(QStringLiteral("F_terminatore")), nullptr);
    }
    // No data folder at all: the message names the file under the data path.
    CalculatorFixture f(false);
    // With an empty data path there is no folder to look in, yet the calculation still has to
    // choose a picture and name it in the message.
    f.frame().setDataPath(QString());
    f.open("F_terminatore");
    f.type(kTerminatorBoxes, {"26", "1", "2026", "4", "48", "0"});
    f.ok();
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_TRUE(f.messages.last().contains(QStringLiteral("terminatore")));
    EXPECT_TRUE(f.messages.last().endsWith(QStringLiteral(".jpg")));
}
