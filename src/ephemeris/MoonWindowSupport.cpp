/*
 * Supports the Moon windows from loading to a checked month request. The two loaders return their
 * data, or hand the cause to failWindowLoad and return an empty optional; the failure has then
 * been reported and the unload queued, so the caller has only to stop. For input, readMonthRequest
 * turns the box texts into numbers through fieldNumber and reports the first problem it meets.
 * Services and the shared eclipse state are reached through the window's host. whenLeft attaches a
 * filter object that lives as long as its box.
 */
#include "ephemeris/MoonWindowSupport.hpp"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "eclipse/engine/EclipseState.hpp"
#include "frame/ChildWindow.hpp"
#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/user_number.hpp"

namespace orvo {

std::optional<double> fieldNumber(const QLineEdit* box)
{
    const auto value = parseUserNumber(box->text().toStdString());
    if (!value) return std::nullopt;
    return *value;
}

void failWindowLoad(ChildWindow& window, const QString& text)
{
    window.host().services().messages->error(&window, text);
    // Queued for the event loop instead of called here, so the load code that reported the failure
    // returns before the window unloads. With the window as context, the call is dropped if the
    // window is destroyed first.
    QTimer::singleShot(0, &window, [w = &window] { w->unload(); });
}

std::optional<SiteSettings> loadSiteForWindow(ChildWindow& window)
{
    WindowHost& host = window.host();
    const auto site = readSiteSettings(host.services().files.readPath(kSiteSettingsFile), SiteItems::Site);
    if (!site) {
        failWindowLoad(window, fromUtf8(site.error().message()));
        return std::nullopt;
    }
    // Reached only after a successful read, so a failed one leaves the previous longitude and
    // latitude in place.
    host.eclipse().SiteLongitude = site->Longitude;
    host.eclipse().SiteLatitude = site->Latitude;
    return *site;
}

std::optional<EphemerisTables> loadTablesForWindow(ChildWindow& window, TablesSections sections)
{
    auto tables = LoadEphemerisTables(window.host().services().files.readPath(kEphemerisTablesFile), sections,
                                      DeltaTStorage::Integer16);
    if (!tables) {
        failWindowLoad(window, fromUtf8(tables.error().cause));
        return std::nullopt;
    }
    // The tables are moved out of the local result, which spares a copy.
    return std::move(*tables);
}

void wireMonthBoxes(ChildWindow& window, QLineEdit* month, QLineEdit* year, bool monthBlanksAreEmpty,
                    bool yearBlanksAreEmpty, QPushButton* computeButton, std::function<void()> compute)
{
    applyFieldConventions(month);
    applyFieldConventions(year);
    // The refill functions outlive this call and refer to the clock itself, so it must exist as
    // long as they can run.
    Clock& clock = *window.host().services().clock;
    refillWhenEmpty(month, [&clock] { return QString::number(clock.now().month); }, monthBlanksAreEmpty);
    refillWhenEmpty(year, [&clock] { return QString::number(clock.now().year); }, yearBlanksAreEmpty);
    // Each connection keeps its own copy of compute, and all three end when the window is
    // destroyed.
    QObject::connect(computeButton, &QPushButton::clicked, &window, compute);
    for (QLineEdit* b : {month, year}) QObject::connect(b, &QLineEdit::returnPressed, &window, compute);
}

void showCurrentMonth(ChildWindow& window, QLineEdit* month, QLineEdit* year)
{
    // One reading serves both boxes, so a change of year between two readings cannot pair December
    // with the new year.
    const CivilDateTime today = window.host().services().clock->now();
    year->setText(QString::number(today.year));
    month->setText(QString::number(today.month));
}

void beepTimes(WindowHost& host, int count)
{
    for (int i = 0; i < count; ++i) host.services().messages->beep();
}

std::optional<MonthRequest> readMonthRequest(ChildWindow& window, QLineEdit* month, QLineEdit* year, bool beforeChrist)
{
    Messenger& messages = *window.host().services().messages;
    const QString dateMessage = QStringLiteral("Controlla la data immessa");
    // The month is read first: with both boxes unreadable, only the month is reported.
    const auto typedMonth = fieldNumber(month);
    if (!typedMonth) {
        failValidation(messages, &window, dateMessage, month);
        return std::nullopt;
    }
    const auto typedYear = fieldNumber(year);
    if (!typedYear) {
        failValidation(messages, &window, dateMessage, year);
        return std::nullopt;
    }
    const MonthRequest request =
        checkMonthRequest(*typedMonth, *typedYear, beforeChrist ? CalendarEra::AC : CalendarEra::DC);
    switch (request.status) {
    case MonthRequestStatus::Valid: return request;
    case MonthRequestStatus::YearZero:
        failValidation(messages, &window, QStringLiteral("L'anno deve essere diverso da 0"), year);
        return std::nullopt;
    case MonthRequestStatus::InvalidDate:
        beepTimes(window.host(), request.beeps);
        failValidation(messages, &window, dateMessage, month);
        return std::nullopt;
    }
    // Reached only if the status is none of the values handled above.
    return std::nullopt;
}

void styleTitleLabel(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(128, 255, 255); color: black; }"));
}

void styleResultLabel(QLabel* label, bool centred)
{
    label->setAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    label->setWordWrap(true);  // a line longer than the label goes on below, never cut
    label->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(0, 0, 192); color: rgb(255, 255, 0); border: 1px solid black; "
        "padding: 2px; }"));
}

void styleNoteLabel(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    // Works on a copy of the label's font, so the family and other attributes stay as they were.
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(12);
    label->setFont(font);
    label->setStyleSheet(
        QStringLiteral("QLabel { background-color: rgb(0, 255, 255); color: black; border: 1px solid black; }"));
}

namespace {

// Child of the box it watches, so Qt deletes it with the box.
class LeaveFilter final : public QObject {
public:
    LeaveFilter(QWidget* box, std::function<void()> check) : QObject(box), m_box(box), m_check(std::move(check)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Opening a popup, such as the box's context menu, also takes the focus, though the
            // user has not moved on to another control.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                // After the refill of an empty box, which runs on the same event.
                QTimer::singleShot(0, m_box, m_check);
            }
        }
        // False passes the event on; true would keep the box from handling its own loss of focus.
        return false;
    }

private:
    QWidget* m_box;
    std::function<void()> m_check;
};

}  // namespace

void whenLeft(QWidget* box, std::function<void()> check)
{
    // Each call adds another filter, so calling twice for one box runs both checks.
    box->installEventFilter(new LeaveFilter(box, std::move(check)));
}

}  // namespace orvo
