#include "platform/FieldConventions.hpp"

#include <vector>

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "platform/Services.hpp"

namespace orvo {

namespace {

// The conventions of one control, in one event filter so that their order is
// fixed: on focus out the refill, then the comma, then the checks; on a key
// the typing limit, then the decimal comma.
class FieldFilter final : public QObject {
public:
    // The control's filter, installed the first time.
    static FieldFilter& of(QWidget* control)
    {
        for (QObject* child : control->children())
            if (auto* existing = dynamic_cast<FieldFilter*>(child)) return *existing;
        auto* filter = new FieldFilter(control);
        control->installEventFilter(filter);
        return *filter;
    }

    bool selectOnFocus = false;
    bool typedComma = false;
    bool commaOnLeave = false;
    int typingLimit = 0;
    std::function<QString()> refill;
    bool blanksAreEmpty = false;
    std::vector<std::function<void()>> atOnce;
    std::vector<std::function<void()>> toProgramControl;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_control) return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            // Queued, so that the click that gave the focus does not undo it.
            if (selectOnFocus && m_box) QTimer::singleShot(0, m_box, [box = m_box] { box->selectAll(); });
            return false;
        case QEvent::FocusOut: focusLost(static_cast<QFocusEvent*>(event)->reason()); return false;
        case QEvent::KeyPress: return keyPressed(static_cast<QKeyEvent*>(event)->text());
        default: return false;
        }
    }

private:
    explicit FieldFilter(QWidget* control)
        : QObject(control), m_control(control), m_box(qobject_cast<QLineEdit*>(control))
    {
    }

    void focusLost(Qt::FocusReason reason)
    {
        // A message box, a menu or another program that takes the focus
        // leaves an empty box as it is: it is filled when the user moves on
        // to another control.
        const bool toControl = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (m_box && refill && toControl) {
            const QString text = blanksAreEmpty ? m_box->text().trimmed() : m_box->text();
            if (text.isEmpty()) m_box->setText(refill());
        }
        if (m_box && commaOnLeave && m_box->text().contains(QLatin1Char('.')))
            m_box->setText(m_box->text().replace(QLatin1Char('.'), QLatin1Char(',')));
        for (const auto& check : atOnce) check();
        if (!toControl) return;
        for (const auto& check : toProgramControl) QTimer::singleShot(0, m_control, check);
    }

    // True when the key is taken here.
    bool keyPressed(const QString& typed)
    {
        if (!m_box) return false;
        if (typingLimit > 0 && !typed.isEmpty() && typed.at(0).isPrint()) {
            const qsizetype kept = m_box->text().size() - m_box->selectedText().size();
            if (kept + typed.size() > typingLimit) return true;
        }
        if (typedComma && typed == QStringLiteral(".")) {
            m_box->insert(QStringLiteral(","));
            return true;
        }
        return false;
    }

    QWidget* m_control;
    QLineEdit* m_box;
};

}  // namespace

void applyFieldConventions(QLineEdit* box, FieldKind kind)
{
    FieldFilter& f = FieldFilter::of(box);
    f.selectOnFocus = true;
    f.typedComma = kind == FieldKind::Decimal;
}

void refillWhenEmpty(QLineEdit* box, std::function<QString()> refill, bool blanksAreEmpty)
{
    FieldFilter& f = FieldFilter::of(box);
    f.refill = std::move(refill);
    f.blanksAreEmpty = blanksAreEmpty;
}

void commaOnLeave(QLineEdit* box) { FieldFilter::of(box).commaOnLeave = true; }

void limitTyping(QLineEdit* box, int limit) { FieldFilter::of(box).typingLimit = limit; }

void whenLeft(QWidget* control, std::function<void()> check, LeaveCheck when)
{
    FieldFilter& f = FieldFilter::of(control);
    (when == LeaveCheck::AnyFocusLoss ? f.atOnce : f.toProgramControl).push_back(std::move(check));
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
