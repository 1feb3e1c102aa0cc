#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/FieldConventions.hpp"

using orvo::FieldKind;
using orvo::LeaveCheck;

namespace {

void loseFocus(QWidget* control, Qt::FocusReason reason)
{
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(control, &out);
}

void typeKey(QLineEdit* box, const QString& text)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &key);
}

}  // namespace

// The typing limit counts what stays of the text, is checked before the
// decimal comma, and never cuts text the window sets.
TEST(FieldConventions, TypingLimitComesBeforeTheDecimalComma)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    orvo::applyFieldConventions(box, FieldKind::Decimal);
    orvo::limitTyping(box, 3);
    typeKey(box, QStringLiteral("1"));
    typeKey(box, QStringLiteral("."));
    typeKey(box, QStringLiteral("5"));
    EXPECT_EQ(box->text(), "1,5");
    typeKey(box, QStringLiteral("."));  // a fourth character
    typeKey(box, QStringLiteral("7"));
    EXPECT_EQ(box->text(), "1,5");
    box->selectAll();
    typeKey(box, QStringLiteral("9"));  // replaces the selection
    EXPECT_EQ(box->text(), "9");
    box->setText(QStringLiteral("123456"));
    EXPECT_EQ(box->text(), "123456");
}

// On leaving: the refill, then the comma, then the checks; the refill and a
// check for the program's controls skip a focus taken by a message box or
// another window, and that check waits for the end of the event; one filter
// per control.
TEST(FieldConventions, LeavingRunsRefillCommaAndChecksInOrder)
{
    struct Case {
        const char* name;
        Qt::FocusReason reason;
        QString typed;
        QString afterLeave;
        int atOnce;
        int queued;
    };
    const Case cases[] = {
        {"tab, empty", Qt::TabFocusReason, QString(), "0", 1, 1},
        {"tab, blanks", Qt::TabFocusReason, QStringLiteral("  "), "0", 1, 1},
        {"tab, point", Qt::TabFocusReason, QStringLiteral("1.5"), "1,5", 1, 1},
        {"message box", Qt::ActiveWindowFocusReason, QStringLiteral("2.5"), "2,5", 1, 0},
        // A refill behind a message box showed a valid-looking value under
        // the message about the empty box.
        {"message box, empty", Qt::ActiveWindowFocusReason, QString(), "", 1, 0},
        {"popup, blanks", Qt::PopupFocusReason, QStringLiteral("  "), "  ", 1, 0},
        {"mouse, empty", Qt::MouseFocusReason, QString(), "0", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* box = new QLineEdit(&window);
        box->setText(c.typed);
        orvo::applyFieldConventions(box);
        orvo::refillWhenEmpty(box, [] { return QStringLiteral("0"); }, true);
        orvo::commaOnLeave(box);
        QString seenAtOnce;
        QString seenQueued;
        int atOnce = 0;
        int queued = 0;
        orvo::whenLeft(box, [&] { ++atOnce; seenAtOnce = box->text(); }, LeaveCheck::AnyFocusLoss);
        orvo::whenLeft(box, [&] { ++queued; seenQueued = box->text(); });
        loseFocus(box, c.reason);
        EXPECT_EQ(box->text(), c.afterLeave);
        EXPECT_EQ(atOnce, c.atOnce);
        EXPECT_EQ(seenAtOnce, c.afterLeave);
        EXPECT_EQ(queued, 0);
        QApplication::processEvents();
        EXPECT_EQ(queued, c.queued);
        if (c.queued) {
            EXPECT_EQ(seenQueued, c.afterLeave);
        }
        EXPECT_EQ(box->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size(),
                  QLineEdit().findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size() + 1);
    }
}

// The whole text is selected once the focus has come, after the click.
TEST(FieldConventions, FocusSelectsTheWholeText)
{
    QWidget window;
    auto* box = new QLineEdit(QStringLiteral("12,5"), &window);
    orvo::applyFieldConventions(box);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &in);
    EXPECT_FALSE(box->hasSelectedText());
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), "12,5");
}
