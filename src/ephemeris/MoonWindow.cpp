/*
 * Gives the Moon windows their common parts: reading the site and the tables, making labels, and a
 * month and year input with its checks. A month window calls buildMonthInput first, then
 * openMonth, which writes into the boxes the former created. Later a press on Calcola runs the
 * window's own function, which gets its month from readMonth. Result and note labels are recorded
 * in m_results as they are made, so hideResults can clear them together. A load that fails shows
 * its cause and closes the window once the event loop runs again.
 */
#include "ephemeris/MoonWindow.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/files.hpp"
#include "platform/user_number.hpp"

namespace orvo {

std::optional<double> fieldNumber(const QLineEdit* box)
{
    const auto value = parseUserNumber(box->text().toStdString());
    if (!value) return std::nullopt;
    return *value;
}

MoonWindow::MoonWindow(WindowHost& host, const QString& name, const QString& caption, int helpContext)
    : ChildWindow(host, name, helpContext)
{
    setWindowTitle(caption);
    showBackdrop();
}

void MoonWindow::failLoad(const QString& text)
{
    host().services().messages->error(this, text);
    // Loads run inside the constructor of the derived window, so unloading at once would take the
    // window down while it is still being built. The zero timer puts it off until the event loop
    // has control. With this as its context, the timer does nothing if the window has gone first.
    QTimer::singleShot(0, this, [this] { unload(); });
}

std::optional<SiteSettings> MoonWindow::loadSite()
{
    const auto site = readSiteSettings(host().services().files.readPath(kSiteSettingsFile), SiteItems::Site);
    if (!site) {
        failLoad(fromUtf8(site.error().message()));
        return std::nullopt;
    }
    // The eclipse state moves to the new site only when the file was read; a failure leaves the
    // earlier place.
    MoveObservingSite(host().eclipse(), site->Longitude, site->Latitude);
    return *site;
}

bool MoonWindow::loadTables(TablesSections sections, DeltaTStorage deltaT)
{
    auto tables = LoadEphemerisTables(host().services().files.readPath(kEphemerisTablesFile), sections, deltaT);
    if (!tables) {
        // A damaged file shows the label alone; one that is no file, its name too.
        const Error& error = tables.error();
        failLoad(fromUtf8(error.cause == kNotRegularFile ? error.message() : error.cause));
        return false;
    }
    // Assigned only on success, so m_tables keeps what it held when the read fails.
    m_tables = std::move(*tables);
    return true;
}

void MoonWindow::beep(int count)
{
    for (int i = 0; i < count; ++i) host().services().messages->beep();
}

// Titles are not entered in m_results, so hideResults does not touch them and the window that made
// them shows them itself.
QLabel* MoonWindow::titleLabel(const QString& name, const QString& text, const QRectF& design)
{
    auto* l = place(new QLabel(text, this), design.left(), design.top(), design.width(), design.height());
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(128, 255, 255); color: black; }"));
    l->hide();
    return l;
}

QLabel* MoonWindow::resultLabel(const QString& name, const QRectF& design, bool centred)
{
    auto* l = place(new QLabel(this), design.left(), design.top(), design.width(), design.height());
    l->setObjectName(name);
    l->setAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    l->setWordWrap(true);  // a line longer than the label goes on below, never cut
    l->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(0, 0, 192); color: rgb(255, 255, 0); border: 1px solid black; "
        "padding: 2px; }"));
    l->hide();
    // A plain pointer: the label is a child of the window, which deletes it, so m_results must
    // not.
    m_results.push_back(l);
    return l;
}

QLabel* MoonWindow::noteLabel(const QString& name, const QString& text, const QRectF& design)
{
    auto* l = place(new QLabel(text, this), design.left(), design.top(), design.width(), design.height());
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    QFont font = l->font();
    font.setBold(true);
    font.setPointSize(12);
    l->setFont(font);
    l->setStyleSheet(
        QStringLiteral("QLabel { background-color: rgb(0, 255, 255); color: black; border: 1px solid black; }"));
    l->hide();
    m_results.push_back(l);
    return l;
}

void MoonWindow::hideResults()
{
    for (QLabel* l : m_results) l->hide();
}

// Mes2, ann2, ac, Calcola and Esci are null until this has run, so it must come before openMonth
// and readMonth.
void MoonWindow::buildMonthInput(const MonthInputLayout& layout, std::function<void()> compute)
{
    auto at = [this](auto* control, const QRectF& r) {
        return place(control, r.left(), r.top(), r.width(), r.height());
    };
    auto* frame = at(layout.frameCaption.isEmpty() ? new QGroupBox(this) : new QGroupBox(layout.frameCaption, this),
                     layout.frame);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* dateLabel = at(new QLabel(QStringLiteral("Immissione data"), frame), layout.dateLabel);
    dateLabel->setObjectName(QStringLiteral("Label1"));
    dateLabel->setAlignment(Qt::AlignCenter);
    Mes2 = at(new QLineEdit(frame), layout.month);
    Mes2->setObjectName(QStringLiteral("Mes2"));
    Mes2->setMaxLength(2);
    ann2 = at(new QLineEdit(frame), layout.year);
    ann2->setObjectName(QStringLiteral("ann2"));
    ann2->setMaxLength(5);
    auto* boxesLabel = at(new QLabel(layout.boxesLabelText, frame), layout.boxesLabel);
    boxesLabel->setObjectName(QStringLiteral("Label2"));
    ac[0] = at(new QRadioButton(QStringLiteral("AC"), frame), layout.beforeChrist);
    ac[1] = at(new QRadioButton(QStringLiteral("DC"), frame), layout.afterChrist);
    for (std::size_t i = 0; i < ac.size(); ++i) ac[i]->setObjectName(layout.eraName + QStringLiteral("(%1)").arg(i));
    // Both options share the group box and so exclude each other; readMonth can therefore ask
    // ac[0] alone.
    ac[1]->setChecked(true);
    Calcola = at(new QPushButton(QStringLiteral("&Calcola"), frame), layout.compute);
    Calcola->setObjectName(QStringLiteral("Calcola"));
    setDefaultButton(Calcola);
    Esci = at(new QPushButton(QStringLiteral("&Esci"), frame), layout.exit);
    Esci->setObjectName(QStringLiteral("Esci"));

    applyFieldConventions(Mes2);
    applyFieldConventions(ann2);
    Clock& clock = *host().services().clock;
    // The clock is read at each refill, not here, so a window left open past the end of a month
    // fills in the new one.
    refillWhenEmpty(Mes2, [&clock] { return QString::number(clock.now().month); }, layout.monthBlanksAreEmpty);
    refillWhenEmpty(ann2, [&clock] { return QString::number(clock.now().year); }, layout.yearBlanksAreEmpty);
    connect(Calcola, &QPushButton::clicked, this, compute);
    exitOn(Esci);
}

void MoonWindow::showCurrentMonth()
{
    const CivilDateTime today = host().services().clock->now();
    ann2->setText(QString::number(today.year));
    Mes2->setText(QString::number(today.month));
}

void MoonWindow::openMonth(std::optional<TablesSections> tables)
{
    if (tables && !loadSite()) return;
    showCurrentMonth();
    // The result can be ignored: this is the last step, and a failed load closes the window by
    // itself.
    if (tables) loadTables(*tables);
}

std::optional<MonthRequest> MoonWindow::readMonth()
{
    Messenger& messages = *host().services().messages;
    const QString dateMessage = QStringLiteral("Controlla la data immessa");
    const auto typedMonth = fieldNumber(Mes2);
    // Month before year: with both unreadable, only the month gets its message and the focus.
    if (!typedMonth) {
        failValidation(messages, this, dateMessage, Mes2);
        return std::nullopt;
    }
    const auto typedYear = fieldNumber(ann2);
    if (!typedYear) {
        failValidation(messages, this, dateMessage, ann2);
        return std::nullopt;
    }
    const MonthRequest request =
        checkMonthRequest(*typedMonth, *typedYear, ac[0]->isChecked() ? CalendarEra::AC : CalendarEra::DC);
    // Only Valid hands the request on. Year 0 puts the focus on the year box, while a refused date
    // puts it on the month box after its beeps.
    switch (request.status) {
    case MonthRequestStatus::Valid: return request;
    case MonthRequestStatus::YearZero:
        failValidation(messages, this, QStringLiteral("L'anno deve essere diverso da 0"), ann2);
        return std::nullopt;
    case MonthRequestStatus::InvalidDate:
        beep(request.beeps);
        failValidation(messages, this, dateMessage, Mes2);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace orvo
