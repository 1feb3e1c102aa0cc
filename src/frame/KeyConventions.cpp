#include "frame/KeyConventions.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "frame/ChildWindow.hpp"

namespace orvo {

namespace {

// A control of root that can take the focus now.
bool focusable(const QWidget* root, const QWidget* w)
{
    return w && w != root && root->isAncestorOf(w) && !w->isWindow() && w->isVisible() && w->isEnabled()
           && w->focusPolicy() != Qt::NoFocus && !w->focusProxy();
}

// The buttons of the exclusive group of option buttons w belongs to; empty
// when w is no such button.
QList<QAbstractButton*> optionGroupOf(QWidget* w)
{
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button || !button->isCheckable()) return {};
    if (const QButtonGroup* group = button->group()) return group->exclusive() ? group->buttons() : QList<QAbstractButton*>();
    if (!button->autoExclusive() || !button->parentWidget()) return {};
    QList<QAbstractButton*> members;
    for (QAbstractButton* b : button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (b->autoExclusive() && b->isCheckable() && !b->group()) members.push_back(b);
    return members;
}

// A control that uses Tab itself: a multi-line text being edited, a table
// that moves between its cells.
bool usesTab(const QWidget* w)
{
    if (const auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly() && !text->tabChangesFocus();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return !text->isReadOnly() && !text->tabChangesFocus();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) return view->tabKeyNavigation();
    return false;
}

bool typesText(const QObject* w)
{
    if (const auto* box = qobject_cast<const QComboBox*>(w)) return box->isEditable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

}  // namespace

QWidget* focusTarget(QWidget* window)
{
    const auto takes = [window](QWidget* w) {
        return w && w != window && window->isAncestorOf(w) && w->isVisible() && w->isEnabled();
    };
    if (QWidget* last = window->focusWidget(); takes(last)) return last;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (takes(w) && (w->focusPolicy() & Qt::TabFocus)) return w;
    return window;
}

QWidget* nextTabStop(QWidget* root, QWidget* from, bool forward)
{
    if (!from) from = root;
    const auto step = [forward](QWidget* w) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); };
    // The buttons of a group take Tab by the group's rule, whatever Tab
    // focus the toolkit left them when the checked one last changed.
    const auto stop = [root, from](QWidget* w) {
        if (!focusable(root, w)) return false;
        const QList<QAbstractButton*> group = optionGroupOf(w);
        if (group.isEmpty()) return bool(w->focusPolicy() & Qt::TabFocus);
        if (group.contains(from) && w != from) return false;
        // The group's stop is its checked button, where it can take the
        // focus; else the first of the group met.
        for (QAbstractButton* b : group)
            if (b->isChecked() && focusable(root, b)) return b == w;
        return true;
    };
    for (QWidget* w = step(from);; w = step(w)) {
        if (!w) return nullptr;
        if (w == from) return focusable(root, from) ? from : nullptr;
        if (stop(w)) return w;
    }
}

KeyConventions::KeyConventions(QMdiArea* area) : QObject(area), m_area(area)
{
    qApp->installEventFilter(this);
}

bool KeyConventions::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType()) controlShown(static_cast<QWidget*>(watched));
        break;
    case QEvent::ShortcutOverride:
        // Ctrl+F4 is the frame's own key, before any command of a window
        // (each sub-window's menu offers its close on it too).
        if (closesChild(watched, static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if (closesChild(watched, key)) {
            // The active child window closes as its close box closes it.
            if (auto* window = qobject_cast<ChildWindow*>(m_area->activeSubWindow()->widget())) window->unload();
            return true;
        }
        // Alt and a letter that opened nothing is no text.
        if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !key->text().isEmpty()
            && key->text().at(0).isPrint() && typesText(watched))
            return true;
        // A dialog's Tab follows the child windows' order of option buttons.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (mods & (Qt::ControlModifier | Qt::AltModifier))) break;
        auto* focus = QApplication::focusWidget();
        if (focus != watched || !qobject_cast<QDialog*>(focus->window()) || usesTab(focus)) break;
        const bool forward = key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
        if (QWidget* to = nextTabStop(focus->window(), focus, forward)) {
            to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

bool KeyConventions::closesChild(QObject* watched, const QKeyEvent* key) const
{
    const bool ctrlF4 = key->key() == Qt::Key_F4 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (!ctrlF4 || !m_area || !m_area->activeSubWindow() || !watched->isWidgetType()) return false;
    return static_cast<QWidget*>(watched)->window() == m_area->window();
}

void KeyConventions::controlShown(QWidget* shown) const
{
    if (!m_area || shown->isWindow()) return;
    QMdiSubWindow* sub = m_area->activeSubWindow();
    auto* window = sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
    if (!window || !window->isAncestorOf(shown)) return;
    // Only a window whose focus sits on itself (or on nothing, in the frame
    // that is the active window) hands it on.
    QWidget* focus = QApplication::focusWidget();
    if (focus != window && focus != sub && (focus || QApplication::activeWindow() != m_area->window())) return;
    if (QWidget* target = focusTarget(window); target != window) target->setFocus(Qt::OtherFocusReason);
}

}  // namespace orvo
