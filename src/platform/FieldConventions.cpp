#include "platform/FieldConventions.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "platform/Services.hpp"

namespace orvo {

namespace {

class SelectAndComma final : public QObject {
public:
    SelectAndComma(QLineEdit* box, bool decimal) : QObject(box), m_box(box), m_decimal(decimal) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box) return false;
        if (event->type() == QEvent::FocusIn) {
            // Queued, so that the click that gave the focus does not undo it.
            QTimer::singleShot(0, m_box, [box = m_box] { box->selectAll(); });
        } else if (m_decimal && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->text() == QStringLiteral(".")) {
                m_box->insert(QStringLiteral(","));
                return true;
            }
        }
        return false;
    }

private:
    QLineEdit* m_box;
    bool m_decimal;
};

class Refill final : public QObject {
public:
    Refill(QLineEdit* box, std::function<QString()> refill, bool blanks)
        : QObject(box), m_box(box), m_refill(std::move(refill)), m_blanks(blanks)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusOut) {
            const QString text = m_blanks ? m_box->text().trimmed() : m_box->text();
            if (text.isEmpty()) m_box->setText(m_refill());
        }
        return false;
    }

private:
    QLineEdit* m_box;
    std::function<QString()> m_refill;
    bool m_blanks;
};

}  // namespace

void applyFieldConventions(QLineEdit* box, FieldKind kind)
{
    box->installEventFilter(new SelectAndComma(box, kind == FieldKind::Decimal));
}

void refillWhenEmpty(QLineEdit* box, std::function<QString()> refill, bool blanksAreEmpty)
{
    box->installEventFilter(new Refill(box, std::move(refill), blanksAreEmpty));
}

bool failValidation(Messenger& messages, QWidget* window, const QString& text, QLineEdit* field)
{
    messages.error(window, text);
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
    return false;
}

}  // namespace orvo
