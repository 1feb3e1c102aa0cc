/*
 * Shows a lunar drawing chosen from one of two catalogue lists, with its description and a red
 * marker on a small map of the Moon. The constructor builds the controls, shows the opening
 * pictures, moves the observing site and then fills the lists. Each later choice in a list runs
 * through Combo1_Click, which looks up the entry by its row, reads the drawing and the text and
 * marks the map. The description lies over the drawing, and two buttons sharing one place switch
 * between them. An unmarked map is kept apart from the map on show, so each choice starts from a
 * fresh copy.
 */
#include "atlas/F_disegni.hpp"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>

#include "atlas/atlas_text.hpp"
#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "frame/WindowHost.hpp"
#include "frame/site_settings.hpp"
#include "platform/DevicePicture.hpp"
#include "platform/Pictures.hpp"
#include "platform/files.hpp"

namespace orvo {

namespace {

constexpr int kHelpContext = 2200;

// These match the numbers in the object names Combo1(0) and Combo1(2); there is no list 1, so they
// can't serve as positions in an array.
constexpr int kCraterList = 0;
constexpr int kFeatureList = 2;

QString nativePath(const std::filesystem::path& file)
{
    return QDir::toNativeSeparators(QString::fromStdString(file.string()));
}

// Text of the atlas files (Windows-1252) as the controls show it.
QString fromCodePage(const std::string& text)
{
    // If the conversion fails, the bytes are taken as Latin-1, which has a character for every
    // byte value, so a name is still shown.
    const auto utf8 = Windows1252ToUtf8(text);
    return utf8 ? QString::fromStdString(*utf8) : QString::fromLatin1(text.c_str());
}

void paintBlack(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    // Without this a child widget would not fill its background with the Window colour, and the
    // black would not appear.
    w->setAutoFillBackground(true);
}

}  // namespace

F_disegni::F_disegni(WindowHost& host) : ChildWindow(host, QStringLiteral("F_disegni"), kHelpContext)
{
    setWindowTitle(QStringLiteral("Disegni lunari"));
    paintBlack(this);

    titolo = place(new QLabel(this), 2400, 120, 2340, 372);
    titolo->setObjectName(QStringLiteral("titolo"));
    titolo->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    titolo->setFont(titleFont);

    Disegno = place(new QLabel(this), 240, 600, 4500, 4500);
    Disegno->setObjectName(QStringLiteral("Disegno"));
    Disegno->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paintBlack(Disegno);
    // A child of Disegno, not of the window: its position counts from the corner of the drawing,
    // which it covers when shown.
    testodisegno = place(new QTextBrowser(Disegno), 240, 240, 3975, 3975);
    testodisegno->setObjectName(QStringLiteral("testodisegno"));
    testodisegno->setOpenLinks(false);
    testodisegno->setAcceptRichText(false);

    Testocmd = place(new QPushButton(QStringLiteral("&Testo"), this), 1560, 5400, 1932, 492);
    Testocmd->setObjectName(QStringLiteral("Testocmd"));
    // Same place and size as Testocmd, so at most one of the two may be visible at a time.
    picturecmd = place(new QPushButton(QStringLiteral("&Immagine"), this), 1560, 5400, 1932, 492);
    picturecmd->setObjectName(QStringLiteral("picturecmd"));

    Frame1 = place(new QFrame(this), 6000, 240, 2532, 5205);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    paintBlack(Frame1);
    auto title = [&](const char* name, const QString& text, double top) {
        auto* l = place(new QLabel(text, Frame1), 120, top, 2295, 255);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    auto list = [&](const char* name, double top) {
        auto* c = place(new QComboBox(Frame1), 120, top, 2292, 315);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    Label1 = title("Label1", QStringLiteral("Crateri"), 360);
    Combo1_0 = list("Combo1(0)", 720);
    Label3 = title("Label3", QStringLiteral("Mari, monti e altro"), 1320);
    Combo1_2 = list("Combo1(2)", 1680);
    Escicmd = place(new QPushButton(QStringLiteral("&Esci"), Frame1), 240, 2280, 2052, 492);
    Escicmd->setObjectName(QStringLiteral("Escicmd"));
    Luna = place(new QLabel(Frame1), 360, 3120, 1812, 1812);
    Luna->setObjectName(QStringLiteral("Luna"));
    Luna->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without tracking, Qt sends move events only while a mouse button is held down.
    Luna->setMouseTracking(true);
    Luna->installEventFilter(this);

    // The pointer's place on the map, kept and never shown.
    LUNAX = new QLabel(this);
    LUNAX->setObjectName(QStringLiteral("LUNAX"));
    LUNAX->hide();
    LUNAY = new QLabel(this);
    LUNAY->setObjectName(QStringLiteral("LUNAY"));
    LUNAY->hide();

    exitOn(Escicmd);
    // The activated signal comes from a choice by the user, even of the row already selected, and
    // not from setCurrentIndex. Filling the lists therefore opens no drawing.
    connect(Combo1_0, &QComboBox::activated, this, [this] { Combo1_Click(kCraterList); });
    connect(Combo1_2, &QComboBox::activated, this, [this] { Combo1_Click(kFeatureList); });
    connect(Testocmd, &QPushButton::clicked, this, &F_disegni::Testocmd_Click);
    connect(picturecmd, &QPushButton::clicked, this, &F_disegni::picturecmd_Click);
    setDesign(9000, 6225, 200, 0, false);

    const auto folder = host.dataFolder();
    const std::filesystem::path drawings = folder ? findNoCase(*folder, kDrawingsFolder) : std::filesystem::path();
    if (folder) {
        // RGB32 lets the marker be painted in red whatever the file's format, since QPainter can't
        // draw on palette images. A picture that could not be read stays null.
        m_map = readPictureOrNull(findNoCase(drawings, kDrawingsMapFile)).convertToFormat(QImage::Format_RGB32);
        showMap(m_map);
        showDrawing(readPictureOrNull(findNoCase(drawings, kDrawingsOpeningFile)));
    }
    testodisegno->hide();
    picturecmd->hide();
    Testocmd->hide();

    // Opening the drawings sets the program-wide observer to the site of the
    // settings file.
    if (const auto site = readSiteSettings(host.services().files.readPath(kSiteSettingsFile), SiteItems::Site)) {
        // Longitude goes before latitude. When the settings can't be read, this call is skipped
        // and the observer stays where it was.
        MoveObservingSite(host.eclipse(), site->Longitude, site->Latitude);
    }
    carica();
}

// Any index other than 0 gives the second catalogue. A catalogue that was not read is empty.
const std::vector<DrawingCatalogEntry>& F_disegni::catalogue(int index) const
{
    return index == kCraterList ? m_craters : m_features;
}

void F_disegni::carica()
{
    // While this is false, Combo1_Click does nothing. It becomes true after both attempts, whether
    // or not they succeeded.
    m_loaded = false;
    Label1->hide();
    Label3->hide();
    Combo1_0->hide();
    Combo1_2->hide();
    loadCatalogue(kCraterList, kCraterCatalogueFile);
    loadCatalogue(kFeatureList, kFeatureCatalogueFile);
    m_loaded = true;
}

void F_disegni::loadCatalogue(int index, const char* fileName)
{
    const auto folder = host().dataFolder();
    if (!folder) return;
    auto read = LoadDrawingCatalogue(findNoCase(findNoCase(*folder, kDrawingsFolder), fileName));
    if (!read) return;   // a catalogue not read whole is not shown
    auto& entries = index == kCraterList ? m_craters : m_features;
    // Entries and list rows are filled together in the same order; Combo1_Click relies on row k
    // being entry k, so the list must not be sorted or filtered on its own.
    entries = std::move(read).value();
    QComboBox* list = index == kCraterList ? Combo1_0 : Combo1_2;
    QLabel* title = index == kCraterList ? Label1 : Label3;
    list->clear();
    for (const DrawingCatalogEntry& e : entries) list->addItem(fromCodePage(e.Name));
    title->show();
    list->show();
    if (list->count() > 0) list->setCurrentIndex(0);
}

void F_disegni::Combo1_Click(int index)
{
    if (!m_loaded) return;
    if (index != kCraterList && index != kFeatureList) return;
    titolo->clear();
    testodisegno->hide();
    showMap(m_map);

    QComboBox* list = index == kCraterList ? Combo1_0 : Combo1_2;
    const auto& entries = catalogue(index);
    const int k = list->currentIndex();
    // An empty list has the current index -1.
    if (k < 0 || k >= static_cast<int>(entries.size())) return;
    const DrawingCatalogEntry& e = entries[static_cast<std::size_t>(k)];

    titolo->setText(list->itemText(k));
    titolo->adjustSize();

    Messenger& messages = *host().services().messages;
    const auto folder = host().dataFolder();
    // A missing folder, an unresolved path and a failed read all end as an empty result, so one
    // test of drawn further down covers the three cases.
    const auto picture = folder ? DrawingPicturePath(*folder, e) : std::nullopt;
    const auto drawn = picture ? readPicture(*picture) : Result<QImage>(Error{});
    // A null image replaces the previous drawing after a failure, so the old picture never stays
    // under the new title.
    showDrawing(drawn ? *drawn : QImage());
    const auto text = folder ? DrawingTextPath(*folder, e) : std::nullopt;
    const auto bytes = text ? readFile(*text) : Result<std::string>(Error{});
    // Shown as plain text whatever it holds: rich text is stripped, never rendered.
    testodisegno->setPlainText(bytes ? QString::fromStdString(DrawingDescriptionText(*bytes)) : QString());
    if (!drawn) {
        // The message gives the full path if one was found, otherwise the name as written in the
        // catalogue.
        messages.error(this, QStringLiteral("Impossibile leggere il disegno ") +
                                 (picture ? nativePath(*picture) : fromCodePage(e.PictureName)));
    }
    if (!bytes) {
        messages.error(this, QStringLiteral("Impossibile leggere la descrizione ") +
                                 (text ? nativePath(*text) : fromCodePage(e.TextName)));
    }

    // The marker of the entry on the map.
    if (!m_map.isNull()) {
        // Painting on the copy detaches it from m_map, so markers of earlier choices don't pile
        // up.
        QImage marked = m_map;
        QPainter painter(&marked);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::red);
        painter.setBrush(Qt::red);
        // X and Y are the centre in pixels of the map image, from its top left corner: an entry
        // with 40 and 60 is marked at column 40, row 60.
        painter.drawEllipse(QPoint(e.X, e.Y), kDrawingMarkerRadiusPixels, kDrawingMarkerRadiusPixels);
        painter.end();
        showMap(marked);
    }
    // Each choice returns to the drawing side, even if the description was open before or a file
    // could not be read.
    Testocmd->show();
    picturecmd->hide();
    // Focus returns to the list so that the next entry can be chosen from the keyboard.
    list->setFocus();
}

void F_disegni::Testocmd_Click()
{
    testodisegno->show();
    testodisegno->raise();
    Testocmd->hide();
    picturecmd->show();
}

void F_disegni::picturecmd_Click()
{
    testodisegno->hide();
    Testocmd->show();
    picturecmd->hide();
}

void F_disegni::Luna_MouseMove(double x, double y)
{
    LUNAX->setText(QString::number(x));
    LUNAY->setText(QString::number(y));
}

bool F_disegni::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Luna && event->type() == QEvent::MouseMove) {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        Luna_MouseMove(at.x(), at.y());
    }
    // The event is passed on after the position is noted, so the label still gets its normal
    // handling.
    return ChildWindow::eventFilter(watched, event);
}

void F_disegni::showMap(const QImage& image)
{
    m_shownMap = image;
    Luna->setPixmap(screenPixmap(image, Luna->devicePixelRatioF()));
}

void F_disegni::showDrawing(const QImage& image)
{
    m_drawing = image;
    Disegno->setPixmap(screenPixmap(image, Disegno->devicePixelRatioF()));
}

}  // namespace orvo
