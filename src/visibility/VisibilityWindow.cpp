/*
 * Supplies the controls and the run cycle shared by the rise and set windows. A derived
 * constructor calls the build methods first and openSite afterwards, because openSite writes into
 * the site and year boxes they create. A run clears the old result, calls the derived window's
 * computation, which reads the boxes through readSite and reports progress, and keeps the returned
 * table for display and saving. The last accepted longitude and latitude are held apart from the
 * box texts, to refill a box left empty.
 */
#include "visibility/VisibilityWindow.hpp"

#include <system_error>

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/files.hpp"
#include "platform/user_number.hpp"

namespace orvo {

namespace {

constexpr double kTableFontPoints = 7.5;
// Ten characters hold a sign, three digits, the separator and five decimals, as in -179.12345.
constexpr int kSiteBoxLength = 10;
constexpr int kYearBoxLength = 5;

QString number(double value) { return fromUtf8(formatUserNumber(value)); }

}  // namespace

VisibilityWindow::VisibilityWindow(WindowHost& host, const QString& name, int helpContext)
    : MoonWindow(host, name, QStringLiteral("Visibilità del Sole e della Luna"), helpContext)
{
}

// The frame is a child of the window, which deletes it; callers keep the pointer only to place
// controls in it or to switch it.
QGroupBox* VisibilityWindow::frame(const char* name, const QRectF& d, const QString& caption)
{
    auto* f = place(new QGroupBox(caption, this), d.left(), d.top(), d.width(), d.height());
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QLabel* VisibilityWindow::label(const char* name, const QString& text, QWidget* parent, const QRectF& d,
                                bool centred)
{
    auto* l = place(new QLabel(text, parent), d.left(), d.top(), d.width(), d.height());
    l->setObjectName(QString::fromLatin1(name));
    if (centred) l->setAlignment(Qt::AlignCenter);
    return l;
}

// Header and list share one fixed-width font, because the rows are plain text whose columns line
// up only by character count.
void VisibilityWindow::buildTable(const QRectF& header, const QRectF& list)
{
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(kTableFontPoints);
    courier.setStyleHint(QFont::Monospace);
    testa22 = label("testa22", QString(), this, header);
    testa22->setFont(courier);
    List1 = place(new QListWidget(this), list.left(), list.top(), list.width(), list.height());
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(courier);
    // Every row is one line in the same font, so the view may measure one item and reuse its size
    // for the rest.
    List1->setUniformItemSizes(true);
    List1->hide();
}

// Radio buttons exclude each other among siblings of one parent, so this parent should hold no
// other radio buttons; a further group needs its own frame.
void VisibilityWindow::buildBodyOptions(QWidget* parent, const QRectF& sun, const QRectF& moon)
{
    Sun[0] = place(new QRadioButton(QStringLiteral("&Sole"), parent), sun.left(), sun.top(), sun.width(),
                   sun.height());
    Sun[1] = place(new QRadioButton(QStringLiteral("&Luna"), parent), moon.left(), moon.top(), moon.width(),
                   moon.height());
    Sun[0]->setObjectName(QStringLiteral("Sun(0)"));
    Sun[1]->setObjectName(QStringLiteral("Sun(1)"));
    Sun[1]->setChecked(true);
}

void VisibilityWindow::buildSite(const QRectF& d)
{
    Frame3 = frame("Frame3", d);
    // The captions span the frame less a narrow margin, the boxes a wider one.
    const double caption = d.width() - 120;
    // With a frame 1935 wide the captions get 1815 and the boxes 1695, which leaves 60 and 120
    // free on each side.
    const double inner = d.width() - 240;
    label("Label3", QStringLiteral("Luogo osservativo"), Frame3, QRectF(60, 180, caption, 252), true);
    label("Label4", QStringLiteral("Longitudine ± 180°"), Frame3, QRectF(60, 540, caption, 252));
    Longit22 = place(new QLineEdit(Frame3), 120, 810, inner, 288);
    Longit22->setObjectName(QStringLiteral("Longit22"));
    label("Label5", QStringLiteral("Latitudine ± 89.99°"), Frame3, QRectF(60, 1200, caption, 252));
    Latit22 = place(new QLineEdit(Frame3), 120, 1470, inner, 288);
    Latit22->setObjectName(QStringLiteral("Latit22"));
    for (QLineEdit* b : {Longit22, Latit22}) {
        applyFieldConventions(b, FieldKind::Decimal);
        limitTyping(b, kSiteBoxLength);
        // The box pointer is captured by value, as the loop variable is gone by the time the
        // handler runs.
        whenLeft(b, [this, b] { checkSiteBox(b); });
    }
    // The lambda reads the member when it is called, so a refill gives the values of the latest
    // accepted run, or those of openSite before any run.
    refillWhenEmpty(Longit22, [this] { return number(m_lastLongitude); }, true);
    refillWhenEmpty(Latit22, [this] { return number(m_lastLatitude); }, true);
}

void VisibilityWindow::buildYear(QWidget* parent, const QRectF& d)
{
    Ann22 = place(new QLineEdit(parent), d.left(), d.top(), d.width(), d.height());
    Ann22->setObjectName(QStringLiteral("Ann22"));
    applyFieldConventions(Ann22);
    limitTyping(Ann22, kYearBoxLength);
    // The clock is asked at each refill, so a window kept open past New Year offers the new year.
    refillWhenEmpty(Ann22, [this] { return QString::number(today().year); }, true);
    whenLeft(Ann22, [this] { checkYear(); });
}

// The bar's rectangle is relative to Frame4, not to the window. The frame must exist before the
// first run, since run hides it even when the computation refused to start.
void VisibilityWindow::buildProgress(const QRectF& d, const QRectF& bar)
{
    Frame4 = frame("Frame4", d);
    label("Label6", QStringLiteral("ATTENDI !     STO ELABORANDO"), Frame4, QRectF(120, 240, bar.width(), 252), true);
    ProgressBar1 = place(new QProgressBar(Frame4), bar.left(), bar.top(), bar.width(), bar.height());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    Frame4->hide();
}

void VisibilityWindow::buildButtons(const QRectF& ok, const QRectF& save, const QRectF& exit)
{
    auto button = [this](const char* name, const QString& text, const QRectF& d) {
        auto* b = place(new QPushButton(text, this), d.left(), d.top(), d.width(), d.height());
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(true);  // Enter presses the button that has the focus
        return b;
    };
    OK = button("OK", QStringLiteral("&Ok"), ok);
    Salva = button("Salva", QStringLiteral("S&alva"), save);
    Esci = button("Esci", QStringLiteral("&Esci"), exit);
    Salva->setEnabled(false);
    exitOn(Esci);
}

// The site is loaded first and kept whole in m_site, because its time zone has no box and is
// needed again by each readSite. The refill values are set along with the boxes, so they agree
// from the start.
bool VisibilityWindow::openSite()
{
    const auto site = loadSite();
    if (!site) return false;
    m_site = *site;
    m_lastLongitude = site->Longitude;
    m_lastLatitude = site->Latitude;
    Longit22->setText(number(site->Longitude));
    Latit22->setText(number(site->Latitude));
    Ann22->setText(QString::number(today().year));
    return loadTables(TablesSections::All, DeltaTStorage::Doubles);
}

// Anything but a checked Sun option counts as the Moon, so there is no third state to handle.
VisibilityBody VisibilityWindow::body() const
{
    return Sun[0]->isChecked() ? VisibilityBody::Sun : VisibilityBody::Moon;
}

// Taken from the loaded site settings; typing another longitude does not change the zone used for
// a run.
int VisibilityWindow::timeZone() const { return roundTimeZone(m_site.TimeZone); }

CivilDateTime VisibilityWindow::today() const { return host().services().clock->now(); }

void VisibilityWindow::checkYear()
{
    const auto year = fieldNumber(Ann22);
    // The empty optional is tested before the comparison, so a box without a number gets the same
    // message as a year that is too early.
    if (!year || *year < kFirstVisibilityYear)
        failValidation(*host().services().messages, this, QStringLiteral("L'anno deve essere maggiore di 1582"),
                       Ann22);
}

// One handler serves both boxes and tells them apart by pointer. It only reports: the refill
// values change in readSite, not here.
void VisibilityWindow::checkSiteBox(QLineEdit* box)
{
    const auto value = fieldNumber(box);
    if (box == Longit22 && !(value && visibilityLongitudeValid(*value)))
        failValidation(*host().services().messages, this,
                       QStringLiteral("La longitudine deve essere compresa tra -180 e 180"), box);
    if (box == Latit22 && !(value && visibilityLatitudeValid(*value)))
        failValidation(*host().services().messages, this,
                       QStringLiteral("La latitudine deve essere compresa tra -89.99 e 89.99"), box);
}

// Stops at the first bad box, so the user sees one message at a time. The checks repeat those made
// on leaving a box, because a run must not depend on them.
std::optional<VisibilitySite> VisibilityWindow::readSite()
{
    Messenger& messages = *host().services().messages;
    const auto longitude = fieldNumber(Longit22);
    if (!longitude || !visibilityLongitudeValid(*longitude)) {
        failValidation(messages, this, QStringLiteral("La longitudine deve essere compresa tra -180 e 180"),
                       Longit22);
        return std::nullopt;
    }
    const auto latitude = fieldNumber(Latit22);
    if (!latitude || !visibilityLatitudeValid(*latitude)) {
        failValidation(messages, this, QStringLiteral("La latitudine deve essere compresa tra -89.99 e 89.99"),
                       Latit22);
        return std::nullopt;
    }
    // Stored only once both values have passed: a valid longitude beside a latitude of 95 leaves
    // both refill values as they were.
    m_lastLongitude = *longitude;
    m_lastLatitude = *latitude;
    return VisibilitySite{*longitude, *latitude, timeZone()};
}

void VisibilityWindow::showProgress(int days)
{
    // The range starts at 1 to match a count of days done. With 365 days, day 1 shows an empty
    // bar, day 183 gives 182 / 364, or half, and day 365 fills it.
    ProgressBar1->setRange(1, days);
    ProgressBar1->setValue(1);
    Frame4->show();
    Frame4->raise();
    // One pass of the pending events paints the waiting frame; the user's
    // input waits until the run ends.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void VisibilityWindow::setProgress(int value)
{
    ProgressBar1->setValue(value);
    // The computation runs on the thread that paints, so a scheduled update would wait for its
    // end; repaint draws at once.
    ProgressBar1->repaint();
}

// The old table is dropped before compute is called, so a refused run cannot leave Salva offering
// an earlier result. The call is synchronous: compute has finished when the waiting frame is
// hidden.
void VisibilityWindow::run(const std::function<std::optional<VisibilityTable>()>& compute)
{
    Salva->setEnabled(false);
    List1->hide();
    List1->clear();
    m_last.reset();
    std::optional<VisibilityTable> table = compute();
    Frame4->hide();
    if (table) {
        for (const std::string& row : table->Rows) List1->addItem(fromUtf8(row));
        testa22->setText(fromUtf8(table->Header));
        // The move comes last because it empties the local table, whose rows and header are read
        // just above.
        m_last = std::move(table);
    }
    List1->show();
    // What counts is having a table, not its rows: a search that matched no day can still be
    // saved.
    Salva->setEnabled(m_last.has_value());
}

void VisibilityWindow::save(const QString& suggestedName, const std::string& bytes)
{
    const ProgramFiles& files = host().services().files;
    std::error_code ec;
    // The error code overload keeps a failure here from throwing. The folder only serves the
    // suggested name, and the user may choose another place.
    std::filesystem::create_directories(files.userDir(), ec);
    const QString suggested = QString::fromStdString(files.writePath(suggestedName.toStdString()).string());
    const QString chosen = host().services().saveDialog->chooseSaveFile(
        this, QStringLiteral("Visibilità del Sole o della Luna"), suggested, QStringLiteral("txt"));
    // An empty name means the dialog was cancelled, so nothing is written and no message appears.
    if (chosen.isEmpty()) return;
    if (const Status saved = writeFileAtomic(chosen.toStdString(), bytes); !saved)
        host().services().messages->error(
            this, QStringLiteral("Impossibile salvare la tabella (%1).").arg(fromUtf8(saved.error().message())));
}

}  // namespace orvo
