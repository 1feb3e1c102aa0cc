/*
 * Draws a lunar eclipse's ecliptic chart and its legend into two off-screen images and shows,
 * prints or repaints them. m_chart is drawn through PictureSurface, which maps the chart's user
 * coordinates to pixels, and is copied into the PictEclittica label; m_surface holds the title and
 * legend, and paintEvent puts it below the menus. ShowEclipticChart fills both, and it needs the
 * session's chart table computed beforehand. Both images start just below the menu bar, so
 * printing can lay one over the other at the same origin. Unloading gives the limits window its
 * chart command back.
 */
#include "eclipse/windows/Eclittica.hpp"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "platform/DevicePicture.hpp"
#include "platform/twips.hpp"

namespace orvo {

namespace {

constexpr int kHelpContext = 282;
constexpr double kWidthTwips = 7095;
constexpr double kHeightTwips = 6120;
constexpr double kPictureHeightTwips = 4455;
// The legend starts just below the picture.
constexpr double kLegendTopTwips = 4460;
constexpr double kFontPoints = 8.25;
constexpr int kWhite = 15;
constexpr int kBlack = 0;

QFont legendFont() { return courierBold(kFontPoints); }

QFont pictureFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(kFontPoints);
    return f;
}

// The third argument is the dots per inch: at 15 twips per pixel it is 96, so fonts sized in
// points come out on the image as large as on the screen.
QImage blankImage(QSize size, qreal ratio, const QColor& colour, double twipsPerPixel)
{
    QImage image = devicePicture(size, ratio, kTwipsPerInch / twipsPerPixel);
    image.fill(colour);
    return image;
}

// The picture as the chart's surface: a user scale over its pixels.
class PictureSurface final : public ChartSurface {
public:
    // Holds a reference, so the image must outlive the surface; DrawEclipticChart keeps the
    // surface as a local over m_chart.
    explicit PictureSurface(QImage& image) : m_image(image) {}

    void clear(int background) override { m_image.fill(paletteColour(background)); }
    // Top may be greater than bottom, which makes the vertical scale negative and turns the axis
    // upwards. On a picture 297 pixels high, top 10 and bottom -10 give -14.85 pixels per unit,
    // and y = 0 lands at (0 - 10) * -14.85 = 148.5, the middle. An empty range gives scale 0
    // instead of a division by zero.
    void setScale(double left, double top, double right, double bottom) override
    {
        m_left = left;
        m_top = top;
        const QSize size = logicalSize(m_image);
        m_xScale = (right - left) != 0.0 ? size.width() / (right - left) : 0.0;
        m_yScale = (bottom - top) != 0.0 ? size.height() / (bottom - top) : 0.0;
    }
    void setColour(int foreground) override { m_colour = paletteColour(foreground); }
    void line(double x1, double y1, double x2, double y2) override
    {
        // Each drawing call opens its own painter, which ends on return; no pen or brush carries
        // over, so prepare sets them every time.
        QPainter p(&m_image);
        prepare(p);
        p.drawLine(point(x1, y1), point(x2, y2));
    }
    void circle(double x, double y, double radius) override
    {
        QPainter p(&m_image);
        prepare(p);
        // The radius is measured on the horizontal scale alone, so the circle stays round when the
        // two scales differ; fabs allows for a mirrored horizontal axis.
        const double r = std::fabs(radius * m_xScale);
        p.drawEllipse(point(x, y), r, r);
    }
    void text(double x, double y, const std::string& text) override
    {
        QPainter p(&m_image);
        prepare(p);
        p.setFont(pictureFont());
        const QFontMetricsF fm(p.font(), &m_image);
        // drawText takes the baseline, while y here is the top of the text; adding the ascent
        // moves from one to the other. The metrics are taken for the image, to match its
        // resolution.
        p.drawText(point(x, y) + QPointF(0, fm.ascent()), QString::fromStdString(text));
    }

private:
    void prepare(QPainter& p) const
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_colour, 1.0));
        p.setBrush(Qt::NoBrush);
    }
    QPointF point(double x, double y) const { return {(x - m_left) * m_xScale, (y - m_top) * m_yScale}; }

    QImage& m_image;
    QColor m_colour = paletteColour(kWhite);
    double m_left = 0.0;
    double m_top = 0.0;
    double m_xScale = 1.0;
    double m_yScale = 1.0;
};

}  // namespace

Eclittica::Eclittica(WindowHost& host) : ChildWindow(host, QStringLiteral("Eclittica"), kHelpContext)
{
    setWindowTitle(QString::fromLatin1(kEclipticChartCaption));
    setFont(legendFont());
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));

    m_menus = new QMenuBar(this);
    m_menus->setObjectName(QStringLiteral("Eclittica_menus"));
    const auto add = [this](QMenu* menu, const char* name, const char* caption) {
        return addNamedEntry(m_menus, menu, name, caption, m_entries);
    };
    const auto sub = [this](const char* name, const char* caption) {
        QMenu* m = m_menus->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        // Submenus are recorded beside the plain entries, so entry() finds them and the shortcut
        // loop below covers them too.
        m_entries.insert(m->objectName(), m->menuAction());
        return m;
    };
    QMenu* file = sub("mnueclittfile", "&File");
    add(file, "mnueclittstampa", "&Stampa grafico");
    file->addSeparator();
    add(file, "mnueclittfine", "&Chiudi grafico");
    // The background choice is kept out of use: the chart is drawn white on black.
    QMenu* colour = sub("coloreclitticale", "&Colore");
    QAction* white = add(colour, "backbianco", "Sfondo &Bianco");
    QAction* black = add(colour, "backnero", "Sfondo &Nero");
    white->setCheckable(true);
    black->setCheckable(true);
    for (QAction* a : {colour->menuAction(), white, black}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    QAction* windows = add(nullptr, "finlista", "Fi&nestre");
    windows->setVisible(false);
    windows->setEnabled(false);
    add(nullptr, "mnueclittinfo", "&?");
    // Limits the entries' shortcuts to focus inside this window, so equal shortcuts in other
    // windows do not clash with them.
    for (QAction* a : m_entries) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    connect(entry(QStringLiteral("mnueclittstampa")), &QAction::triggered, this, &Eclittica::mnueclittstampa_Click);
    connect(entry(QStringLiteral("mnueclittfine")), &QAction::triggered, this, [this] { unload(); });
    connect(entry(QStringLiteral("mnueclittinfo")), &QAction::triggered, this, &Eclittica::mnueclittinfo_Click);
    connect(white, &QAction::triggered, this, &Eclittica::backbianco_Click);
    connect(black, &QAction::triggered, this, &Eclittica::backnero_Click);

    const double tpp = host.screenTwipsPerPixel();
    // The menu height must be known before the picture is placed: the picture's top, the design
    // height and the offset in paintEvent all depend on it.
    m_clientTop = m_menus->sizeHint().height();
    const double menuTwips = m_clientTop * tpp;
    PictEclittica = place(new QLabel(this), 0, menuTwips, kWidthTwips, kPictureHeightTwips);
    PictEclittica->setObjectName(QStringLiteral("PictEclittica"));
    PictEclittica->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_menus->setGeometry(0, 0, px(kWidthTwips), m_clientTop);

    const qreal ratio = devicePixelRatioF();
    // The surface leaves out the menu height, as its row 0 is drawn at m_clientTop. At 15 twips
    // per pixel it is 473 by 408 pixels and the chart 473 by 297.
    m_surface = blankImage(QSize(px(kWidthTwips), px(kHeightTwips)), ratio, Qt::white, tpp);
    m_chart = blankImage(QSize(px(kWidthTwips), px(kPictureHeightTwips)), ratio, Qt::black, tpp);
    PictEclittica->setPixmap(QPixmap::fromImage(m_chart));

    // The right button over the window or the chart pops the open windows up.
    auto* popup = new WindowListPopup(this, QStringLiteral("Fi&nestre"));
    popup->watch(PictEclittica);

    // At the top left of the program's area, at its design size whatever the screen.
    setDesign(kWidthTwips, kHeightTwips + menuTwips, 0, 0, false, Scaling::None);
}

// Truncates to whole pixels: at 15 twips per pixel the legend's 4460 twips become 297, the first
// row below a picture 297 pixels high.
int Eclittica::px(double twips) const { return static_cast<int>(twips / host().screenTwipsPerPixel()); }

void Eclittica::ShowEclipticChart(const EclipticChartLegend& legend)
{
    m_lines.clear();
    m_lines.push_back(legend.Title);
    m_lines.insert(m_lines.end(), legend.Lines.begin(), legend.Lines.end());
    // Wipes the previous title and legend, so the method can be called again for another chart.
    m_surface.fill(Qt::white);
    {
        QPainter p(&m_surface);
        p.setFont(legendFont());
        p.setPen(paletteColour(kBlack));
        const QFontMetricsF fm(legendFont(), &m_surface);
        double y = px(kLegendTopTwips);
        for (const std::string& line : m_lines) {
            p.drawText(QPointF(0, y + fm.ascent()), QString::fromStdString(line));
            y += fm.height();
        }
    }
    DrawEclipticChart(kBlack, kWhite);
    update();
}

void Eclittica::DrawEclipticChart(int background, int foreground)
{
    PictureSurface surface(m_chart);
    // The qualifier is needed: inside the class the bare name finds this two-argument method, not
    // the free function that draws the table.
    orvo::DrawEclipticChart(host().eclipse(), surface, background, foreground);
    // The label keeps a pixmap of its own, so a change to m_chart shows only after it is set
    // again.
    PictEclittica->setPixmap(QPixmap::fromImage(m_chart));
}

void Eclittica::mnueclittstampa_Click()
{
    PrinterService* service = host().services().printer;
    if (!service) return;
    // At the size of the window on the screen.
    service->printPicture(this, QSizeF(), [this](QPainter& p, const QRectF&) {
        // Printer dots per screen pixel: 600 dots per inch at 15 twips per pixel gives 600 * 15 /
        // 1440 = 6.25, the same as 600 / 96.
        const double scale = p.device()->logicalDpiX() * host().screenTwipsPerPixel() / 1440.0;
        p.scale(scale, scale);
        p.drawImage(0, 0, m_surface);
        // The chart goes over the blank upper part of the surface; the legend below it stays
        // visible.
        p.drawImage(0, 0, m_chart);
    });
}

void Eclittica::mnueclittinfo_Click()
{
    if (HelpService* help = host().services().help) help->showTopic(kHelpContext);
}

// The two background entries have no exclusive group, so each slot sets both marks itself.
// Checking its own entry again also undoes the toggle Qt makes when an entry already checked is
// chosen.
void Eclittica::backbianco_Click()
{
    entry(QStringLiteral("backbianco"))->setChecked(true);
    entry(QStringLiteral("backnero"))->setChecked(false);
    DrawEclipticChart(kWhite, kBlack);
}

void Eclittica::backnero_Click()
{
    entry(QStringLiteral("backnero"))->setChecked(true);
    entry(QStringLiteral("backbianco"))->setChecked(false);
    DrawEclipticChart(kBlack, kWhite);
}

void Eclittica::unloaded()
{
    EclipseState& state = host().eclipse();
    state.ChartShown = false;
    // The limits window may already be gone; then there is no command to enable.
    if (auto* limits = host().frameWidget()->findChild<Limiti*>()) limits->setChartEnabled(true);
}

void Eclittica::paintEvent(QPaintEvent* e)
{
    ChildWindow::paintEvent(e);
    // Painted after the base class and before the child widgets, so the picture label ends up on
    // top of the surface.
    QPainter(this).drawImage(0, m_clientTop, m_surface);
}

}  // namespace orvo
