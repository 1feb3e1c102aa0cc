/*
 * Builds a window that tells on which day Easter falls in a typed year. The constructor lays out
 * the controls, hides the result and the greeting, and puts the current year in the box. Each
 * click validates the year, computes the Sunday, compares it with the clock to choose the tense,
 * and rebuilds the result label. After either outcome the box has the focus with its text
 * selected, ready for another year.
 */
#include "tools/F_Pasqua.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/WindowHost.hpp"
#include "platform/clock.hpp"
#include "platform/SystemColours.hpp"
#include "tools/easter.hpp"

namespace orvo {

namespace {

constexpr double kWindowWidth = 4620;

// An invalid background, as QColor() gives, changes only the text colour and leaves the label
// unfilled, so the window shows through.
void colours(QLabel* l, const QColor& text, const QColor& background)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        l->setAutoFillBackground(true);
    }
    l->setPalette(p);
}

}  // namespace

F_Pasqua::F_Pasqua(WindowHost& host)
    : ToolWindow(host, QStringLiteral("F_Pasqua"), QStringLiteral("Calcolo della Pasqua"), 5400)
{
    setBackgroundColour(activeBorderColour());
    label("Label1", QStringLiteral("Introduci l'anno di cui vuoi calcolare il giorno di Pasqua"), 240, 120, 4092, 252);
    Text1 = box("Text1", 240, 600, 855, 288, 5);
    Label2 = label("Label2", QStringLiteral("L'anno deve essere maggiore di 1582"), 1440, 600, 2892, 372);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    colours(Label2, QColor(0, 255, 255), QColor(Qt::black));
    Label4 = label("Label4", QString(), 2232, 1320, 0, 0);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFrameStyle(QFrame::Box | QFrame::Plain);
    colours(Label4, palette().color(QPalette::WindowText), QColor(255, 255, 128));
    Label4->hide();
    Ok = button("Ok", QStringLiteral("&Ok"), 840, 1920, 612, 372);
    Label3 = label("Label3", QStringLiteral("Auguri !"), 1560, 1920, 1452, 372);
    Label3->setAlignment(Qt::AlignCenter);
    QFont wishes(QStringLiteral("Arial"));
    wishes.setPointSizeF(16.5);
    wishes.setBold(true);
    Label3->setFont(wishes);
    colours(Label3, QColor(Qt::red), QColor());
    Label3->hide();
    Esci = button("Esci", QStringLiteral("&Esci"), 3120, 1920, 612, 372);
    designPositionOnly(kWindowWidth, 2460, 1884, 1552);

    Text1->setText(QString::number(now().year));
    connect(Ok, &QPushButton::clicked, this, &F_Pasqua::Ok_Click);
    exitOn(Esci);
    setDefaultButton(Ok);
}

void F_Pasqua::Ok_Click()
{
    const EasterYear y = readEasterYear(Text1->text().toStdString());
    if (y.Problem != EasterYearProblem::None) {
        host().services().messages->notice(this, y.Problem == EasterYearProblem::Above32767
                                                     ? QStringLiteral("L'anno deve essere minore di 32768")
                                                     : QStringLiteral("L'anno deve essere maggiore di 1582"));
        Text1->setFocus();
        Text1->selectAll();
        // Label3 and Label4 are not touched on this path, so an earlier result stays visible after
        // a refused year.
        return;
    }
    const EasterDate easter = easterSunday(y.Year);
    // The clock is read at each click, so a window left open past midnight still picks the right
    // tense.
    const EasterTense tense = easterTense(y.Year, easter, now());
    QString text = QStringLiteral(" Il giorno di Pasqua per l'anno ") + QString::number(y.Year);
    switch (tense) {
    case EasterTense::Future: text += QStringLiteral(" sarà il "); break;
    case EasterTense::Past: text += QStringLiteral(" è stato il "); break;
    case EasterTense::Today: text += QStringLiteral(" è  OGGI "); break;
    }
    // The text for today already ends in "OGGI" and takes no date. Easter Sunday falls in March or
    // April, so any month other than 3 is April: day 31 of month 3 adds "31 marzo ".
    if (tense != EasterTense::Today)
        text += QString::number(easter.Day) + QStringLiteral(" ") +
                (easter.Month == 3 ? QStringLiteral("marzo ") : QStringLiteral("aprile "));
    // Set on every successful click, so the greeting disappears again when another year follows
    // the one whose Easter is today.
    Label3->setVisible(tense == EasterTense::Today);
    Label4->setText(text);
    sizeLabelToText(Label4, kWindowWidth / 2, 1320);
    Label4->show();
    Text1->setFocus();
    Text1->selectAll();
}

}  // namespace orvo
