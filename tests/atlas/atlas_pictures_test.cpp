// The delivered close-ups and drawings are charts of the albedo mosaic: the
// feature each is about has its rim drawn in the chart's yellow round the
// picture's centre, and its name written in the label yellow. The colours are
// those of scripts/atlas_charts.py (FEATURE_RIM, FEATURE_LABEL).

#include <gtest/gtest.h>

#include <filesystem>

#include <QColor>
#include <QImage>

namespace fs = std::filesystem;

namespace {

const fs::path kAtlas = fs::path(ORVO_PROGRAM_DATA_DIR) / "ORVO_4_0_1";
const QRgb kFeatureRim = qRgb(255, 255, 0);
const QRgb kFeatureLabel = qRgb(255, 255, 150);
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

void expectChartOfItsFeature(const fs::path& file, bool centred)
{
    SCOPED_TRACE(file.filename().string());
    const QImage img(QString::fromStdString(file.string()));
    ASSERT_FALSE(img.isNull());
    const Marks m = marksOf(img);
    EXPECT_GE(m.rim, kMinRimPixels);
    EXPECT_GE(m.label, kMinLabelPixels);
    if (centred) EXPECT_TRUE(m.rimBox.contains(img.rect().center())) << m.rimBox.x() << "," << m.rimBox.y();
}

}  // namespace

TEST(AtlasPictures, EveryCloseUpDrawsAndNamesItsFeatureRoundItsCentre)
{
    int count = 0;
    for (const auto& e : fs::directory_iterator(kAtlas / "crateri")) {
        expectChartOfItsFeature(e.path(), true);
        ++count;
    }
    EXPECT_EQ(count, 269);
}

TEST(AtlasPictures, EveryDrawingDrawsAndNamesItsFeature)
{
    int count = 0;
    for (const auto& e : fs::directory_iterator(kAtlas / "disegni")) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".bmp" || name == "lunapic.bmp") continue;
        expectChartOfItsFeature(e.path(), false);
        ++count;
    }
    EXPECT_EQ(count, 43);
}
