#pragma once
// The conventions every input box of the windows follows: the whole text is
// selected when the box gets the focus, a typed "." becomes ",", and a date or
// time box left empty is filled again with its current value.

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

// Installs select-on-focus (and the decimal comma for FieldKind::Decimal).
void applyFieldConventions(QLineEdit* box, FieldKind kind = FieldKind::Text);

// When box loses the focus empty (or, with blanksAreEmpty, holding only
// blanks), it is filled with refill().
void refillWhenEmpty(QLineEdit* box, std::function<QString()> refill, bool blanksAreEmpty = false);

// A value failed validation: shows text under the title "Errore" and gives the
// focus back to field (with its text selected). Always returns false, so that
// a check can end with "return failValidation(...)".
bool failValidation(Messenger& messages, QWidget* window, const QString& text, QLineEdit* field);

}  // namespace orvo
