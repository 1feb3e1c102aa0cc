// The delivered close-ups and drawings are charts of the albedo mosaic: the
// feature each is about has its rim drawn in the chart's yellow round the
// picture's centre, and its name written in the label yellow. The colours are
// those of scripts/atlas_charts.py (FEATURE_RIM, FEATURE_LABEL, LABEL, GROUND) and
// scripts/make_atlas.py (CLOSE_UP_MARE_NAME).
//
// A close-up zooms in on its feature: it shows it wider than the feature's
// square does (the extent of its highlight rectangles there), and a feature
// too large for the picture runs beyond its edges and is named at its middle.
// Its names lie whole inside the part of the picture the window shows and
// never cover one another: tests/data/atlas/close_up_names.csv, written by
// scripts/make_atlas.py with the pictures, gives each name's box, and every
// pixel of a name's colours in a picture must lie in one of its boxes.
//
// The zoom squares' names keep inside the part of the square the window
// shows in the same way: tests/data/atlas/square_names.csv lists them.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRect>

#include "atlas/atlas_text.hpp"
#include "atlas/zoom_files.hpp"
#include "csv_rows.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kAtlas = fs::path(ORVO_PROGRAM_DATA_DIR) / "ORVO_4_0_1";
const QRgb kFeatureRim = qRgb(255, 255, 0);
const QRgb kFeatureLabel = qRgb(255, 255, 150);
const QRgb kMareName = qRgb(170, 225, 255);
// The squares name their maria in their outlines' blue (MARE_OUTLINE).
const QRgb kMareOutline = qRgb(110, 200, 255);
// The other names are white, which the pictures' palette holds as its
// nearest grey; the mosaic under the lines is darkened to at most this grey.
constexpr int kBrightestGround = 204;
// The close-up box of the zoom window shows the picture's top-left 244 x 244
// pixels inside its 2-pixel border.
constexpr int kShownSide = 244;
// The square box shows the square's top-left 486 x 496 pixels inside its
// 2-pixel border.
constexpr int kSquareShownWidth = 486;
constexpr int kSquareShownHeight = 496;
// The least zoom of a close-up over its square.
constexpr double kLeastZoom = 1.5;
// A rim of a few pixels across still shows a ring of a dozen pixels.
constexpr int kMinRimPixels = 12;
constexpr int kMinLabelPixels = 20;

struct Marks {
    int rim = 0;
    int label = 0;
    QRect rimBox;
};

Marks marksOf(const QImage& img)
{
    Marks m;
    int x1 = img.width(), y1 = img.height(), x2 = -1, y2 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y) & RGB_MASK;
            if (p == (kFeatureRim & RGB_MASK)) {
                ++m.rim;
                x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
            } else if (p == (kFeatureLabel & RGB_MASK)) {
                ++m.label;
            }
        }
    if (m.rim) m.rimBox = QRect(QPoint(x1, y1), QPoint(x2, y2));
    return m;
}

void expectChartOfItsFeature(const fs::path& file)
{
    SCOPED_TRACE(file.filename().string());
    const QImage img(QString::fromStdString(file.string()));
    ASSERT_FALSE(img.isNull());
    const Marks m = marksOf(img);
    EXPECT_GE(m.rim, kMinRimPixels);
    EXPECT_GE(m.label, kMinLabelPixels);
}

bool isNameInk(QRgb p)
{
    p &= RGB_MASK;
    const bool white = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > kBrightestGround;
    return white || p == (kFeatureLabel & RGB_MASK) || p == (kMareName & RGB_MASK);
}

struct PlacedName {
    std::string name;
    QRect box;
};

// The names of every picture, by file, from a list written with them.
std::map<std::string, std::vector<PlacedName>> namesOf(const std::string& list)
{
    std::map<std::string, std::vector<PlacedName>> out;
    for (const auto& row : orvo::test::readCsvRows(list, 6)) {
        const int x1 = std::stoi(row[1]), y1 = std::stoi(row[2]), x2 = std::stoi(row[3]), y2 = std::stoi(row[4]);
        out[row[0]].push_back({row[5], QRect(x1, y1, x2 - x1, y2 - y1)});
    }
    return out;
}

std::map<std::string, std::vector<PlacedName>> closeUpNames() { return namesOf("atlas/close_up_names.csv"); }

// The picture's listed names lie whole inside inside and apart, every pixel
// of the names' colours in the picture lies in a listed box, and each box
// holds a name's ink: those colours or mareName, the colour the picture's
// maria are named in.
void expectNamesWholeInsideAndApart(const fs::path& file, const std::vector<PlacedName>& placed, const QRect& inside,
                                    QRgb mareName)
{
    for (std::size_t a = 0; a < placed.size(); ++a) {
        EXPECT_TRUE(inside.contains(placed[a].box)) << placed[a].name << " cut at an edge";
        for (std::size_t b = a + 1; b < placed.size(); ++b)
            EXPECT_FALSE(placed[a].box.intersects(placed[b].box)) << placed[a].name << " over " << placed[b].name;
    }
    const QImage img(QString::fromStdString(file.string()));
    ASSERT_FALSE(img.isNull());
    std::vector<int> inkOf(placed.size(), 0);
    int stray = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const bool ink = isNameInk(p);
            if (!ink && (p & RGB_MASK) != (mareName & RGB_MASK)) continue;
            const auto box = std::find_if(placed.begin(), placed.end(),
                                          [&](const PlacedName& n) { return n.box.contains(x, y); });
            if (box != placed.end()) ++inkOf[static_cast<std::size_t>(box - placed.begin())];
            else if (ink) ++stray;
        }
    EXPECT_EQ(stray, 0) << "name ink outside every listed box";
    for (std::size_t k = 0; k < placed.size(); ++k) EXPECT_GT(inkOf[k], 10) << placed[k].name;
}

// A close-up with the feature it is about and that feature's extent on its
// square, in pixels: the larger side of the box round its highlight
// rectangles there.
struct CloseUp {
    fs::path file;
    std::string name;   // UTF-8, trimmed
    double onSquare = 0;
    bool crater = false;
};

std::vector<CloseUp> deliveredCloseUps()
{
    auto indexes = orvo::LoadZoomIndexes(kAtlas);
    EXPECT_TRUE(indexes.ok()) << indexes.error().message();
    if (!indexes.ok()) return {};
    std::map<int, orvo::ZoomSquare> squares;
    std::vector<CloseUp> out;
    auto add = [&](const orvo::ZoomNameEntry& e, bool crater) {
        const auto file = orvo::FeatureCloseUpPath(kAtlas, e.Name);
        if (!file || !fs::exists(*file) || e.SquareCount == 0) return;
        const int z = e.Squares[0];
        if (!squares.count(z)) {
            auto read = orvo::popola(kAtlas, z);
            ASSERT_TRUE(read.ok()) << read.error().message();
            squares.emplace(z, std::move(read).value());
        }
        const orvo::ZoomSquare& square = squares.at(z);
        const auto& list = crater ? square.SquareCraters : square.SquareMaria;
        int id = 0;
        for (std::size_t k = 0; k < list.size() && !id; ++k)
            if (orvo::FeatureFileName(list[k].Name) == orvo::FeatureFileName(e.Name))
                id = static_cast<int>(k) + (crater ? 1 : orvo::kFirstMareId);
        EXPECT_GT(id, 0) << e.Name << " is not listed in its square " << z;
        int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
        for (const orvo::HighlightRect& r : square.HitIndex.Highlights)
            if (r.FeatureId == id) {
                x1 = std::min<int>(x1, r.X1), y1 = std::min<int>(y1, r.Y1);
                x2 = std::max<int>(x2, r.X2), y2 = std::max<int>(y2, r.Y2);
            }
        EXPECT_LE(x1, x2) << e.Name << " has no highlight on its square " << z;
        out.push_back({*file, *orvo::Windows1252ToUtf8(orvo::TrimBlanks(e.Name)),
                       std::max(x2 - x1, y2 - y1) / double(orvo::kUnitsPerPixel), crater});
    };
    for (const auto& e : indexes->CraterIndex) add(e, true);
    for (const auto& e : indexes->MareIndex) add(e, false);
    return out;
}

}  // namespace

TEST(AtlasPictures, EveryCloseUpShowsItsFeatureWiderThanItsSquare)
{
    const auto names = closeUpNames();
    const auto closeUps = deliveredCloseUps();
    EXPECT_EQ(closeUps.size(), 269u);
    const QRect shown(0, 0, kShownSide, kShownSide);
    int inPart = 0;
    for (const CloseUp& c : closeUps) {
        SCOPED_TRACE(c.file.filename().string());
        const QImage img(QString::fromStdString(c.file.string()));
        ASSERT_FALSE(img.isNull());
        const Marks m = marksOf(img.copy(shown));
        EXPECT_GE(m.label, kMinLabelPixels);
        const bool whole = m.rim >= kMinRimPixels && shown.adjusted(1, 1, -1, -1).contains(m.rimBox);
        if (whole) {
            EXPECT_TRUE(m.rimBox.contains(shown.center())) << m.rimBox.x() << "," << m.rimBox.y();
            // A crater's rim is its highlight's circle, at the least zoom or
            // more (two pixels for the drawing); a mare's outline need not
            // fill its highlight rectangles.
            const int across = std::max(m.rimBox.width(), m.rimBox.height());
            if (c.crater)
                EXPECT_GE(across, kLeastZoom * c.onSquare - 2.0) << c.onSquare;
            else
                EXPECT_GT(across, c.onSquare);
            continue;
        }
        // Larger than the picture: the close-up shows the feature's middle,
        // under its name, and its square shows it wide enough (a third of
        // the shown side or more) for the least zoom to take it from the
        // middle beyond the edges.
        ++inPart;
        EXPECT_GE(c.onSquare * kLeastZoom, kShownSide / 2.0);
        const auto it = names.find(c.file.filename().string());
        ASSERT_NE(it, names.end());
        const bool namedAtMiddle = std::any_of(it->second.begin(), it->second.end(), [&](const PlacedName& n) {
            return n.name == c.name && n.box.contains(shown.center());
        });
        EXPECT_TRUE(namedAtMiddle) << c.name;
    }
    // Only the great maria, bays and mountain ranges run beyond their close-up.
    EXPECT_LT(inPart, 40);
}

TEST(AtlasPictures, CloseUpNamesAreWholeInsideTheShownPictureAndApart)
{
    const auto names = closeUpNames();
    const QRect inside(1, 1, kShownSide - 2, kShownSide - 2);
    int pictures = 0;
    for (const auto& e : fs::directory_iterator(kAtlas / "crateri")) {
        const std::string file = e.path().filename().string();
        SCOPED_TRACE(file);
        ++pictures;
        const auto it = names.find(file);
        ASSERT_NE(it, names.end()) << "no names listed";
        expectNamesWholeInsideAndApart(e.path(), it->second, inside, kMareName);
    }
    EXPECT_EQ(pictures, 269);
}

TEST(AtlasPictures, SquareNamesAreWholeInsideTheShownPictureAndApart)
{
    const auto names = namesOf("atlas/square_names.csv");
    const QRect inside(1, 1, kSquareShownWidth - 2, kSquareShownHeight - 2);
    for (int z = 1; z <= 25; ++z) {
        const std::string file = orvo::SquarePictureName(z);
        SCOPED_TRACE(file);
        const auto it = names.find(file);
        ASSERT_NE(it, names.end()) << "no names listed";
        // Every square names a good many of its craters.
        EXPECT_GE(it->second.size(), 5u);
        expectNamesWholeInsideAndApart(kAtlas / "zoom" / file, it->second, inside, kMareOutline);
    }
}

TEST(AtlasPictures, EveryDrawingDrawsAndNamesItsFeature)
{
    int count = 0;
    for (const auto& e : fs::directory_iterator(kAtlas / "disegni")) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".bmp" || name == "lunapic.bmp") continue;
        expectChartOfItsFeature(e.path());
        ++count;
    }
    EXPECT_EQ(count, 43);
}
