/*
 * Builds a window that takes one typed instant and shows three angles of the Sun beside their
 * captions. The constructor places the widgets, hides the result group, hands the input boxes to
 * wireInstant and calls openCalculator; the calculation enters through compute(), which runs
 * Calcola1. Calcola1 hides the results first and shows them again as its last step, so a refused
 * input leaves no old values on display.
 */
#include "selenography/F_colongitudine.hpp"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ephemeris/MoonWindow.hpp"
#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"
#include "selenography/colongitude.hpp"

namespace orvo {

namespace {

// Declarations only, without a selector; the result helper wraps them in a QLabel rule.
const QString kResultStyle = QStringLiteral(
    "background-color: rgb(0, 0, 128); color: rgb(255, 255, 0); border: 1px solid black;");

}  // namespace

F_colongitudine::F_colongitudine(WindowHost& host) : SelenographicWindow(host, kColongitudeFrame)
{
    // Captions and separators keep the system's face colour over the dark window.
    auto caption = [&](const char* name, const QString& text, double left, double top, double width) {
        auto* l = place(new QLabel(text, this), left, top, width, 252);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        // The palette a label starts with can carry colours inherited from the dark window, so
        // both roles are taken from the application's palette. They show as a background only
        // because the label is told to fill itself.
        QPalette face = l->palette();
        face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        face.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
        l->setPalette(face);
        l->setAutoFillBackground(true);
        return l;
    };
    auto box = [&](const char* name, double left, double top, double width) {
        auto* b = place(new QLineEdit(this), left, top, width, 288);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    caption("Label2", QStringLiteral("Data"), 6120, 840, 1572);
    Gio22 = box("Gio22", 6120, 1200, 375);
    Mes22 = box("Mes22", 6600, 1200, 375);
    Ann22 = box("Ann22", 7080, 1200, 615);
    // The colons stand in the gaps between the boxes.
    caption("Label5", QStringLiteral(":"), 6495, 1200, 105);
    // The month box ends at 6600 + 375 = 6975 and the year box starts at 7080, which leaves the
    // 105 of this colon.
    caption("Label4", QStringLiteral(":"), 6975, 1200, 105);
    auto* ac0 = place(new QRadioButton(QStringLiteral("AC"), this), 6120, 1680, 612, 252);
    ac0->setObjectName(QStringLiteral("AC(0)"));
    auto* ac1 = place(new QRadioButton(QStringLiteral("DC"), this), 7080, 1680, 612, 252);
    ac1->setObjectName(QStringLiteral("AC(1)"));
    ac1->setChecked(true);
    // The same recolouring as in caption, which makes only labels; without it the option texts
    // would keep the window's colours.
    for (QRadioButton* option : {ac0, ac1}) {
        QPalette face = option->palette();
        face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        face.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
        option->setPalette(face);
        option->setAutoFillBackground(true);
    }
    caption("Label3", QStringLiteral("Ora"), 6120, 2040, 1572);
    Ore1 = box("Ore1", 6240, 2400, 375);
    Minut = box("Minut", 6720, 2400, 375);
    Secondi1 = box("Secondi1", 7200, 2400, 375);
    caption("Label7", QStringLiteral(":"), 6615, 2400, 105);
    caption("Label6", QStringLiteral(":"), 7095, 2400, 105);
    ok = place(new QPushButton(QStringLiteral("&Ok"), this), 6600, 3480, 732, 372);
    ok->setObjectName(QStringLiteral("ok"));
    Esci = place(new QPushButton(QStringLiteral("&Esci"), this), 6600, 4080, 732, 372);
    Esci->setObjectName(QStringLiteral("Esci"));

    auto result = [&](const char* name, const QString& text, double left, double top, double width, double height) {
        auto* l = place(new QLabel(text, this), left, top, width, height);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        // Lets the long title break into a second line within its height of 492; the other
        // captions have room for one line of 252.
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("QLabel { ") + kResultStyle + QStringLiteral(" }"));
        return l;
    };
    Label1 = result("Label1", QStringLiteral("LONGITUDINE E COLONGITUDINE SELENOGRAFICA DEL SOLE"), 1560, 720, 3132, 492);
    LonselSol = result("LonselSol", QStringLiteral("Longitudine selenografica del Sole"), 1080, 1920, 2772, 252);
    LatselSol = result("LatselSol", QStringLiteral("Latitudine selenografica del Sole"), 1080, 2520, 2772, 252);
    ColonSelSol = result("ColonSelSol", QStringLiteral("Colongitudine selenografica del Sole"), 1080, 3120, 2772, 252);
    auto value = [&](const char* name, double top) {
        auto* b = place(new QLineEdit(this), 4080, top, 1095, 288);
        b->setObjectName(QString::fromLatin1(name));
        // Read-only rather than disabled, so a value can still be selected and copied. ClickFocus
        // keeps these boxes out of the Tab order, which then passes through the input widgets
        // only.
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::ClickFocus);
        QFont font = b->font();
        font.setBold(true);
        b->setFont(font);
        return b;
    };
    longsol1 = value("longsol1", 1920);
    LatSol1 = value("LatSol1", 2520);
    ColSelSol1 = value("ColSelSol1", 3120);
    // The value boxes are still empty, so the group stays hidden until the first successful
    // calculation.
    showResults(false);

    // Day, month, year, hour, minute, second, then AC before DC: the lists are positional, so a
    // new order here would change what each box means.
    wireInstant({Gio22, Mes22, Ann22, Ore1, Minut, Secondi1}, {ac0, ac1}, ok, Esci);
    openCalculator();
}

void F_colongitudine::showResults(bool shown)
{
    // The element type is spelled out because labels and line edits are mixed, and a bare braced
    // list could not settle on one pointer type. A new result widget must be added here, or it
    // would stay visible after a refused input.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, LatselSol, LonselSol, ColonSelSol, longsol1, LatSol1,
                                                      ColSelSol1})
        w->setVisible(shown);
}

void F_colongitudine::Calcola1()
{
    showResults(false);
    Messenger& messages = *host().services().messages;
    // Gives the whole instant or nothing, so no half-read date reaches the checks.
    const auto read = readInstant();
    if (!read) return;
    const CalendarDate& instant = *read;

    const InstantCheck check = checkCalculatorInstant(instant);
    if (check.fault) {
        // One fault is handled per run, and each case returns, so the calculation below is reached
        // only with an instant that passed.
        switch (*check.fault) {
        case InstantFault::YearZero:
            // The caret goes to the start of the year; the focus stays where it is.
            messages.error(this, QStringLiteral("Anno deve essere diverso da zero"));
            Ann22->setCursorPosition(0);
            return;
        case InstantFault::Date:
            // The number of beeps comes from the check itself and sounds before the message opens.
            beep(check.beeps);
            failValidation(messages, this, QStringLiteral("Controlla la data"), Gio22);
            return;
        case InstantFault::Hour:
            failValidation(messages, this, QStringLiteral("Ora deve essere compresa tra 0 e 24"), Ore1);
            return;
        case InstantFault::Minute:
            failValidation(messages, this, QStringLiteral("Minuto deve essere compreso tra 0 e 60"), Minut);
            return;
        case InstantFault::Second:
            failValidation(messages, this, QStringLiteral("Secondo deve essere compreso tra 0 e 60"), Secondi1);
            return;
        }
    }

    // Of the site only DeltaTFlag is needed: where the Sun stands over the Moon does not depend on
    // the observer's place on Earth.
    const SunColongitude c = sunColongitude(Selenografica(instant, site().DeltaTFlag, tables(), m_work));
    // Longitude and colongitude share one format, while the latitude has its own.
    longsol1->setText(fromUtf8(formatColongitudeAngle(c.Longitude)));
    LatSol1->setText(fromUtf8(formatSubsolarLatitude(c.Latitude)));
    ColSelSol1->setText(fromUtf8(formatColongitudeAngle(c.Colongitude)));
    // Comes after all three boxes are filled, so they appear together with values of the same
    // instant.
    showResults(true);
}

}  // namespace orvo
