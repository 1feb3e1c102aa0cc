/*
 * Supplies what the lunar calculator windows share: their frame tables, the wiring of the date and
 * time boxes, the opening sequence and the reading of an instant. A derived window places its
 * controls, hands them to wireInstant and then calls openCalculator, in that order, because the
 * second works on the pointers stored by the first. Later the ok button calls the virtual compute,
 * from which the window can call readInstant. A box that can't be read gives its message here, and
 * the caller just stops on an empty result.
 */
#include "selenography/SelenographicWindow.hpp"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

#include "ephemeris/instant_ephemeris.hpp"
#include "frame/Backdrop.hpp"
#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"

namespace orvo {

// The values are matched to the members of CalculatorFrame by position, so a member added or moved
// there must be followed in all three tables. This one differs in filling blank time boxes with 0,
// checking boxes as they are left and letting Esc close the window.
const CalculatorFrame kLibrationFrame = {
    "F_Librazion", "Calcolo della librazione lunare", 9300, 5940, 0, 0, 4400, TablesSections::ThroughNutation,
    CalculatorBackground::ButtonText, true, BlankTime::Zero, true, true,
};

// The one frame without the Moon behind the controls. Its boxes are not checked when left, so a
// wrong hour comes to light at Ok.
const CalculatorFrame kTerminatorFrame = {
    "F_terminatore", "Calcolo della posizione del terminatore", 8115, 5730, 0, 0, 4500, TablesSections::All,
    CalculatorBackground::WindowText, false, BlankTime::Now, false, false,
};

// Opens 200 twips from the left edge; the other two open at 0.
const CalculatorFrame kColongitudeFrame = {
    "F_colongitudine", "Calcolo della colongitudine", 8100, 5760, 200, 0, 4700, TablesSections::All,
    CalculatorBackground::WindowText, true, BlankTime::Now, false, false,
};

namespace {

// One text per box, so the user can tell which entry is meant. The empty string after the switch
// is reached by no InstantBox value.
QString notANumber(InstantBox role)
{
    switch (role) {
    case InstantBox::Day: return QStringLiteral("Il valore immesso nella casella del giorno non è un numero");
    case InstantBox::Month: return QStringLiteral("Il valore immesso nella casella del mese non è un numero");
    case InstantBox::Year: return QStringLiteral("Il valore immesso nella casella dell'anno non è un numero");
    case InstantBox::Hour: return QStringLiteral("Il valore immesso nella casella dell'ora non è un numero");
    case InstantBox::Minute: return QStringLiteral("Il valore immesso nella casella dei minuti non è un numero");
    case InstantBox::Second: return QStringLiteral("Il valore immesso nella casella dei secondi non è un numero");
    }
    return {};
}

// Links a box to its range rule. Day and month give nothing, because whether a day is valid
// depends on the rest of the date and can't be judged from one box.
std::optional<InstantField> checkedField(InstantBox role)
{
    switch (role) {
    case InstantBox::Year: return InstantField::Year;
    case InstantBox::Hour: return InstantField::Hour;
    case InstantBox::Minute: return InstantField::Minute;
    case InstantBox::Second: return InstantField::Second;
    default: return std::nullopt;
    }
}

QString outOfRange(InstantField field)
{
    switch (field) {
    case InstantField::Year: return QStringLiteral("L'anno deve essere diverso da 0");
    case InstantField::Hour: return QStringLiteral("L'ora deve essere compresa tra 0 e 23");
    case InstantField::Minute: return QStringLiteral("I minuti devono essere compresi tra 0 e 59");
    case InstantField::Second: return QStringLiteral("I secondi devono essere compresi tra 0 e 59");
    }
    return {};
}

}  // namespace

// The frame is kept by reference, not copied, so it must outlive the window; the constants above
// do.
SelenographicWindow::SelenographicWindow(WindowHost& host, const CalculatorFrame& frame)
    : MoonWindow(host, QString::fromLatin1(frame.name), QString::fromUtf8(frame.caption), frame.helpContext),
      m_frame(frame)
{
    setDesign(frame.widthTwips, frame.heightTwips, frame.leftTwips, frame.topTwips, false, Scaling::All);
    QPalette p = palette();
    // A text colour is used as the background. Child widgets inherit this palette, so a control
    // that needs normal colours must set its own.
    p.setColor(QPalette::Window, p.color(frame.background == CalculatorBackground::ButtonText ? QPalette::ButtonText
                                                                                              : QPalette::WindowText));
    setPalette(p);
    setAutoFillBackground(true);
    // On the dark colour, without the light backdrop of the other calculators.
    const auto picture = host.services().files.programDir() / kMoonPictureFile;
    showBackgroundPicture(frame.moonPicture
                              ? moonPictureAt(QString::fromStdString(picture.string()), kCalculatorPictureSide)
                              : QImage());
}

void SelenographicWindow::wireInstant(const std::array<QLineEdit*, kInstantBoxes>& boxes,
                                      const std::array<QRadioButton*, 2>& era, QPushButton* ok, QPushButton* exit)
{
    // Stored for openCalculator, box and beforeChrist, which have no valid pointers before this
    // call.
    m_boxes = boxes;
    m_era = era;
    Clock& clock = *host().services().clock;
    // Builds a refill from a pointer to one member of the time. The clock is read when the refill
    // runs, not here, so a box blanked an hour later gets the hour of that moment. The clock is
    // held by reference and must outlive the boxes.
    auto now = [&clock](int CivilDateTime::*field) {
        return [&clock, field] { return QString::number(clock.now().*field); };
    };
    const bool zeroTime = m_frame.blankTime == BlankTime::Zero;
    auto zero = [] { return QStringLiteral("0"); };
    // In the order of InstantBox, like boxes. The blank-time setting governs the last three; day,
    // month and year come from the clock in every window.
    const std::function<QString()> refills[kInstantBoxes] = {
        now(&CivilDateTime::day),
        now(&CivilDateTime::month),
        now(&CivilDateTime::year),
        zeroTime ? std::function<QString()>(zero) : now(&CivilDateTime::hour),
        zeroTime ? std::function<QString()>(zero) : now(&CivilDateTime::minute),
        zeroTime ? std::function<QString()>(zero) : now(&CivilDateTime::second),
    };
    for (std::size_t i = 0; i < kInstantBoxes; ++i) {
        applyFieldConventions(boxes[i]);
        refillWhenEmpty(boxes[i], refills[i], true);
        const auto role = static_cast<InstantBox>(i);
        // Day and month are left out even where the frame asks for checks, as checkedField gives
        // them no rule.
        if (m_frame.checksWhenLeft && checkedField(role)) whenLeft(boxes[i], [this, role] { checkLeft(role); });
    }
    // The call goes through the lambda to the virtual compute, so the button runs the derived
    // window's own computation.
    connect(ok, &QPushButton::clicked, this, [this] { compute(); });
    setDefaultButton(ok);
    exitOn(exit);
    if (m_frame.escapeExits) {
        // Works while the focus is in this window or one of its children, so Esc pressed elsewhere
        // does not close it.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        // Esc clicks the button instead of closing directly, so both ways out run the same code.
        connect(escape, &QShortcut::activated, exit, &QPushButton::click);
    }
    // Day, month, year, the era, hour, minute, second, then the buttons.
    QWidget* order[] = {boxes[0], boxes[1], boxes[2], era[0], era[1], boxes[3], boxes[4], boxes[5], ok, exit};
    // setTabOrder links just two widgets at a time, so ten widgets need nine calls made from first
    // to last.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

// Runs in the order site, boxes, tables, and stops at the first load that fails; the steps after
// it are then skipped.
void SelenographicWindow::openCalculator()
{
    const auto site = loadSite();
    if (!site) return;
    m_site = *site;
    // The clock is read once for all six boxes. Separate readings around midnight could join the
    // old day to the new hour.
    const CivilDateTime t = host().services().clock->now();
    const int values[kInstantBoxes] = {t.day, t.month, t.year, t.hour, t.minute, t.second};
    for (std::size_t i = 0; i < kInstantBoxes; ++i) m_boxes[i]->setText(QString::number(values[i]));
    if (!loadTables(m_frame.sections)) return;
    // The focus is set when the event loop next runs, after the constructor has finished. Naming
    // the box as context cancels the call if the box is destroyed first.
    QTimer::singleShot(0, m_boxes[0], [day = m_boxes[0]] { day->setFocus(Qt::OtherFocusReason); });
}

// Checks that the text is a number and nothing more; ranges are left to the callers.
std::optional<double> SelenographicWindow::readBox(InstantBox role)
{
    const auto value = fieldNumber(box(role));
    if (!value) failValidation(*host().services().messages, this, notANumber(role), box(role));
    return value;
}

bool SelenographicWindow::checkRange(InstantBox role, double value)
{
    const auto field = checkedField(role);
    // A box without a rule passes here whatever its value.
    if (!field || instantFieldInRange(*field, value)) return true;
    return failValidation(*host().services().messages, this, outOfRange(*field), box(role));
}

void SelenographicWindow::checkLeft(InstantBox role)
{
    // A box left because the window closed is not checked any more.
    if (!isVisible()) return;
    // The range is judged only for a number, so one bad entry gives one message. The result is
    // dropped because no computation waits for it.
    if (const auto value = readBox(role)) checkRange(role, *value);
}

bool SelenographicWindow::beforeChrist() const { return m_era[0]->isChecked(); }

std::optional<CalendarDate> SelenographicWindow::readInstant()
{
    CalendarDate instant;
    // Pairs each box with the field it fills. Reading stops at the first failure, so the user sees
    // one message at a time and no half-filled instant gets out.
    for (auto [role, value] : {std::pair{InstantBox::Day, &instant.Day}, std::pair{InstantBox::Month, &instant.Month},
                               std::pair{InstantBox::Year, &instant.Year}, std::pair{InstantBox::Hour, &instant.Hour},
                               std::pair{InstantBox::Minute, &instant.Minute},
                               std::pair{InstantBox::Second, &instant.Second}}) {
        const auto read = readBox(role);
        if (!read) return std::nullopt;
        *value = *read;
    }
    // The year stays as typed and the era travels beside it; code that needs a continuous count of
    // years asks for astronomicalYear.
    instant.Era = beforeChrist() ? CalendarEra::AC : CalendarEra::DC;
    return instant;
}

}  // namespace orvo
