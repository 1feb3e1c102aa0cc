/*
 * Lets the user explore the Moon square by square. A click on the whole Moon, a name in the lists
 * or a box in the picker sets m_currentSquare, and ShowZoomSquare loads that square and swaps the
 * controls. The pointer over the picture or a list line then picks a feature id, which describe
 * and craters turn into hatching, text, close-up and sound; the arrow box leads to another square.
 * m_square holds the open square's data. Clicks on the map and picture boxes carry no position:
 * they use what the last move handler stored.
 */
#include "atlas/F_Zoom.hpp"

#include <cmath>
#include <functional>

#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "atlas/atlas_text.hpp"
#include "atlas/square_hot_spots.hpp"
#include "atlas/zoom_navigation.hpp"
#include "frame/WindowHost.hpp"
#include "platform/DevicePicture.hpp"
#include "platform/Pictures.hpp"
#include "platform/files.hpp"

namespace orvo {

namespace {

constexpr int kHelpContext = 2100;

// Design size of the window, twips: wide enough for the square list and
// high enough for the arrow box and the exit button to lie whole inside it.
constexpr double kWindowWidthTwips = 8895;
constexpr double kWindowHeightTwips = 6012;
constexpr double kComboHeightTwips = 300;

// The square picker, under the mare list (its bottom at 1920 + 300 twips)
// and over the exit button (its top at 4320 twips): the two lists and their
// titles stay in view and can be chosen from while the picker is shown. The
// small Moon keeps its 1812 twips under a title just high enough for it.
constexpr double kPickerFrameTopTwips = 2256;
// The frame ends at 2256 + 2040 = 4296, 24 twips above the exit button. Inside it the small Moon
// ends at 200 + 1812 = 2012, within the 2040.
constexpr double kPickerFrameHeightTwips = 2040;
constexpr double kPickerTopTwips = 200;

const QColor kCraterColour(255, 0, 0);
const QColor kMareColour(255, 255, 0);
const QColor kPickerColour(255, 0, 0);
// Opacity of the hatching over a described feature, 0..255.
constexpr int kHatchAlpha = 128;

// Side of the custom pointer, pixels.
constexpr int kPointerSide = 32;
constexpr double kDrawingDotsPerInch = 96.0;

// A list of the atlas: keys typed on it (letters, arrows) choose a name
// without opening its square; Enter opens the square of the name chosen, as
// a choice in the open list does.
class AtlasList final : public QComboBox {
public:
    AtlasList(QWidget* parent, std::function<void(int)> open) : QComboBox(parent), m_open(std::move(open))
    {
        // activated comes both from a pick in the open list and from keys that change the name;
        // m_typing tells them apart, so only the pick opens a square.
        connect(this, &QComboBox::activated, this, [this](int k) {
            if (!m_typing) m_open(k);
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // The Enter of the numeric keypad carries KeypadModifier, which is masked out so that both
        // Enter keys work. With Shift, Ctrl or Alt the key goes on to the ordinary handling.
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            m_open(currentIndex());
            return;
        }
        // The base class emits activated from inside its key handler, so the flag needs to be up
        // only for the length of this call.
        m_typing = true;
        QComboBox::keyPressEvent(event);
        m_typing = false;
    }

private:
    std::function<void(int)> m_open;
    bool m_typing = false;
};

QString atlasText(const std::string& bytes)
{
    // Bytes that do not convert are shown as Latin-1, which has a character for each of them; the
    // length is passed, so a zero byte does not cut the text.
    if (const auto utf8 = Windows1252ToUtf8(bytes)) return QString::fromStdString(*utf8);
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The atlas pointer: a sighting ring with a cross, white on a dark outline,
// its hot spot at the centre.
QCursor zoomPointer()
{
    QPixmap picture(kPointerSide, kPointerSide);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kPointerSide / 2.0, kPointerSide / 2.0);
    // The wide black pass must come first: the white one, 1.2 wide over 3.0, then leaves a dark
    // edge of 0.9 on each side, visible on bright and dark ground alike.
    for (const auto& [colour, width] : {std::pair{QColor(0, 0, 0), 3.0}, std::pair{QColor(255, 255, 255), 1.2}}) {
        p.setPen(QPen(colour, width));
        p.drawEllipse(c, 9.0, 9.0);
        // Each arm stops 4 pixels short of the centre at 16 (12 and 20), so the point aimed at
        // stays uncovered.
        p.drawLine(QPointF(c.x(), 2), QPointF(c.x(), 12));
        p.drawLine(QPointF(c.x(), 20), QPointF(c.x(), 30));
        p.drawLine(QPointF(2, c.y()), QPointF(12, c.y()));
        p.drawLine(QPointF(20, c.y()), QPointF(30, c.y()));
    }
    // The painter has to release the pixmap before the cursor is made from it.
    p.end();
    return QCursor(picture, kPointerSide / 2, kPointerSide / 2);
}

// A bordered label or frame of the window's grey, on the black window.
template <class W>
W* opaque(W* w)
{
    w->setAutoFillBackground(true);
    return w;
}

// The square picture as the hatching's canvas. The hatch lines are half
// transparent, so that the described feature shows through them; where
// rectangles overlap a line is drawn once, not darker.
class OverlayPainter final : public HatchPainter {
public:
    OverlayPainter(QImage& overlay, QColor colour) : m_painter(&overlay)
    {
        colour.setAlpha(kHatchAlpha);
        // Source mode replaces the pixel with the pen's colour and alpha instead of blending, so a
        // second pass over the same line leaves the alpha at 128.
        m_painter.setCompositionMode(QPainter::CompositionMode_Source);
        m_painter.setPen(QPen(colour, 1));
    }
    void line(float x1, float y1, float x2, float y2) override
    {
        m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }

private:
    QPainter m_painter;
};

}  // namespace

// A picture box: a sunken border, a picture drawn from the top-left corner
// of its drawing area and cut at the edges, and a drawing over it. Pointer
// positions are in pixels of the drawing area.
class PictureBox final : public QFrame {
public:
    explicit PictureBox(QWidget* parent) : QFrame(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        setMouseTracking(true);
    }

    void setPicture(const QImage& picture)
    {
        m_picture = picture;
        // Hatching belongs to the picture it was drawn on, so a new picture drops it. Callers must
        // therefore set the picture first and draw afterwards.
        clearDrawing();
    }
    const QImage& picture() const { return m_picture; }

    // Erases everything drawn; the picture stays.
    void clearDrawing()
    {
        m_drawing = QImage();
        update();
    }
    // The drawing, transparent where nothing is drawn, at the drawing area's
    // size and the screen's pixel density.
    QImage& drawing()
    {
        const qreal ratio = devicePixelRatioF();
        // A new, empty canvas is made on first use and whenever the box's size or the screen's
        // density has changed; what was drawn before is then lost.
        if (m_drawing.isNull() || logicalSize(m_drawing) != contentsRect().size() ||
            m_drawing.devicePixelRatio() != ratio) {
            m_drawing = devicePicture(contentsRect().size(), ratio, kDrawingDotsPerInch,
                                      QImage::Format_ARGB32_Premultiplied);
            m_drawing.fill(Qt::transparent);
        }
        // update only queues a repaint, so the caller can still draw on the returned image before
        // it is shown.
        update();
        return m_drawing;
    }
    // The drawing area as shown, in the window's pixels.
    QImage shown() const
    {
        // The result is in logical pixels, so a denser drawing is scaled down when it is painted
        // in.
        QImage out(contentsRect().size(), QImage::Format_RGB32);
        out.fill(Qt::black);
        QPainter p(&out);
        p.drawImage(0, 0, m_picture);
        if (!m_drawing.isNull()) p.drawImage(0, 0, m_drawing);
        return out;
    }

    // Both callbacks are optional. onClick gets no position, so its receiver relies on the last
    // onMove.
    std::function<void(QPointF)> onMove;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before QFrame::paintEvent opens its own: a widget
            // can have only one active painter at a time.
            QPainter p(this);
            const QRect area = contentsRect();
            p.setClipRect(area);
            p.fillRect(area, Qt::black);
            // The stored picture is scaled smoothly to the screen's density.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(area.topLeft(), m_picture);
            if (!m_drawing.isNull()) p.drawImage(area.topLeft(), m_drawing);
        }
        QFrame::paintEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Event positions count from the widget's outer corner. With the border of 2 pixels, a
        // pointer at (2, 2) is reported as (0, 0) of the picture.
        if (onMove) onMove(event->position() - QPointF(contentsRect().topLeft()));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        m_pressed = true;
        // The press reports its position too, so a click that no move came before still acts on
        // the right place.
        if (onMove) onMove(event->position() - QPointF(contentsRect().topLeft()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A click needs press and release of the left button with the release inside the box;
        // dragging out before letting go cancels it.
        if (event->button() != Qt::LeftButton || !m_pressed) return;
        m_pressed = false;
        if (rect().contains(event->position().toPoint()) && onClick) onClick();
    }

private:
    QImage m_picture;
    QImage m_drawing;
    bool m_pressed = false;
};

F_Zoom::F_Zoom(WindowHost& host) : ChildWindow(host, QStringLiteral("F_Zoom"), kHelpContext)
{
    setWindowTitle(QStringLiteral("Zoom sulla Luna"));
    setDesign(kWindowWidthTwips, kWindowHeightTwips, 0, 0, false);
    setMouseTracking(true);
    m_pointer = zoomPointer();
    setCursor(m_pointer);
    m_wholeMoon = QImage(QStringLiteral(":/atlas/luna_intera.png"));

    // The panel first, so that the arrow box and the exit button lie over it.
    Label1 = opaque(place(new QLabel(this), 5880, 4800, 3015, 1212));
    Label1->setObjectName(QStringLiteral("Label1"));

    auto label = [&](QWidget* parent, const char* name, const QString& text, double left, double top, double width,
                     double height) {
        auto* l = opaque(place(new QLabel(text, parent), left, top, width, height));
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        return l;
    };
    auto button = [&](QWidget* parent, const char* name, const QString& text, double left, double top, double width,
                      double height) {
        auto* b = place(new QPushButton(text, parent), left, top, width, height);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    auto combo = [&](const char* name, double top, int index) {
        // Both lists share one handler; the captured index tells it which was used, 0 for craters
        // and 1 for maria and mountains.
        auto* c = place(new AtlasList(this, [this, index](int k) { Crateri_Click(index, k); }), 6120, top, 2412,
                        kComboHeightTwips);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };

    Crater = label(this, "Crater", QStringLiteral("Crateri lunari"), 6120, 720, 2412, 252);
    Crateri0 = combo("Crateri(0)", 1080, 0);
    Sea = label(this, "Sea", QStringLiteral("Mari e monti lunari"), 6120, 1560, 2412, 252);
    Crateri1 = combo("Crateri(1)", 1920, 1);
    Esci = button(this, "Esci", QStringLiteral("&Esci"), 6720, 4320, 972, 492);

    Framecerchio = opaque(place(new QGroupBox(QStringLiteral("Scegli il quadro"), this), 6000, kPickerFrameTopTwips,
                                2532, kPickerFrameHeightTwips));
    Framecerchio->setObjectName(QStringLiteral("Framecerchio"));
    Cerchio = place(new PictureBox(Framecerchio), 360, kPickerTopTwips, 1812, 1812);
    Cerchio->setObjectName(QStringLiteral("Cerchio"));

    Subelenco = label(this, "Subelenco",
                      QStringLiteral("Elenco dei mari, dei monti e dei crateri presenti nell'ingrandimento"), 5880, 0,
                      3012, 540);
    Subelenco->setWordWrap(true);
    Subtesto = place(new QListWidget(this), 5880, 540, 3015, 4110);
    Subtesto->setObjectName(QStringLiteral("Subtesto"));
    Subtesto->setFont(QFont(QStringLiteral("Small Fonts"), 6));
    Subtesto->setMouseTracking(true);
    Subtesto->viewport()->setMouseTracking(true);
    // Mouse events over the rows reach the list's viewport, not the list itself, so the filter has
    // to sit there.
    Subtesto->viewport()->installEventFilter(this);

    FrameTesto = opaque(place(new QGroupBox(this), 5880, 0, 3012, 5400));
    FrameTesto->setObjectName(QStringLiteral("FrameTesto"));
    Labeltesto = place(new QLabel(FrameTesto), 120, 360, 2772, 252);
    Labeltesto->setObjectName(QStringLiteral("Labeltesto"));
    Labeltesto->setAlignment(Qt::AlignCenter);
    Testo = place(new QPlainTextEdit(FrameTesto), 120, 720, 2772, 3852);
    Testo->setObjectName(QStringLiteral("Testo"));
    Testo->setReadOnly(true);
    Testo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Testo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Ok = button(FrameTesto, "Ok", QStringLiteral("&Ok"), 120, 4800, 852, 372);
    Craterezoom = button(FrameTesto, "Craterezoom", QStringLiteral("&Cratere"), 1080, 4800, 852, 372);
    Audio = button(FrameTesto, "Audio", QStringLiteral("&Audio"), 2040, 4800, 852, 372);

    Picture1 = place(new PictureBox(this), 5880, 5400, 612, 612);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Escizoom = button(this, "Escizoom", QStringLiteral("Esci dalla &Zoomata"), 6480, 5400, 2412, 612);

    // The square picture last, over the window's surface.
    Quadro = place(new PictureBox(this), 0, 0, 5880, 6000);
    Quadro->setObjectName(QStringLiteral("Quadro"));
    Picturecratere = place(new QLabel(Quadro), 240, 2760, 2976, 2976);
    Picturecratere->setObjectName(QStringLiteral("Picturecratere"));
    Picturecratere->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picturecratere->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picturecratere->setLineWidth(2);

    // The ordinary arrow over every control but the square picture.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != Quadro) w->setCursor(Qt::ArrowCursor);
    Quadro->setCursor(m_pointer);

    Quadro->hide();
    Picturecratere->hide();
    Framecerchio->hide();
    Subelenco->hide();
    Subelenco->setEnabled(false);
    Subtesto->hide();
    Subtesto->setEnabled(false);
    FrameTesto->hide();
    Label1->hide();
    Picture1->hide();
    Escizoom->hide();
    Escizoom->setEnabled(false);

    Quadro->onMove = [this](QPointF p) { Quadro_MouseMove(p); };
    Quadro->onClick = [this] { Quadro_Click(); };
    Cerchio->onMove = [this](QPointF p) { Cerchio_MouseMove(p); };
    Cerchio->onClick = [this] { Cerchio_Click(); };
    Picture1->onMove = [this](QPointF p) { Picture1_MouseMove(p); };
    Picture1->onClick = [this] { picture1_Click(); };
    // Keys and clicks that change the line arrive by this signal; itemClicked adds the click on a
    // line already selected, which changes nothing. When both fire, craters ignores the second
    // because the description is already open.
    connect(Subtesto, &QListWidget::itemSelectionChanged, this, [this] { Subtesto_Click(); });
    connect(Subtesto, &QListWidget::itemClicked, this, [this] { Subtesto_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Audio, &QPushButton::clicked, this, [this] { Audio_Click(); });
    connect(Craterezoom, &QPushButton::clicked, this, [this] { Craterezoom_Click(); });
    connect(Escizoom, &QPushButton::clicked, this, [this] { Escizoom_Click(); });
    exitOn(Esci);

    // The picker's Moon fills the box's outer size from the drawing area's
    // corner, so that its grid lies at the fractions the boxes are drawn at.
    m_pickerMoon = QImage(QStringLiteral(":/atlas/scegli_quadro.png"));
    loadIndexes();
    if (const auto& make = host.services().makeWavePlayer) m_player = make(this);
    // Crateri_Click returns at once while this flag is set, so it is cleared last, with lists and
    // player ready.
    m_atlasLoading = false;
}

F_Zoom::~F_Zoom() { closeSound(); }

void F_Zoom::loadIndexes()
{
    // If the indexes cannot be loaded the lists stay empty, but the window opens and squares can
    // still be chosen by clicking on the Moon.
    const auto folder = host().dataFolder();
    if (!folder) {
        report(Error{host().dataPath().toStdString(), 0, "cartella dei dati non trovata"});
        return;
    }
    auto indexes = LoadZoomIndexes(*folder);
    if (!indexes) {
        report(indexes.error());
        return;
    }
    m_indexes = std::move(indexes).value();
    // Names are added in index order and not sorted: Crateri_Click uses the position in the list
    // as the index into the same vector.
    for (const ZoomNameEntry& e : m_indexes.CraterIndex) Crateri0->addItem(atlasText(e.Name));
    for (const ZoomNameEntry& e : m_indexes.MareIndex) Crateri1->addItem(atlasText(e.Name));
    Crateri0->setCurrentIndex(0);
    Crateri1->setCurrentIndex(0);
}

void F_Zoom::report(const Error& error)
{
    host().services().messages->error(
        this, QStringLiteral("Dati dell'atlante non leggibili (%1).").arg(QString::fromStdString(error.message())));
}

QImage F_Zoom::squareDrawing() const { return Quadro->shown(); }

QImage F_Zoom::pickerDrawing() const { return Cerchio->shown(); }

void F_Zoom::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, m_wholeMoon);
}

void F_Zoom::mouseMoveEvent(QMouseEvent* event)
{
    // Qt hands the parent those mouse events a child ignores, so a click on a label would
    // otherwise count as a click on the Moon behind it.
    if (!childAt(event->position().toPoint())) Form_MouseMove(event->position());
}

void F_Zoom::mousePressEvent(QMouseEvent* event)
{
    // Stores the position for the Form_Click that follows on release.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) Form_MouseMove(event->position());
}

void F_Zoom::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) Form_Click();
}

void F_Zoom::unloaded()
{
    closeSound();
    m_square.reset();
}

void F_Zoom::closeSound()
{
    if (m_player) m_player->stop();
}

void F_Zoom::Form_MouseMove(QPointF pixels)
{
    // The pointer is kept in the map's units, not pixels, because WholeMoonSquare and the column
    // bounds are compared in them. Picture1_MouseMove writes the same two fields, measured from
    // the arrow box.
    m_pointerX = static_cast<int>(std::lround(kUnitsPerPixel * pixels.x()));
    m_pointerY = static_cast<int>(std::lround(kUnitsPerPixel * pixels.y()));
    const Qt::CursorShape shape =
        m_pointerX < kWholeMoonColumnBounds.back() ? Qt::BitmapCursor : Qt::ArrowCursor;
    // The shape is compared first, so the cursor is set only when crossing the Moon's right edge
    // and not at each move.
    if (cursor().shape() != shape) setCursor(shape == Qt::BitmapCursor ? m_pointer : QCursor(Qt::ArrowCursor));
}

void F_Zoom::Form_Click()
{
    // isVisibleTo looks at the box's own state within the window, so the test also holds while the
    // window is not on screen.
    if (Quadro->isVisibleTo(this)) return;
    const int square = WholeMoonSquare(m_pointerX, m_pointerY);
    // Zero means that the point lies in no square; the current one is then kept.
    if (square == 0) return;
    m_currentSquare = square;
    ShowZoomSquare();
}

void F_Zoom::Crateri_Click(int index, int position)
{
    if (m_atlasLoading || position < 0) return;
    m_chosenList = index;
    if (index == 0) {
        if (position >= static_cast<int>(m_indexes.CraterIndex.size())) return;
        // A crater opens its first square directly; only entries of the other list can lead to the
        // picker.
        m_currentSquare = FirstSquare(m_indexes.CraterIndex[static_cast<std::size_t>(position)]);
        ShowChosenSquare();
        return;
    }
    if (position >= static_cast<int>(m_indexes.MareIndex.size())) return;
    // Cerchio_Click needs the entry to know which squares were offered, so it is stored before the
    // picker can be shown.
    m_chosenEntry = position;
    const ZoomNameEntry& m = m_indexes.MareIndex[static_cast<std::size_t>(position)];
    if (m.SquareCount <= 1) {
        m_currentSquare = FirstSquare(m);
        ShowChosenSquare();
        return;
    }
    Framecerchio->show();
    drawPicker(m);
}

void F_Zoom::drawPicker(const ZoomNameEntry& feature)
{
    // The boxes are fractions of the outer width and height, border included, and
    // Cerchio_MouseMove divides by the same sizes. Changing one without the other would shift
    // clicks away from the boxes: on a box 120 pixels wide, 0.25 is drawn at 30, and a pointer at
    // 30 gives 0.25 back.
    const double w = Cerchio->width();
    const double h = Cerchio->height();
    // The picture comes before drawing(), since setPicture erases the drawing.
    Cerchio->setPicture(m_pickerMoon.scaled(Cerchio->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QPainter p(&Cerchio->drawing());
    p.setPen(QPen(kPickerColour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(w / 2, h / 2), kPickerDiscRadius * h / 2, kPickerDiscRadius * h / 2);
    // Bounded by the array's limit as well as by the stored count, so an excessive count cannot
    // read past the squares.
    for (int s = 0; s < feature.SquareCount && s < kMaxFeatureSquares; ++s) {
        const PickerRect box = PickerSquareBox(feature.Squares[static_cast<std::size_t>(s)]);
        p.drawRect(QRectF(box.left * w, box.top * h, box.width * w, box.height * h));
    }
}

void F_Zoom::Cerchio_MouseMove(QPointF pixels)
{
    m_pickerU = pixels.x() / Cerchio->width();
    m_pickerV = pixels.y() / Cerchio->height();
}

void F_Zoom::Cerchio_Click()
{
    if (m_chosenEntry < 0 || m_chosenEntry >= static_cast<int>(m_indexes.MareIndex.size())) return;
    m_currentSquare =
        PickerChoice(m_pickerU, m_pickerV, m_indexes.MareIndex[static_cast<std::size_t>(m_chosenEntry)]);
    ShowChosenSquare();
}

void F_Zoom::ShowChosenSquare()
{
    // Reached with a number from the indexes or from the picker. One outside 1..kZoomSquareCount
    // opens nothing and leaves the picker, if shown, open for another try.
    if (m_currentSquare >= 1 && m_currentSquare <= kZoomSquareCount) {
        ShowZoomSquare();
        return;
    }
    Quadro->hide();
    Label1->hide();
}

void F_Zoom::ShowZoomSquare()
{
    const int z = m_currentSquare;
    const auto folder = host().dataFolder();
    if (!folder) {
        report(Error{host().dataPath().toStdString(), 0, "cartella dei dati non trovata"});
        return;
    }
    // The square is read whole before anything changes: a damaged square
    // leaves the view as it was.
    const std::filesystem::path picturePath = findNoCase(findNoCase(*folder, kZoomFolder), SquarePictureName(z));
    const auto picture = readPicture(picturePath);
    if (!picture) {
        report(picture.error());
        return;
    }
    auto square = popola(*folder, z);
    if (!square) {
        report(square.error());
        return;
    }
    // Replaced only now that picture and features have both been read. The feature id is reset
    // because ids of the former square mean nothing in the new one.
    m_square = std::move(square).value();
    m_currentFeature = 0;

    Quadro->setPicture(*picture);
    Quadro->show();
    Label1->show();
    Escizoom->setEnabled(true);
    Subtesto->setEnabled(true);
    Subelenco->setEnabled(true);
    Esci->setEnabled(false);
    Escizoom->show();

    // Clearing a list with a selected line emits a selection change; the flag keeps Subtesto_Click
    // from taking it for a choice by the user.
    m_selectingFromPointer = true;
    Subtesto->clear();
    // The row order matters: SquareListLine and FeatureIdOfListLine convert between row and
    // feature id on the strength of it.
    for (const std::string& line : m_square->ListLines()) Subtesto->addItem(atlasText(line));
    m_selectingFromPointer = false;

    Framecerchio->hide();
    Subtesto->show();
    Subelenco->show();
    Subtesto->raise();
    Subelenco->raise();
    Esci->hide();
    Crateri0->hide();
    Crateri1->hide();

    m_arrowPicture = QString::fromLatin1(ArrowPictureName(z));
    // A null picture only leaves the box black. The arrows keep working, since picture1_Click goes
    // by position and square number.
    Picture1->setPicture(readPictureOrNull(findNoCase(host().services().files.programDir(), ArrowPictureName(z))));
    Picture1->show();
}

void F_Zoom::Picture1_MouseMove(QPointF pixels)
{
    m_pointerX = static_cast<int>(std::lround(kUnitsPerPixel * pixels.x()));
    m_pointerY = static_cast<int>(std::lround(kUnitsPerPixel * pixels.y()));
}

void F_Zoom::picture1_Click()
{
    // While a description is open the arrows are off, so the square it belongs to cannot change
    // underneath it.
    if (FrameTesto->isVisibleTo(this)) return;
    const int target = ArrowTarget(m_currentSquare, m_pointerX, m_pointerY);
    if (target == 0) return;
    // ShowZoomSquare takes its square from m_currentSquare, so the target is set before the call
    // and the old number is kept for going back on failure.
    const int from = m_currentSquare;
    m_currentSquare = target;
    ShowZoomSquare();
    // A square that cannot be read leaves the old one in view.
    if (!m_square || m_square->Square != target) m_currentSquare = from;
}

void F_Zoom::Quadro_MouseMove(QPointF pixels)
{
    if (!m_square) return;
    // Selecting the row below emits a selection change, which without the flag would open the
    // description on mere hovering.
    m_selectingFromPointer = true;
    // Kept for Quadro_Click, which describes whatever feature was last under the pointer; 0 when
    // there is none.
    m_currentFeature = FindHotSpot(m_square->HitIndex, pixels.x(), pixels.y());
    const int line = SquareListLine(m_currentFeature, m_square->SquareCraterCount());
    if (line < 0) {
        Subtesto->clearSelection();
        Subtesto->setCurrentRow(-1);
    } else {
        Subtesto->setCurrentRow(line);
    }
    m_selectingFromPointer = false;
}

void F_Zoom::Quadro_Click() { describe(m_currentFeature); }

bool F_Zoom::eventFilter(QObject* watched, QEvent* event)
{
    // The move is only observed; the event still goes on to the list.
    if (watched == Subtesto->viewport() && event->type() == QEvent::MouseMove) Subtesto_MouseMove();
    return ChildWindow::eventFilter(watched, event);
}

void F_Zoom::Subtesto_MouseMove()
{
    // Drops the line that hovering over the picture had selected, so that a click on that same
    // line counts as a new selection. With nothing selected there is nothing to do, and this runs
    // at each move.
    if (Subtesto->currentRow() < 0 && Subtesto->selectedItems().isEmpty()) return;
    Subtesto->clearSelection();
    Subtesto->setCurrentRow(-1);
}

void F_Zoom::Subtesto_Click()
{
    if (m_selectingFromPointer || !m_square) return;
    const QList<QListWidgetItem*> selected = Subtesto->selectedItems();
    // Clearing the selection also ends up here, with line -1; describe ignores ids of 0 or less.
    const int line = selected.isEmpty() ? -1 : Subtesto->row(selected.front());
    const int id = FeatureIdOfListLine(line, m_square->SquareCraterCount());
    m_currentFeature = id;
    describe(id);
}

void F_Zoom::describe(int featureId)
{
    if (featureId <= 0 || !m_square) return;
    // Ids below kFirstMareId are craters, hatched in red; those from it upwards are hatched in
    // yellow.
    craters(featureId, featureId < kFirstMareId ? kCraterColour : kMareColour);
}

void F_Zoom::craters(int featureId, const QColor& colour)
{
    // One description at a time: until Ok_Click hides the frame, further clicks are ignored and no
    // second hatching is added.
    if (FrameTesto->isVisibleTo(this)) return;
    const SquareFeature* feature = FeatureById(*m_square, featureId);
    if (!feature) return;
    {
        // The block ends the painter on the drawing before anything else happens to that image.
        OverlayPainter painter(Quadro->drawing(), colour);
        HighlightFeature(m_square->HitIndex, featureId, painter);
    }
    Labeltesto->setText(atlasText(TrimBlanks(feature->Name)));
    const auto folder = host().dataFolder();
    // Empty when there is no folder or no path for the name; Audio_Click then does nothing.
    m_featureWaveFile = folder ? FeatureWavePath(*folder, feature->Name) : std::nullopt;

    // The close-up, when its picture loads, is offered by "&Cratere".
    Craterezoom->hide();
    // The former feature's close-up is removed first, so that it cannot appear under the new name
    // if this one has none.
    Picturecratere->hide();
    Picturecratere->setPixmap(QPixmap());
    if (const auto closeUp = folder ? FeatureCloseUpPath(*folder, feature->Name) : std::nullopt) {
        if (const auto picture = readPicture(*closeUp)) {
            Picturecratere->setPixmap(screenPixmap(*picture, Picturecratere->devicePixelRatioF()));
            // The button appears only once the picture has really loaded, so Craterezoom_Click has
            // just to show it.
            Craterezoom->show();
        }
    }

    const auto text = DescribeFeature(*m_square, featureId);
    if (text) {
        Testo->setPlainText(atlasText(*text));
    } else {
        // On failure the frame opens all the same, with an empty text instead of the former
        // feature's, and Ok closes it as usual.
        Testo->clear();
        report(text.error());
    }
    Subtesto->hide();
    FrameTesto->show();
    FrameTesto->raise();
}

void F_Zoom::Craterezoom_Click()
{
    Picturecratere->show();
    // Raised above the other children of the square picture; the close-up lies inside Quadro and
    // therefore also disappears with it.
    Picturecratere->raise();
    Craterezoom->hide();
}

void F_Zoom::Audio_Click()
{
    if (m_player && m_featureWaveFile) m_player->play(QString::fromStdString(m_featureWaveFile->string()));
}

void F_Zoom::Ok_Click()
{
    // Undoes what craters did: sound, text, hatching and close-up go, while the square and its
    // list remain for the next choice.
    closeSound();
    FrameTesto->hide();
    Subtesto->show();
    Quadro->clearDrawing();
    Picturecratere->hide();
    Craterezoom->hide();
}

void F_Zoom::Escizoom_Click()
{
    // The reverse of ShowZoomSquare, which also closes an open description. The hatching needs no
    // clearing here, since the next setPicture drops it.
    closeSound();
    Quadro->hide();
    Label1->hide();
    Picture1->hide();
    Escizoom->setEnabled(false);
    Escizoom->hide();
    Subtesto->setEnabled(false);
    Subtesto->hide();
    Subelenco->setEnabled(false);
    Subelenco->hide();
    Esci->setEnabled(true);
    Esci->show();
    Crateri0->show();
    Crateri1->show();
    FrameTesto->hide();
    Framecerchio->hide();
    Craterezoom->hide();
    Picturecratere->hide();
    // With no square held, Quadro_MouseMove, Subtesto_Click and describe return at once, so a late
    // event from a hidden control has no effect.
    m_square.reset();
    // Back on the whole Moon, the keys go to the list chosen from last.
    (m_chosenList == 0 ? Crateri0 : Crateri1)->setFocus(Qt::OtherFocusReason);
}

}  // namespace orvo
