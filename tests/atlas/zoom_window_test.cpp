// The zoom atlas window over the delivered atlas data: the whole Moon's
// grid bounds, the crater and mare lists with the picker, the arrow box's
// wedges at the grid's edges, the hot spots with their hatching, the
// description with its close-up and recording, and the sound device closed
// whenever the description or the window closes.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "atlas/F_Zoom.hpp"
#include "atlas/atlas_text.hpp"
#include "atlas/zoom_files.hpp"
#include "atlas/zoom_navigation.hpp"
#include "ui_fakes.hpp"

namespace fs = std::filesystem;
using orvo::F_Zoom;
using orvo::test::FrameFixture;

namespace {

const fs::path kDelivered = fs::path(ORVO_PROGRAM_DATA_DIR);
const fs::path kDeliveredAtlas = kDelivered / "ORVO_4_0_1";
constexpr int kBorder = 2;   // the picture boxes' sunken border, pixels

// A frame whose drive C: holds the atlas's zoom squares and close-ups and,
// in its program folder, the arrow pictures.
struct ZoomFixture : FrameFixture {
    ZoomFixture()
    {
        fs::create_directories(data());
        for (const char* folder : {orvo::kZoomFolder, orvo::kCloseUpFolder})
            fs::copy(kDeliveredAtlas / folder, data() / folder, fs::copy_options::recursive);
        for (const auto& e : fs::directory_iterator(kDelivered))
            if (e.path().extension() == ".gif") fs::copy_file(e.path(), program.path() / e.path().filename());
        frame().setDataPath(QStringLiteral("C:\\ORVO_4_0_1"));
    }
    fs::path data() const { return program.path() / "ORVO_4_0_1"; }
    // A recording the player can open.
    void recording(const std::string& path) const
    {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << "RIFF";
    }

    F_Zoom* open()
    {
        auto* w = qobject_cast<F_Zoom*>(frame().showWindow(QStringLiteral("F_Zoom")));
        QApplication::processEvents();
        return w;
    }
    bool shown(const char* name) { return widget(name)->isVisibleTo(window()); }
    F_Zoom* window() { return qobject_cast<F_Zoom*>(frame().openWindow(QStringLiteral("F_Zoom"))); }
    QWidget* widget(const char* name) { return window()->findChild<QWidget*>(QString::fromLatin1(name)); }

    // A pointer move, press and release at local (fractional pixels).
    static void send(QWidget* w, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void moveTo(QWidget* w, QPointF local) { send(w, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton); }
    static void clickAt(QWidget* w, QPointF local)
    {
        moveTo(w, local);
        send(w, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
    // A click on the window's surface at pointer units (twelfths of a pixel).
    void clickMoon(int pointerX, int pointerY)
    {
        clickAt(window(), QPointF(pointerX / 12.0, pointerY / 12.0));
    }
    // Inside a picture box's drawing area, pixels.
    void clickPicture(const char* box, QPointF inner) { clickAt(widget(box), inner + QPointF(kBorder, kBorder)); }
    void pointPicture(const char* box, QPointF inner) { moveTo(widget(box), inner + QPointF(kBorder, kBorder)); }

    void choose(const char* list, const QString& name)
    {
        auto* combo = find<QComboBox>(QString::fromLatin1(list));
        const int k = combo->findText(name, Qt::MatchStartsWith);
        ASSERT_GE(k, 0) << name.toStdString();
        combo->setCurrentIndex(k);
        emit combo->activated(k);
        QApplication::processEvents();
    }
    // A click of the user at a point of the window (pixels): it lands on
    // whatever control lies there.
    void clickWindow(QPoint at)
    {
        QWidget* target = window()->childAt(at);
        if (!target) target = window();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window(), at));
        QApplication::processEvents();
    }
    // The user opens a list with a click on it and clicks the line of name.
    void pick(const char* list, const QString& name)
    {
        auto* combo = find<QComboBox>(QString::fromLatin1(list));
        clickWindow(combo->geometry().center());
        QAbstractItemView* lines = combo->view();
        ASSERT_TRUE(lines->isVisible()) << list << " did not open";
        const int k = combo->findText(name, Qt::MatchStartsWith);
        ASSERT_GE(k, 0) << name.toStdString();
        const QModelIndex line = lines->model()->index(k, combo->modelColumn());
        lines->scrollTo(line);
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, lines->visualRect(line).center());
        QApplication::processEvents();
    }
    static void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    QString text(const char* label) { return find<QLabel>(QString::fromLatin1(label))->text(); }
};

// A list that has just opened ignores a button released on it within the
// double-click interval (the end of the press that opened it); while this
// lives the interval is 0, so that the click on a line counts at once.
struct NoReleaseDelay {
    NoReleaseDelay() { QApplication::setDoubleClickInterval(0); }
    ~NoReleaseDelay() { QApplication::setDoubleClickInterval(m_saved); }
    NoReleaseDelay(const NoReleaseDelay&) = delete;
    NoReleaseDelay& operator=(const NoReleaseDelay&) = delete;

private:
    int m_saved = QApplication::doubleClickInterval();
};

// A point of the square's picture, inside its drawing area, whose hot spot
// is feature id; nullopt when it has none.
std::optional<QPointF> hotSpotOf(const orvo::ZoomSquare& z, int id)
{
    for (int y = 1; y < 490; ++y)
        for (int x = 1; x < 480; ++x)
            if (orvo::FindHotSpot(z.HitIndex, x, y) == id) return QPointF(x, y);
    return std::nullopt;
}

// The id of the feature of square z named name.
int featureNamed(const orvo::ZoomSquare& z, const std::string& name)
{
    for (std::size_t k = 0; k < z.SquareCraters.size(); ++k)
        if (z.SquareCraters[k].ListLine == name) return static_cast<int>(k) + 1;
    for (std::size_t k = 0; k < z.SquareMaria.size(); ++k)
        if (z.SquareMaria[k].ListLine == name) return static_cast<int>(k) + orvo::kFirstMareId;
    return 0;
}

orvo::ZoomSquare square(const fs::path& data, int z)
{
    auto s = orvo::popola(data, z);
    EXPECT_TRUE(s.ok()) << s.error().message();
    return std::move(s).value();
}

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);

// The delivered picture of square z as the square shows it, before anything
// is drawn over it.
QImage barePicture(int z, QSize shown)
{
    char name[16];
    std::snprintf(name, sizeof name, "luna%02d.gif", z);
    return QImage((kDeliveredAtlas / "zoom" / name).string().c_str())
        .convertToFormat(QImage::Format_RGB32)
        .copy(QRect(QPoint(0, 0), shown));
}

// What the hatching did to the shown square: the pixels it moved towards
// colour (changed from the bare picture, no channel farther from colour),
// and how many of them it covered wholly in that colour.
struct Tint {
    int tinted = 0;
    int covered = 0;
};
Tint tintOf(const QImage& shown, const QImage& bare, QRgb colour)
{
    Tint t;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb s = shown.pixel(x, y), b = bare.pixel(x, y);
            if (s == b) continue;
            auto closer = [&](int sv, int bv, int cv) { return std::abs(sv - cv) <= std::abs(bv - cv); };
            if (!closer(qRed(s), qRed(b), qRed(colour)) || !closer(qGreen(s), qGreen(b), qGreen(colour)) ||
                !closer(qBlue(s), qBlue(b), qBlue(colour)))
                continue;
            ++t.tinted;
            t.covered += (s & RGB_MASK) == (colour & RGB_MASK);
        }
    return t;
}

}  // namespace

TEST(ZoomWindow, OpensOnTheWholeMoonWithBothListsAtTheirFirstName)
{
    ZoomFixture f;
    auto& frame = f.frame();
    frame.startUp();
    ASSERT_TRUE(frame.action(QStringLiteral("zoom"))) << "menu entry";
    EXPECT_TRUE(frame.action(QStringLiteral("zoom"))->isEnabled());
    EXPECT_TRUE(frame.action(QStringLiteral("Toolbar1_Zoom"))->isEnabled());
    EXPECT_EQ(frame.action(QStringLiteral("zoom"))->text(), QStringLiteral("&Zoom sulla Luna"));
    frame.action(QStringLiteral("zoom"))->trigger();
    QApplication::processEvents();
    F_Zoom* w = f.window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(frame.Toolbar1->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zoom sulla Luna"));
    EXPECT_EQ(f.find<QComboBox>("Crateri(0)")->count(), orvo::kCraterIndexEntries);
    EXPECT_EQ(f.find<QComboBox>("Crateri(1)")->count(), orvo::kMareIndexEntries);
    EXPECT_EQ(f.find<QComboBox>("Crateri(0)")->currentText().trimmed(), QStringLiteral("Abenezra"));
    EXPECT_EQ(f.find<QComboBox>("Crateri(1)")->currentText().trimmed(), QStringLiteral("Lacus Autumni"));
    EXPECT_EQ(w->currentSquare(), 0);
    for (const char* hidden : {"Quadro", "Framecerchio", "Subtesto", "Subelenco", "FrameTesto", "Label1", "Picture1",
                               "Escizoom"})
        EXPECT_FALSE(f.shown(hidden)) << hidden;
    for (const char* visible : {"Crater", "Sea", "Crateri(0)", "Crateri(1)", "Esci"})
        EXPECT_TRUE(f.shown(visible)) << visible;
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
}

TEST(ZoomWindow, AClickOnTheMoonChoosesTheSquareByTheGridBounds)
{
    struct Case {
        const char* source;
        int x, y, square;
    };
    const Case cases[] = {
        {"PointerX 1349 is column 1", 1349, 500, 1},
        {"PointerX 1350 is column 2", 1350, 500, 2},
        {"PointerY 4350 is row 5", 3000, 4350, 23},
        {"PointerY below the picture is row 5", 3000, 5900, 23},
        {"centre", 3000, 2700, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ZoomFixture f;
        F_Zoom* w = f.open();
        f.clickMoon(c.x, c.y);
        EXPECT_EQ(w->currentSquare(), c.square);
        EXPECT_TRUE(f.shown("Quadro"));
        EXPECT_TRUE(f.shown("Subtesto"));
        EXPECT_TRUE(f.shown("Escizoom"));
        EXPECT_TRUE(f.shown("Picture1"));
        EXPECT_FALSE(f.shown("Esci"));
        EXPECT_FALSE(f.shown("Crateri(0)"));
    }
    for (int x : {6000, 6060}) {
        SCOPED_TRACE(x);
        ZoomFixture f;
        F_Zoom* w = f.open();
        f.clickMoon(x, 500);
        EXPECT_EQ(w->currentSquare(), 0);
        EXPECT_FALSE(f.shown("Quadro"));
    }
}

TEST(ZoomWindow, TheSquaresListAndPictureAreThoseOfTheSquare)
{
    ZoomFixture f;
    F_Zoom* w = f.open();
    f.clickMoon(3000, 2700);
    const orvo::ZoomSquare z = square(f.data(), 13);
    auto* list = f.find<QListWidget>("Subtesto");
    ASSERT_EQ(list->count(), static_cast<int>(z.ListLines().size()));
    EXPECT_EQ(list->item(0)->text().toStdString(), z.ListLines().front());
    EXPECT_EQ(w->arrowPicture(), QStringLiteral("freccia.gif"));
    const QImage delivered((kDeliveredAtlas / "zoom" / "luna13.gif").string().c_str());
    EXPECT_EQ(w->squareDrawing().pixel(10, 10), delivered.convertToFormat(QImage::Format_RGB32).pixel(10, 10));
    f.find<QPushButton>("Escizoom")->click();
    EXPECT_FALSE(f.shown("Quadro"));
    EXPECT_TRUE(f.shown("Esci"));
    EXPECT_TRUE(f.shown("Crateri(0)"));
    EXPECT_TRUE(f.shown("Crateri(1)"));
    EXPECT_EQ(w->currentSquare(), 13);   // kept after leaving the square
    // A click on the Moon works again once back.
    f.clickMoon(100, 100);
    EXPECT_EQ(w->currentSquare(), 1);
}

TEST(ZoomWindow, AClickOnTheSurfaceWhileASquareIsShownDoesNothing)
{
    ZoomFixture f;
    F_Zoom* w = f.open();
    f.clickMoon(3000, 2700);
    // Below the square picture, left of the panel: the window's own surface.
    f.clickAt(w, QPointF(10, w->height() - 0.5));
    EXPECT_EQ(w->currentSquare(), 13);
}

TEST(ZoomWindow, ACraterChoiceShowsItsFirstSquare)
{
    ZoomFixture f;
    F_Zoom* w = f.open();
    // Archimedes lies in square 8 alone; its square is shown at once.
    f.choose("Crateri(0)", QStringLiteral("Archimedes"));
    EXPECT_EQ(w->currentSquare(), 8);
    EXPECT_TRUE(f.shown("Quadro"));
    EXPECT_FALSE(f.shown("Framecerchio"));
}

TEST(ZoomWindow, TheFirstSquareOfAnIndexEntryCountsAndAnEntryWithoutSquaresShowsNothing)
{
    // Index entries rewritten: a crater in squares 7 and 12, one in square
    // 25, and a mare in none.
    ZoomFixture f;
    const fs::path craters = f.data() / "zoom" / "elcra.kvq";
    std::string text = orvo::test::slurp(craters.string());
    const std::string first = "\"Abenezra\",18,0", second = "\"Abulfeda\",19,0";
    ASSERT_NE(text.find(first), std::string::npos);
    ASSERT_NE(text.find(second), std::string::npos);
    text.replace(text.find(first), first.size(), "\"Abenezra\",7,12,13,0");
    text.replace(text.find(second), second.size(), "\"Abulfeda\",25,0");
    f.write(craters, text);
    const fs::path maria = f.data() / "zoom" / "elmar.kvq";
    std::string mareText = orvo::test::slurp(maria.string());
    const std::string anguis = "\"Mare Anguis\",10,0";
    ASSERT_NE(mareText.find(anguis), std::string::npos);
    mareText.replace(mareText.find(anguis), anguis.size(), "\"Mare Anguis\",0");
    f.write(maria, mareText);

    F_Zoom* w = f.open();
    f.choose("Crateri(0)", QStringLiteral("Abenezra"));
    EXPECT_EQ(w->currentSquare(), 7);
    f.find<QPushButton>("Escizoom")->click();
    f.choose("Crateri(0)", QStringLiteral("Abulfeda"));
    EXPECT_EQ(w->currentSquare(), 25);
    EXPECT_EQ(w->arrowPicture(), QStringLiteral("frec_se.gif"));
    f.find<QPushButton>("Escizoom")->click();
    f.choose("Crateri(1)", QStringLiteral("Mare Anguis"));
    EXPECT_EQ(w->currentSquare(), 0);
    EXPECT_FALSE(f.shown("Quadro"));
    EXPECT_FALSE(f.shown("Framecerchio"));
    EXPECT_TRUE(f.shown("Crateri(0)"));
}

TEST(ZoomWindow, AMareInOneSquareIsShownAtOnceAMareInThreeGivesThePickerWithThreeBoxes)
{
    ZoomFixture f;
    F_Zoom* w = f.open();
    f.choose("Crateri(1)", QStringLiteral("Mare Anguis"));
    EXPECT_EQ(w->currentSquare(), 10);
    EXPECT_TRUE(f.shown("Quadro"));
    f.find<QPushButton>("Escizoom")->click();

    f.choose("Crateri(1)", QStringLiteral("Mare Fecunditatis"));   // squares 15, 20, 19
    EXPECT_TRUE(f.shown("Framecerchio"));
    EXPECT_FALSE(f.shown("Quadro"));
    const QImage picker = w->pickerDrawing();
    auto* cerchio = f.widget("Cerchio");
    const double side = cerchio->width();
    // A box is drawn when its four edges are red along their length (the
    // circle crosses or touches a few edges, and boxes side by side share one).
    const auto redEdge = [&](QPointF from, QPointF to) {
        int red = 0, points = 0;
        for (double t = 0.1; t < 0.9; t += 0.05, ++points) {
            const QPoint p = (from + (to - from) * t).toPoint();
            bool hit = false;
            for (int d = -1; d <= 1; ++d)
                hit = hit || picker.pixel(p.x() + (from.x() == to.x() ? d : 0), p.y() + (from.y() == to.y() ? d : 0)) == kRed;
            red += hit;
        }
        return red == points;
    };
    for (int s = 1; s <= orvo::kZoomSquareCount; ++s) {
        const orvo::PickerRect b = orvo::PickerSquareBox(s);
        const QPointF tl(b.left * side, b.top * side), br((b.left + b.width) * side, (b.top + b.height) * side);
        const QPointF tr(br.x(), tl.y()), bl(tl.x(), br.y());
        const bool drawn = redEdge(tl, tr) && redEdge(bl, br) && redEdge(tl, bl) && redEdge(tr, br);
        EXPECT_EQ(drawn, s == 15 || s == 19 || s == 20) << "square " << s;
    }

    // A click in the left margin, and one in a square of no box, show nothing.
    f.clickPicture("Cerchio", QPointF(0.03 * side, 0.5 * side));
    EXPECT_TRUE(f.shown("Framecerchio"));
    EXPECT_FALSE(f.shown("Quadro"));
    f.clickPicture("Cerchio", QPointF(0.5 * side, 0.5 * side));   // square 13
    EXPECT_FALSE(f.shown("Quadro"));
    EXPECT_EQ(w->currentSquare(), 0);
    // The lists still work: a crater shows its square.
    f.choose("Crateri(0)", QStringLiteral("Archimedes"));
    EXPECT_EQ(w->currentSquare(), 8);
    f.find<QPushButton>("Escizoom")->click();

    // A click in box 19 shows square 19.
    f.choose("Crateri(1)", QStringLiteral("Mare Fecunditatis"));
    const orvo::PickerRect box19 = orvo::PickerSquareBox(19);
    f.clickPicture("Cerchio", QPointF((box19.left + 0.09) * side, (box19.top + 0.09) * side));
    EXPECT_EQ(w->currentSquare(), 19);
    EXPECT_TRUE(f.shown("Quadro"));
    EXPECT_FALSE(f.shown("Framecerchio"));
}

TEST(ZoomWindow, ThePickerLeavesBothListsWithTheirTitlesInViewAndUsable)
{
    ZoomFixture f;
    F_Zoom* w = f.open();
    NoReleaseDelay clicksAtOnce;
    f.pick("Crateri(1)", QStringLiteral("Mare Imbrium"));   // squares 7, 8, 3, 2
    ASSERT_TRUE(f.shown("Framecerchio"));
    EXPECT_EQ(w->currentSquare(), 0);
    const QRect picker = f.widget("Framecerchio")->geometry();
    for (const char* name : {"Crater", "Crateri(0)", "Sea", "Crateri(1)", "Esci"}) {
        SCOPED_TRACE(name);
        QWidget* control = f.widget(name);
        EXPECT_TRUE(f.shown(name));
        EXPECT_FALSE(picker.intersects(control->geometry()));
        // What the user sees at the control's middle is the control.
        QWidget* seen = w->childAt(control->geometry().center());
        EXPECT_TRUE(seen == control || control->isAncestorOf(seen)) << (seen ? seen->objectName().toStdString() : "");
    }
    // A click on the crater list opens it; a crater chosen there shows its square.
    f.pick("Crateri(0)", QStringLiteral("Tycho"));
    EXPECT_EQ(w->currentSquare(), 23);
    EXPECT_TRUE(f.shown("Quadro"));
    EXPECT_FALSE(f.shown("Framecerchio"));
}

TEST(ZoomWindow, TheEdgeSquaresWedgesDoNothing)
{
    // Inner pixels of the arrow box inside each wedge, and on the border y = x.
    const QPointF right(40, 22), up(22, 5), down(22, 40), left(5, 22), border(20, 20);
    struct Case {
        const char* source;
        int pointerX, pointerY;   // the square, by a click on the Moon
        QPointF wedge;
        int after;
    };
    const Case cases[] = {
        {"square 1, upper wedge", 100, 100, up, 1},      {"square 1, left wedge", 100, 100, left, 1},
        {"square 5, right wedge", 5900, 100, right, 5},  {"square 21, lower wedge", 100, 5000, down, 21},
        {"square 13, a wedge border", 3000, 2700, border, 13}, {"square 1, right wedge", 100, 100, right, 2},
        {"square 1, lower wedge", 100, 100, down, 6},    {"square 13, upper wedge", 3000, 2700, up, 8},
        {"square 13, left wedge", 3000, 2700, left, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ZoomFixture f;
        F_Zoom* w = f.open();
        f.clickMoon(c.pointerX, c.pointerY);
        f.clickPicture("Picture1", c.wedge);
        EXPECT_EQ(w->currentSquare(), c.after);
        EXPECT_EQ(w->arrowPicture(), QString::fromLatin1(orvo::ArrowPictureName(c.after)));
        EXPECT_EQ(f.find<QListWidget>("Subtesto")->count(),
                  static_cast<int>(square(f.data(), c.after).ListLines().size()));
        // A feature can still be described.
        const orvo::ZoomSquare z = square(f.data(), c.after);
        const auto spot = hotSpotOf(z, 1);
        if (!spot) continue;
        f.pointPicture("Quadro", *spot);
        EXPECT_EQ(w->currentFeature(), 1);
        f.clickPicture("Quadro", *spot);
        EXPECT_TRUE(f.shown("FrameTesto"));
    }
}

TEST(ZoomWindow, PointingSelectsTheLineAndClickingDescribesWithHatching)
{
    ZoomFixture f;
    F_Zoom* w = f.open();
    f.clickMoon(3000, 2700);
    const orvo::ZoomSquare z = square(f.data(), 13);
    auto* list = f.find<QListWidget>("Subtesto");
    const auto spot = hotSpotOf(z, 1);
    ASSERT_TRUE(spot);
    f.pointPicture("Quadro", *spot);
    EXPECT_EQ(w->currentFeature(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_FALSE(f.shown("FrameTesto"));   // pointing alone describes nothing

    // Moving over the list clears its selection; back over the spot selects it again.
    f.moveTo(list->viewport(), QPointF(20, 5));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(f.shown("FrameTesto"));
    f.pointPicture("Quadro", *spot);
    EXPECT_EQ(list->currentRow(), 0);

    const QImage bare = barePicture(13, w->squareDrawing().size());
    EXPECT_EQ(w->squareDrawing(), bare);
    f.clickPicture("Quadro", *spot);
    EXPECT_TRUE(f.shown("FrameTesto"));
    EXPECT_FALSE(f.shown("Subtesto"));
    EXPECT_EQ(f.text("Labeltesto").toStdString(), orvo::TrimBlanks(z.SquareCraters[0].Name));
    const auto description = orvo::DescribeFeature(z, 1);
    ASSERT_TRUE(description.ok());
    EXPECT_EQ(f.find<QPlainTextEdit>("Testo")->toPlainText().toStdString(),
              *orvo::Windows1252ToUtf8(*description));
    // A red hatch that lets the crater show through: no pixel wholly red.
    const Tint hatch = tintOf(w->squareDrawing(), bare, kRed);
    EXPECT_GT(hatch.tinted, 20);
    EXPECT_EQ(hatch.covered, 0);
    ASSERT_TRUE(w->featureWaveFile());
    EXPECT_EQ(w->featureWaveFile()->filename().string(), orvo::FeatureFileName(z.SquareCraters[0].Name) + ".wav");

    f.find<QPushButton>("Ok")->click();
    EXPECT_FALSE(f.shown("FrameTesto"));
    EXPECT_TRUE(f.shown("Subtesto"));
    EXPECT_EQ(w->squareDrawing(), bare);   // the hatching is erased
}

TEST(ZoomWindow, AMareIsHatchedInYellowFromItsListLine)
{
    ZoomFixture f;
    F_Zoom* w = f.open();
    f.clickMoon(3000, 2700);
    const orvo::ZoomSquare z = square(f.data(), 13);
    ASSERT_FALSE(z.SquareMaria.empty());
    auto* list = f.find<QListWidget>("Subtesto");
    QListWidgetItem* line = list->item(z.SquareCraterCount());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(line).center());
    QApplication::processEvents();
    EXPECT_TRUE(f.shown("FrameTesto"));
    EXPECT_EQ(w->currentFeature(), orvo::kFirstMareId);
    EXPECT_EQ(f.text("Labeltesto").toStdString(), orvo::TrimBlanks(z.SquareMaria[0].Name));
    const auto [firstRect, endRect] = orvo::HighlightRun(z.HitIndex, orvo::kFirstMareId);
    const QImage bare = barePicture(13, w->squareDrawing().size());
    if (firstRect != endRect) {
        const Tint hatch = tintOf(w->squareDrawing(), bare, kYellow);
        EXPECT_GT(hatch.tinted, 20);
        EXPECT_EQ(hatch.covered, 0);
    }
    EXPECT_EQ(tintOf(w->squareDrawing(), bare, kRed).tinted, 0);
}

TEST(ZoomWindow, CratereIsOfferedOnlyWhenTheCloseUpLoads)
{
    ZoomFixture f;
    f.open();
    f.clickMoon(3000, 2700);
    const orvo::ZoomSquare z = square(f.data(), 13);
    // Murchison has no close-up among the delivered pictures.
    const int without = featureNamed(z, "Murchison");
    ASSERT_GT(without, 0);
    ASSERT_FALSE(fs::exists(f.data() / "crateri" / "Murchison.bmp"));
    int with = 0;
    for (int id = 1; id <= z.SquareCraterCount() && !with; ++id)
        if (fs::exists(*orvo::FeatureCloseUpPath(f.data(), z.SquareCraters[id - 1].Name)) && hotSpotOf(z, id))
            with = id;
    ASSERT_GT(with, 0);

    f.clickPicture("Quadro", *hotSpotOf(z, without));
    ASSERT_TRUE(f.shown("FrameTesto"));
    EXPECT_FALSE(f.shown("Craterezoom"));
    EXPECT_FALSE(f.shown("Picturecratere"));
    EXPECT_FALSE(f.find<QPlainTextEdit>("Testo")->toPlainText().isEmpty());
    f.find<QPushButton>("Ok")->click();

    f.clickPicture("Quadro", *hotSpotOf(z, with));
    EXPECT_TRUE(f.shown("Craterezoom"));
    EXPECT_FALSE(f.shown("Picturecratere"));
    f.find<QPushButton>("Craterezoom")->click();
    EXPECT_TRUE(f.shown("Picturecratere"));
    EXPECT_FALSE(f.shown("Craterezoom"));
    f.find<QPushButton>("Ok")->click();
    EXPECT_FALSE(f.shown("Picturecratere"));

    // An unreadable picture counts as missing.
    f.write(f.data() / "crateri" / (orvo::FeatureFileName(z.SquareCraters[with - 1].Name) + ".bmp"), "not a bitmap");
    f.clickPicture("Quadro", *hotSpotOf(z, with));
    EXPECT_TRUE(f.shown("FrameTesto"));
    EXPECT_FALSE(f.shown("Craterezoom"));
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(ZoomWindow, ClicksAreIgnoredWhileADescriptionIsOpen)
{
    ZoomFixture f;
    F_Zoom* w = f.open();
    f.clickMoon(3000, 2700);
    const orvo::ZoomSquare z = square(f.data(), 13);
    const auto first = hotSpotOf(z, 1);
    const auto second = hotSpotOf(z, 2);
    ASSERT_TRUE(first && second);
    f.clickPicture("Quadro", *first);
    const QString title = f.text("Labeltesto");
    const QImage hatched = w->squareDrawing();

    // Another feature: the pointer still selects it, the click does nothing.
    f.clickPicture("Quadro", *second);
    EXPECT_EQ(w->currentFeature(), 2);
    EXPECT_EQ(f.text("Labeltesto"), title);
    EXPECT_EQ(w->squareDrawing(), hatched);
    // The arrow box too.
    f.clickPicture("Picture1", QPointF(40, 22));
    EXPECT_EQ(w->currentSquare(), 13);
    // "&Ok" shows the list with the line last under the pointer selected.
    f.find<QPushButton>("Ok")->click();
    EXPECT_EQ(f.find<QListWidget>("Subtesto")->currentRow(), 1);
    EXPECT_FALSE(f.shown("FrameTesto"));
}

TEST(ZoomWindow, AudioPlaysTheFeaturesRecordingAndStopsWhenTheDescriptionCloses)
{
    ZoomFixture f;
    F_Zoom* w = f.open();
    f.clickMoon(3000, 2700);
    const orvo::ZoomSquare z = square(f.data(), 13);
    f.clickPicture("Quadro", *hotSpotOf(z, 1));
    const std::string wave = (f.data() / "lunawave" / (orvo::FeatureFileName(z.SquareCraters[0].Name) + ".wav")).string();
    f.recording(wave);
    f.find<QPushButton>("Audio")->click();
    ASSERT_EQ(f.players.size(), 1u);
    orvo::FakeWavePlayer& player = *f.players.front();
    EXPECT_EQ(player.played.back().toStdString(), wave);
    EXPECT_TRUE(player.isPlaying());
    f.find<QPushButton>("Audio")->click();   // again: from the beginning
    EXPECT_EQ(player.played.size(), 2);
    EXPECT_EQ(player.played.back().toStdString(), wave);
    f.find<QPushButton>("Ok")->click();
    EXPECT_FALSE(player.isPlaying());

    f.clickPicture("Quadro", *hotSpotOf(z, 1));
    f.find<QPushButton>("Audio")->click();
    EXPECT_TRUE(player.isPlaying());
    f.find<QPushButton>("Escizoom")->click();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(f.shown("FrameTesto"));
    EXPECT_EQ(w->currentSquare(), 13);
}

TEST(ZoomWindow, TheSoundStopsWhenTheWindowClosesByAnyMeans)
{
    enum class Closing { Esci, TitleBar, Frame };
    for (Closing how : {Closing::Esci, Closing::TitleBar, Closing::Frame}) {
        SCOPED_TRACE(static_cast<int>(how));
        ZoomFixture f;
        f.open();
        f.clickMoon(3000, 2700);
        const orvo::ZoomSquare z = square(f.data(), 13);
        f.clickPicture("Quadro", *hotSpotOf(z, 1));
        f.recording((f.data() / "lunawave" / (orvo::FeatureFileName(z.SquareCraters[0].Name) + ".wav")).string());
        f.find<QPushButton>("Audio")->click();
        ASSERT_EQ(f.players.size(), 1u);
        QPointer<orvo::FakeWavePlayer> player = f.players.front();
        ASSERT_TRUE(player->isPlaying());
        // Whether the playback had stopped when the window closed.
        bool stoppedOnClose = false;
        QObject::connect(f.window(), &orvo::ChildWindow::closed,
                         [&] { stoppedOnClose = player && !player->isPlaying() && player->stops > 0; });
        switch (how) {
        case Closing::Esci:
            // "&Esci" is hidden in a square: back to the Moon first, which
            // closes the sound too; play again from a new description.
            f.find<QPushButton>("Escizoom")->click();
            f.clickMoon(3000, 2700);
            f.clickPicture("Quadro", *hotSpotOf(z, 1));
            f.find<QPushButton>("Audio")->click();
            f.find<QPushButton>("Ok")->click();
            f.find<QPushButton>("Audio")->click();
            f.find<QPushButton>("Escizoom")->click();
            f.find<QPushButton>("Esci")->click();
            break;
        case Closing::TitleBar:
            qobject_cast<QMdiSubWindow*>(f.window()->parentWidget())->close();
            break;
        case Closing::Frame:
            f.frame().close();
            break;
        }
        QApplication::processEvents();
        EXPECT_TRUE(stoppedOnClose);
        if (how != Closing::Frame) {
            EXPECT_EQ(f.frame().openWindow(QStringLiteral("F_Zoom")), nullptr);
            EXPECT_TRUE(f.frame().Toolbar1->isVisibleTo(&f.frame()));
        }
    }
}

TEST(ZoomWindow, ADamagedIndexIsReportedAndTheWindowStillOpens)
{
    ZoomFixture f;
    f.write(f.data() / "zoom" / "elcra.kvq", "\"Solo\",3,0\r\n");
    F_Zoom* w = f.open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_NE(f.messages.last().indexOf(QStringLiteral("elcra.kvq")), -1) << f.messages.last().toStdString();
    EXPECT_EQ(f.find<QComboBox>("Crateri(0)")->count(), 0);
    // A square whose hot-spot file is missing is reported and not shown.
    fs::remove(f.data() / "zoom" / "quadro13.lis");
    f.clickMoon(3000, 2700);
    EXPECT_FALSE(f.shown("Quadro"));
    EXPECT_EQ(f.messages.messages.size(), 2u);
}

// A FIFO, a folder or a device where a square's picture belongs is refused
// at once, without waiting on it: the window says so and stays usable.
TEST(ZoomWindow, ASpecialFileInPlaceOfASquaresPictureIsReportedAndTheWindowGoesOn)
{
    const struct {
        const char* source;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        ZoomFixture f;
        const fs::path picture = f.data() / "zoom" / "luna13.gif";
        fs::remove(picture);
        c.make(picture);
        F_Zoom* w = f.open();
        f.clickMoon(3000, 2700);
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), "Dati dell'atlante non leggibili (luna13.gif: non è un file ordinario).");
        EXPECT_FALSE(f.shown("Quadro"));
        EXPECT_TRUE(f.shown("Esci"));
        // Another square opens as usual.
        f.clickMoon(100, 100);
        EXPECT_EQ(w->currentSquare(), 1);
        EXPECT_TRUE(f.shown("Quadro"));
        EXPECT_EQ(f.messages.messages.size(), 1u);
    }
}

// An empty crater file is named in the message, not the square's hot spots.
TEST(ZoomWindow, AnEmptyCraterFileIsReportedByItsName)
{
    ZoomFixture f;
    f.write(f.data() / "zoom" / "crateri.lun", "");
    f.open();
    f.clickMoon(3000, 2700);
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.last(), "Dati dell'atlante non leggibili (crateri.lun: file vuoto).");
    EXPECT_FALSE(f.shown("Quadro"));
}

TEST(ZoomWindow, TypingInAListChoosesANameAndEnterShowsItsSquare)
{
    ZoomFixture f;
    QApplication::setActiveWindow(&f.frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.frame()));
    F_Zoom* w = f.open();
    ASSERT_NE(w, nullptr);
    for (const char* list : {"Crateri(0)", "Crateri(1)"}) {
        SCOPED_TRACE(list);
        auto* names = f.find<QComboBox>(QString::fromLatin1(list));
        names->setFocus(Qt::TabFocusReason);
        const bool craters = names->objectName() == QLatin1String("Crateri(0)");
        const QString typed = craters ? QStringLiteral("Cop") : QStringLiteral("Pal");
        const QString chosen = craters ? QStringLiteral("Copernicus") : QStringLiteral("Palus Epidemiarum");
        const int square = craters ? 12 : 17;  // each lies in one square (elcra.kvq, elmar.kvq)
        // Each letter goes on choosing in the same list; nothing is shown yet.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QApplication::processEvents();
        EXPECT_EQ(names->currentText().trimmed(), chosen);
        EXPECT_EQ(QApplication::focusWidget(), names);
        EXPECT_FALSE(f.shown("Quadro"));
        // The arrows choose too.
        orvo::test::pressOnFocus(Qt::Key_Down);
        orvo::test::pressOnFocus(Qt::Key_Up);
        EXPECT_EQ(names->currentText().trimmed(), chosen);
        EXPECT_FALSE(f.shown("Quadro"));
        // Enter shows the name's square; "Esci dalla Zoomata" by its key
        // brings the whole Moon back with the keys in the same list.
        orvo::test::pressOnFocus(Qt::Key_Return);
        EXPECT_EQ(w->currentSquare(), square);
        EXPECT_TRUE(f.shown("Quadro"));
        orvo::test::pressOnFocus(Qt::Key_Z, Qt::AltModifier);
        // A button pressed by its letter shows pressed for a moment first.
        for (int i = 0; i < 50 && f.shown("Quadro"); ++i) QTest::qWait(20);
        EXPECT_FALSE(f.shown("Quadro"));
        EXPECT_EQ(QApplication::focusWidget(), names);
    }
}
