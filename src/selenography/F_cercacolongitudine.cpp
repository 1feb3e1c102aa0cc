/*
 * Turns a start year, a target longitude and latitude and one of four tolerances into a list of
 * instants, and writes that list to a file on request. The constructor builds and wires the
 * widgets, then loads the site and the tables that a search needs. Ok_Click reads the three boxes
 * and hands them to Calcola1, which checks the year, fills List1 and enables Salva. Salva_Click
 * takes its rows from List1 and its targets from the members that Ok_Click set.
 */
#include "selenography/F_cercacolongitudine.hpp"

#include <system_error>

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/files.hpp"
#include "selenography/shadow_search.hpp"

namespace orvo {

namespace {

constexpr int kHelpContext = 5700;
constexpr double kListFontPoints = 7.5;
constexpr int kYearBoxLength = 5;

}  // namespace

F_cercacolongitudine::F_cercacolongitudine(WindowHost& host)
    : MoonWindow(host, QStringLiteral("F_cercacolongitudine"), QStringLiteral("Ripetizione di configurazioni d'ombra"),
                 kHelpContext),
      m_tolerance(kShadowTolerances[kDefaultShadowTolerance])
{
    // In these helpers d holds left, top, width and height in design measures, counted from the
    // corner of the parent.
    auto label = [this](const char* name, const QString& text, QWidget* parent, const QRectF& d, bool centred) {
        auto* l = place(new QLabel(text, parent), d.left(), d.top(), d.width(), d.height());
        l->setObjectName(QString::fromLatin1(name));
        if (centred) l->setAlignment(Qt::AlignCenter);
        return l;
    };
    auto group = [this](const char* name, QWidget* parent, const QRectF& d, const QString& caption = {}) {
        auto* g = place(new QGroupBox(caption, parent), d.left(), d.top(), d.width(), d.height());
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    auto box = [this](const char* name, QWidget* parent, const QRectF& d) {
        auto* b = place(new QLineEdit(parent), d.left(), d.top(), d.width(), d.height());
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto button = [this](const char* name, const QString& text, const QRectF& d) {
        auto* b = place(new QPushButton(text, this), d.left(), d.top(), d.width(), d.height());
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(kListFontPoints);
    // If Courier New is not installed, the hint makes Qt look for another fixed-width font; with a
    // proportional one the columns of header and rows would not line up.
    courier.setStyleHint(QFont::Monospace);
    // Empty until a search puts the column header in it. It shares the left edge and width of
    // List1 and ends at 216 + 252 = 468, just above the list at 480.
    Label1 = label("Label1", QString(), this, QRectF(600, 216, 5532, 252), false);
    Label1->setFont(courier);
    List1 = place(new QListWidget(this), 600, 480, 5532, 4812);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(courier);
    // The rows are single lines in one font, so Qt may measure one and use its size for the rest,
    // which keeps a long list quick.
    List1->setUniformItemSizes(true);
    // The header starts where the rows' text does.
    Label1->setIndent(List1->frameWidth() + List1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List1) + 1);

    // A borderless container whose groups are placed from its own corner: Frame2 at 120, 120
    // stands at 7080, 240 in the window.
    auto* Frame4 = place(new QFrame(this), 6960, 120, 2412, 4692);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setFrameShape(QFrame::NoFrame);

    QGroupBox* Frame2 = group("Frame2", Frame4, QRectF(120, 120, 2172, 1452));
    label("Label15", QStringLiteral("Anno "), Frame2, QRectF(120, 240, 975, 255), true);
    ann22 = box("ann22", Frame2, QRectF(1200, 480, 612, 288));
    label("Label14", QStringLiteral("( >1582 )"), Frame2, QRectF(120, 600, 975, 255), true);
    QLabel* Label2 =
        label("Label2", QStringLiteral("Il calcolo viene eseguito per tre anni"), Frame2, QRectF(120, 960, 1932, 456), true);
    Label2->setWordWrap(true);

    QGroupBox* Frame5 = group("Frame5", Frame4, QRectF(120, 1800, 2172, 1272), QStringLiteral("Coordinate selenografiche"));
    label("Label9", QStringLiteral("Longitudine"), Frame5, QRectF(120, 360, 1140, 252), false);
    longsele22 = box("longsele22", Frame5, QRectF(1290, 360, 780, 288));
    label("Label8", QStringLiteral("Latitudine"), Frame5, QRectF(120, 840, 1140, 252), false);
    latisele22 = box("latisele22", Frame5, QRectF(1290, 840, 780, 288));

    QGroupBox* Frame6 = group("Frame6", Frame4, QRectF(120, 3120, 2172, 1452));
    label("Label11", QStringLiteral("Precisione"), Frame6, QRectF(240, 120, 1572, 336), true);
    const char* const captions[] = {"0.25°", "0.5°", "1°", "2°"};
    const QRectF places[] = {QRectF(120, 480, 840, 372), QRectF(1200, 480, 840, 372), QRectF(120, 960, 840, 372),
                             QRectF(1200, 960, 840, 372)};
    // The index ties together button, caption, place and entry of kShadowTolerances, so all four
    // must keep the same order.
    for (std::size_t i = 0; i < Prec.size(); ++i) {
        const QRectF& d = places[i];
        Prec[i] = place(new QRadioButton(QString::fromUtf8(captions[i]), Frame6), d.left(), d.top(), d.width(),
                        d.height());
        Prec[i]->setObjectName(QStringLiteral("Prec(%1)").arg(i));
        // toggled also fires for the button being switched off, which must not store its value. On
        // a change from button 2 to button 1, button 2 reports false and is ignored, while button
        // 1 stores kShadowTolerances[1].
        connect(Prec[i], &QRadioButton::toggled, this, [this, i](bool chosen) {
            if (chosen) m_tolerance = kShadowTolerances[i];
        });
    }
    // Comes after the connections, so this call runs the handler and m_tolerance agrees with the
    // button shown.
    Prec[kDefaultShadowTolerance]->setChecked(true);

    ok = button("ok", QStringLiteral("&Ok"), QRectF(6960, 4920, 732, 372));
    Esci = button("Esci", QStringLiteral("&Esci"), QRectF(7800, 4920, 732, 372));
    Salva = button("Salva", QStringLiteral("S&alva"), QRectF(8640, 4920, 732, 372));
    // Nothing can be saved yet; Calcola1 enables the button after a search.
    Salva->setEnabled(false);
    setDesign(9540, 5760, 200, 0, false);

    applyFieldConventions(ann22);
    limitTyping(ann22, kYearBoxLength);
    // The lambda asks the clock at each call, so a window left open over New Year offers the new
    // year.
    refillWhenEmpty(ann22, [this] { return QString::number(this->host().services().clock->now().year); }, true);
    for (QLineEdit* b : {longsele22, latisele22}) applyFieldConventions(b, FieldKind::Decimal);
    setDefaultButton(ok);
    exitOn(Esci);
    connect(ok, &QPushButton::clicked, this, &F_cercacolongitudine::Ok_Click);
    connect(Salva, &QPushButton::clicked, this, &F_cercacolongitudine::Salva_Click);
    QWidget* order[] = {ann22, longsele22, latisele22, Prec[0], ok, Esci, Salva};
    // setTabOrder links two widgets at a time, so seven entries take six calls; the i + 1 bound
    // keeps the second index inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // The widgets are built and wired before this point because either early return below ends the
    // constructor.
    const auto site = loadSite();
    if (!site) return;
    m_site = *site;
    ann22->setText(QString::number(host.services().clock->now().year));
    longsele22->setText(QStringLiteral("0"));
    latisele22->setText(QStringLiteral("0"));
    if (!loadTables(TablesSections::All)) return;
    // The zero timer puts the focus off until control is back in the event loop, after the
    // constructor has ended. With ann22 as context, the call is dropped if the box is destroyed
    // first.
    QTimer::singleShot(0, ann22, [year = ann22] { year->setFocus(Qt::OtherFocusReason); });
}

// The text in what completes the sentence of the message, so it brings its own Italian preposition
// and article ("dell'anno"). A caller must stop on an empty result, because the user has already
// been told.
std::optional<double> F_cercacolongitudine::readBox(QLineEdit* box, const QString& what)
{
    const auto value = fieldNumber(box);
    if (!value)
        failValidation(*host().services().messages, this,
                       QStringLiteral("Il valore immesso nella casella %1 non è un numero").arg(what), box);
    return value;
}

void F_cercacolongitudine::Ok_Click()
{
    // Each box is read only after the one before it gave a number, so several bad boxes bring one
    // message at a time.
    const auto year = readBox(ann22, QStringLiteral("dell'anno"));
    if (!year) return;
    const auto longitude = readBox(longsele22, QStringLiteral("della longitudine"));
    if (!longitude) return;
    const auto latitude = readBox(latisele22, QStringLiteral("della latitudine"));
    if (!latitude) return;
    // Kept because the user may edit the boxes between the search and the saving.
    m_longitude = *longitude;
    m_latitude = *latitude;
    Calcola1(*year, *longitude, *latitude);
}

void F_cercacolongitudine::Calcola1(double startYear, double targetLongitude, double targetLatitude)
{
    // Cleared before the year check, so a refused year leaves an empty list and no rows of an
    // earlier search.
    List1->clear();
    if (!shadowSearchYearAccepted(startYear)) {
        failValidation(*host().services().messages, this, QStringLiteral("Controlla l'anno"), ann22);
        return;
    }
    const ShadowSearchRequest request{startYear, targetLongitude, targetLatitude, m_tolerance};
    for (const ShadowConfigurationRow& row : searchShadowConfigurations(request, m_site.DeltaTFlag, m_tables))
        List1->addItem(fromUtf8(formatShadowConfigurationRow(row)));
    Label1->setText(QString::fromLatin1(kShadowConfigurationHeader));
    // Enabled even if the search found nothing; the file is then made from an empty set of rows.
    Salva->setEnabled(true);
}

void F_cercacolongitudine::Salva_Click()
{
    // One save per search, whatever comes of it.
    Salva->setEnabled(false);
    const ProgramFiles& files = host().services().files;
    std::error_code ec;
    // The error_code form keeps a failure from throwing. The folder only serves the suggested
    // path, and a failed write is reported below.
    std::filesystem::create_directories(files.userDir(), ec);
    const QString suggested = QString::fromStdString(files.writePath(kShadowConfigurationFile).string());
    const QString chosen = host().services().saveDialog->chooseSaveFile(this, windowTitle(), suggested,
                                                                        QStringLiteral("txt"));
    // With no name chosen nothing is written, and Salva stays off until the next search.
    if (chosen.isEmpty()) return;
    std::vector<std::string> rows;
    // The rows are read back from the list, so the file gets the same text the user sees, as
    // UTF-8.
    for (int i = 0; i < List1->count(); ++i) rows.push_back(List1->item(i)->text().toStdString());
    const std::string bytes = shadowConfigurationFile(m_longitude, m_latitude, m_tolerance, rows);
    if (const Status saved = writeFileAtomic(chosen.toStdString(), bytes); !saved)
        host().services().messages->error(
            this, QStringLiteral("Impossibile salvare l'elenco (%1).").arg(fromUtf8(saved.error().message())));
}

}  // namespace orvo
