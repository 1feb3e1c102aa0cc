#pragma once
// The conventions the input boxes of the windows follow: the whole text is
// selected when the box gets the focus, a typed "." becomes ",", a date or
// time box left empty is filled again with its current value, a check runs
// when the focus leaves a control, and a box takes at most so many typed
// characters. Each control has one filter holding the conventions it follows.

#include <functional>

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

namespace orvo {

class Messenger;

enum class FieldKind {
    Text,      // select on focus only
    Decimal,   // select on focus, "." typed becomes ","
};

// When a check given to whenLeft runs.
enum class LeaveCheck {
    // After the focus-out handling (a refill included), and only when the
    // focus goes to another control of the program, not to a message box or
    // another program.
    ToProgramControl,
    // At once, whatever takes the focus.
    AnyFocusLoss,
};

// Installs select-on-focus (and the decimal comma for FieldKind::Decimal).
void applyFieldConventions(QLineEdit* box, FieldKind kind = FieldKind::Text);

// When box loses the focus empty (or, with blanksAreEmpty, holding only
// blanks) to another control of the program, it is filled with refill(); a
// message box, a menu or another program taking the focus leaves it empty.
void refillWhenEmpty(QLineEdit* box, std::function<QString()> refill, bool blanksAreEmpty = false);

// When box loses the focus, every "." of its text becomes "," (text pasted or
// set by the window included), after the refill.
void commaOnLeave(QLineEdit* box);

// At most limit characters can be typed into box (0: no limit); text the
// window puts there itself is never cut.
void limitTyping(QLineEdit* box, int limit);

// Runs check when control loses the focus, as when says; after the refill and
// the comma of the box.
void whenLeft(QWidget* control, std::function<void()> check, LeaveCheck when = LeaveCheck::ToProgramControl);

// A value failed validation: shows text under the title "Errore" and gives the
// focus back to field (with its text selected). Always returns false, so that
// a check can end with "return failValidation(...)".
bool failValidation(Messenger& messages, QWidget* window, const QString& text, QLineEdit* field);

}  // namespace orvo
