/*
 * Builds the terminator window and answers its Ok button with a picture of the Moon for the typed
 * instant. A press clears the old drawing, reads and judges the six boxes, computes the view,
 * loads the picture for its rotation and paints the terminator on a copy. Two images carry the
 * state: m_loaded keeps the picture undrawn, m_shown is what the label displays. A step that fails
 * gives its message and ends the run there, so nothing is drawn from a rejected instant or a
 * missing picture.
 */
#include "selenography/F_terminatore.hpp"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "ephemeris/MoonWindow.hpp"
#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/Pictures.hpp"
#include "selenography/colongitude.hpp"
#include "selenography/terminator.hpp"

namespace orvo {

namespace {

// Place of the picture box, twips (not scaled); it takes the size of its
// picture.
constexpr double kPictureLeftTwips = 240;
constexpr double kPictureTopTwips = 240;

// The picture box as the terminator drawing's canvas: user units of the
// scale mapped onto the image's pixels.
class PictureCanvas final : public TerminatorCanvas {
public:
    // The painter is opened on the caller's image and stays active until the canvas is destroyed,
    // so the image must outlive the canvas.
    PictureCanvas(QImage& image, const PictureScale& scale) : m_painter(&image), m_scale(scale), m_size(image.size())
    {
        m_pen.setCapStyle(Qt::RoundCap);
    }
    void setLineWidth(int pixels) override
    {
        // QPainter keeps its own copy of the pen, so a change to m_pen has no effect until the pen
        // is set again; setColour does the same.
        m_pen.setWidth(pixels);
        m_painter.setPen(m_pen);
    }
    void setColour(std::uint32_t rgb) override
    {
        // This form of fromRgb ignores the top byte and gives an opaque colour, so a plain
        // 0xRRGGBB value paints fully.
        m_pen.setColor(QColor::fromRgb(static_cast<QRgb>(rgb)));
        m_painter.setPen(m_pen);
    }
    void point(double x, double y) override { m_painter.drawPoint(map(x, y)); }
    // The stroke kind is ignored: a line takes whatever width and colour were set last.
    void line(double x1, double y1, double x2, double y2, Stroke) override
    {
        m_painter.drawLine(map(x1, y1), map(x2, y2));
    }

private:
    QPointF map(double x, double y) const
    {
        // Linear map that puts (x1, y1) at the image's top left corner and (x2, y2) at its bottom
        // right. With x from -1 to 1 on an image 200 pixels wide, x = 0 gives (0 + 1) / 2 * 200 =
        // 100. The two ends of an axis must differ, or the division fails; y1 greater than y2
        // makes y grow upwards.
        return {(x - m_scale.x1) / (m_scale.x2 - m_scale.x1) * m_size.width(),
                (y - m_scale.y1) / (m_scale.y2 - m_scale.y1) * m_size.height()};
    }
    QPainter m_painter;
    QPen m_pen;
    PictureScale m_scale;
    QSize m_size;
};

// The hourglass while the window computes and draws.
struct BusyCursor {
    // Override cursors form a stack, so each set needs exactly one restore. The destructor gives
    // it on every way out of the scope, and copying is barred because a copy would restore twice.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

// Builds the controls first, then wires them, then opens the calculator: wireInstant stores the
// box pointers that openCalculator fills, so the two calls can't change places. Qt parents own the
// widgets, so nothing is deleted here.
F_terminatore::F_terminatore(WindowHost& host) : SelenographicWindow(host, kTerminatorFrame)
{
    // The picture keeps its place and takes the size of its picture.
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    const double tpp = host.screenTwipsPerPixel();
    // Set by hand instead of through place, at whole pixels with the fraction cut: at 15 twips per
    // pixel, 240 becomes 16.
    Picture1->move(static_cast<int>(kPictureLeftTwips / tpp), static_cast<int>(kPictureTopTwips / tpp));

    auto* frame2 = place(new QGroupBox(this), 5880, 840, 1812, 2292);
    frame2->setObjectName(QStringLiteral("Frame2"));
    // Child widgets inherit the window's palette, whose background is the system's text colour.
    // The frame goes back to the application's own colours, or its labels would be text colour on
    // text colour.
    QPalette face = frame2->palette();
    face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    face.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    frame2->setPalette(face);
    // Without this a child widget lets its parent's background show through, and the colours just
    // set would not fill the frame.
    frame2->setAutoFillBackground(true);
    // Positions count from the corner of frame2, which is the parent of the labels and boxes made
    // by these two helpers.
    auto label = [&](const char* name, const QString& text, double left, double top, double width, bool bordered) {
        auto* l = place(new QLabel(text, frame2), left, top, width, 252);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        if (bordered) l->setFrameStyle(QFrame::Box | QFrame::Plain);
        return l;
    };
    auto box = [&](const char* name, double left, double top, double width) {
        auto* b = place(new QLineEdit(frame2), left, top, width, 288);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    label("Label2", QStringLiteral("Data"), 240, 360, 1452, true);
    Gio22 = box("Gio22", 360, 720, 252);
    Mes22 = box("Mes22", 720, 720, 252);
    Ann22 = box("Ann22", 1080, 720, 492);
    // The colons stand in the gaps between the boxes.
    label("Label5", QStringLiteral(":"), 612, 720, 108, false);
    label("Label4", QStringLiteral(":"), 972, 720, 108, false);
    // Radio buttons with the same parent exclude each other, so no button group is needed. AC must
    // go first in the pair given to wireInstant, since beforeChrist looks at element 0.
    auto* ac0 = place(new QRadioButton(QStringLiteral("AC"), frame2), 240, 1200, 612, 252);
    ac0->setObjectName(QStringLiteral("AC(0)"));
    auto* ac1 = place(new QRadioButton(QStringLiteral("DC"), frame2), 1080, 1200, 612, 252);
    ac1->setObjectName(QStringLiteral("AC(1)"));
    ac1->setChecked(true);
    label("Label3", QStringLiteral("Ora"), 240, 1560, 1452, true);
    Ore22 = box("Ore22", 360, 1920, 252);
    Min22 = box("Min22", 720, 1920, 252);
    Sec22 = box("Sec22", 1080, 1920, 252);
    label("Label7", QStringLiteral(":"), 612, 1920, 108, false);
    label("Label6", QStringLiteral(":"), 972, 1920, 108, false);
    ok = place(new QPushButton(QStringLiteral("&Ok"), this), 5880, 3960, 732, 372);
    ok->setObjectName(QStringLiteral("ok"));
    Esci = place(new QPushButton(QStringLiteral("&Esci"), this), 6960, 3960, 732, 372);
    Esci->setObjectName(QStringLiteral("Esci"));

    // The boxes must stand in the order of InstantBox, because the base class finds a box by using
    // its role as the index.
    wireInstant({Gio22, Mes22, Ann22, Ore22, Min22, Sec22}, {ac0, ac1}, ok, Esci);
    openCalculator();
    // The unturned Moon until the first computation; nothing when it cannot be read.
    if (host.dataFolder()) {
        const QImage first = readPictureOrNull(terminatorPicturePath(*host.dataFolder(), 0.0));
        if (!first.isNull()) {
            // QPainter can't draw on palette-indexed images, so whatever format the file had is
            // brought to 32-bit colour before it is kept.
            m_loaded = first.convertToFormat(QImage::Format_RGB32);
            showPicture(m_loaded);
        }
    }
}

// The bare picture is shown before the entries are judged, so a rejected instant leaves the window
// without the old terminator instead of with one that no longer matches the boxes.
void F_terminatore::Ok_Click()
{
    // The drawing is cleared; the picture loaded stays.
    showPicture(m_loaded);
    BusyCursor busy;
    Calcola1();
}

// Runs the whole computation; each early return comes after the user has been told why, so the
// caller needs no result.
void F_terminatore::Calcola1()
{
    Messenger& messages = *host().services().messages;
    const auto read = readInstant();
    // readInstant has already named the faulty box.
    if (!read) return;
    const CalendarDate& instant = *read;

    const InstantCheck check = checkCalculatorInstant(instant);
    if (check.fault) {
        // Each case returns, so the code below runs only with an instant that passed. The faults
        // differ in their text and in the box handed over for correction.
        switch (*check.fault) {
        case InstantFault::YearZero:
            failValidation(messages, this, QStringLiteral("Anno deve essere diverso da zero"), Ann22);
            return;
        case InstantFault::Date:
            // The date is judged as a whole, so the day box is handed over even when the month or
            // year is at fault.
            beep(check.beeps);
            failValidation(messages, this, QStringLiteral("Controlla la data"), Gio22);
            return;
        case InstantFault::Hour:
            failValidation(messages, this, QStringLiteral("Ora deve essere compresa tra 0 e 23"), Ore22);
            return;
        case InstantFault::Minute:
            failValidation(messages, this, QStringLiteral("Minuto deve essere compreso tra 0 e 59"), Min22);
            return;
        case InstantFault::Second:
            failValidation(messages, this, QStringLiteral("Secondo deve essere compreso tra 0 e 59"), Sec22);
            return;
        }
    }

    // The view gives two things: the rotation, which chooses the picture file, and the ellipse,
    // which shapes the drawing.
    const TerminatorView view = terminatorView(instant, site().DeltaTFlag, tables(), m_work);
    if (!loadPicture(view.rotation)) return;
    // QImage shares its pixels until one copy is written to, so painting on drawn leaves m_loaded
    // clean for the next press of Ok.
    QImage drawn = m_loaded;
    {
        // The block ends the painter before the image is passed on; QPainter finishes its work in
        // its destructor.
        PictureCanvas canvas(drawn, kTerminatorScale);
        drawTerminator(view.ellipse, kTerminatorScale, canvas);
    }
    showPicture(drawn);
}

bool F_terminatore::loadPicture(double rotation)
{
    const auto folder = host().dataFolder();
    // Without a data folder no file is read; the path is then put together from dataPath just so
    // that the message can name it.
    const QString file =
        folder ? QString::fromStdString(terminatorPicturePath(*folder, rotation).string())
               : host().dataPath() + QStringLiteral("\\") + QString::fromLatin1(kTerminatorFolder) +
                     QStringLiteral("\\") + QString::fromStdString(terminatorPictureName(rotation));
    // Recorded before the read, so after a failure it names the file that was tried.
    m_pictureFile = file;
    const QImage image = folder ? readPictureOrNull(terminatorPicturePath(*folder, rotation)) : QImage();
    if (image.isNull()) {
        // The old picture is dropped too, since it would belong to the rotation of an earlier
        // instant.
        m_loaded = QImage();
        showPicture(m_loaded);
        host().services().messages->error(this, QStringLiteral("Impossibile leggere l'immagine ") +
                                                    QDir::toNativeSeparators(file));
        return false;
    }
    m_loaded = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

void F_terminatore::showPicture(const QImage& image)
{
    // Kept apart from the label so that picture() can return exactly what is displayed, drawing
    // included.
    m_shown = image;
    Picture1->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    // The label grows to the full image so that nothing is clipped; when the image is null it
    // keeps its last size, with an empty pixmap.
    if (!image.isNull()) Picture1->resize(image.size());
}

}  // namespace orvo
