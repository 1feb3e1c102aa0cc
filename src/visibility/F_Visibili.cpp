/*
 * Lays out a window that computes a visibility table for one month of a year, for a chosen body
 * and site, on top of what VisibilityWindow provides. OK hands calcolo to run, which gets either a
 * table or nothing when the input is refused. Salva writes the table lastTable holds, so it
 * depends on an earlier computation.
 */
#include "visibility/F_Visibili.hpp"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"

namespace orvo {

namespace {
constexpr int kMonthBoxLength = 2;
}  // namespace

F_Visibili::F_Visibili(WindowHost& host) : VisibilityWindow(host, QStringLiteral("F_Visibili"), 4600)
{
    buildTable(QRectF(120, 120, 7092, 252), QRectF(110, 360, 7092, 3972));

    QGroupBox* Frame2 = frame("Frame2", QRectF(7320, 240, 1932, 972));
    label("Label2", QStringLiteral("Data ( > 1582)"), Frame2, QRectF(60, 180, 1812, 252), true);
    // Frame2 is the parent widget, so Qt deletes the box together with the frame.
    Mes22 = place(new QLineEdit(Frame2), 300, 540, 480, 288);
    Mes22->setObjectName(QStringLiteral("Mes22"));
    applyFieldConventions(Mes22);
    limitTyping(Mes22, kMonthBoxLength);
    refillWhenEmpty(Mes22, [this] { return QString::number(today().month); }, true);
    buildYear(Frame2, QRectF(900, 540, 720, 288));

    QGroupBox* Frame1 = frame("Frame1", QRectF(7320, 1320, 1932, 972));
    label("Label1", QStringLiteral("Corpo Celeste"), Frame1, QRectF(60, 180, 1812, 252), true);
    buildBodyOptions(Frame1, QRectF(240, 540, 720, 288), QRectF(1020, 540, 780, 288));

    buildSite(QRectF(7320, 2400, 1932, 1932));
    buildProgress(QRectF(1920, 1920, 3612, 972), QRectF(120, 600, 3372, 252));
    buildButtons(QRectF(7380, 4440, 492, 372), QRectF(7980, 4440, 612, 372), QRectF(8700, 4440, 492, 372));
    setDefaultButton(OK);
    setDesign(9360, 4920, 0, 0, false);

    connect(OK, &QPushButton::clicked, this, &F_Visibili::Ok_Click);
    connect(Salva, &QPushButton::clicked, this, &F_Visibili::Salva_Click);

    // The constructor can end here, so the layout and the button connections have to be complete
    // before this call.
    if (!openSite()) return;
    Mes22->setText(QString::number(today().month));
}

void F_Visibili::Ok_Click()
{
    run([this] { return calcolo(); });
}

std::optional<VisibilityTable> F_Visibili::calcolo()
{
    const VisibilityBody which = body();
    const auto month = fieldNumber(Mes22);
    const auto year = fieldNumber(Ann22);
    // There is no day box, so day 1 stands in for the whole month. The two empty tests come first
    // because reading an empty optional is undefined.
    if (!month || !year || !visibilityDateValid(1, *month, *year)) {
        failValidation(*host().services().messages, this, QStringLiteral("Controlla la data"), Mes22);
        return std::nullopt;
    }
    // The site is read only once the date has passed, so one click does not report both.
    const auto site = readSite();
    if (!site) return std::nullopt;
    // The conversion to int relies on the date check above having accepted both numbers.
    const int m = static_cast<int>(*month);
    const int y = static_cast<int>(*year);
    // The progress display is opened after the last refusal, with the number of days in the month,
    // before the callback below starts passing it day numbers.
    showProgress(visibilityMonthDays(m, y));
    return computeVisibilityMonth(which, m, y, *site, m_tables, [this](int day) { setProgress(day); });
}

void F_Visibili::Salva_Click()
{
    // Without a table there is nothing to dereference, and the click has no effect.
    if (!lastTable()) return;
    save(QString::fromLatin1(kVisibilityTableFile), visibilityTableFile(*lastTable()));
}

}  // namespace orvo
