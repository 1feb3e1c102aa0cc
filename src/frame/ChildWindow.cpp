/*
 * Gives a calculator window its common behaviour: layout scaled from a twips design, F1 help,
 * Enter and Tab handling, a painted background and a guarded close. setDesign stores the
 * measurements and applyDesign turns them into pixels, so the design and the placed controls must
 * be known before applyDesign runs. A close goes through unload, which closes the surrounding MDI
 * frame when there is one, and ends in closeEvent, where the window and then the host may refuse.
 * Reparenting attaches a watcher to the new frame, whose state frameState reports.
 */
#include "frame/ChildWindow.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "frame/Backdrop.hpp"
#include "frame/KeyConventions.hpp"
#include "frame/WindowHost.hpp"
#include "platform/Pictures.hpp"
#include "platform/twips.hpp"

namespace orvo {

namespace {

// Keeps the state a frame is given, from its window-state changes only.
class FrameStateWatch final : public QObject {
public:
    FrameStateWatch(QObject* parent, Qt::WindowStates& state) : QObject(parent), m_state(state) {}

protected:
    // Override events leave the stored state as it was. Returning false lets the frame still
    // process the event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && !static_cast<QWindowStateChangeEvent*>(event)->isOverride())
            m_state = static_cast<QWidget*>(watched)->windowState();
        return false;
    }

private:
    Qt::WindowStates& m_state;
};

}  // namespace

ChildWindow::ChildWindow(WindowHost& host, const QString& name, int helpContext)
    : m_host(host), m_helpContext(helpContext)
{
    setObjectName(name);
    openHelpOnF1(this, host, [this] { return helpContextOf(focusWidget()); });
}

void openHelpOnF1(QWidget* window, WindowHost& host, std::function<int()> context)
{
    // The shortcut answers only while the focus is in this window or its children, so several open
    // windows can each have their own F1.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // The host is captured by reference and must outlive the window. The topic is worked out at
    // the key press, so it follows the current focus.
    QObject::connect(key, &QShortcut::activated, window, [&host, context = std::move(context)] {
        if (HelpService* help = host.services().help) help->showTopic(context());
    });
}

// Climbs from the control towards the window and takes the nearest "helpContext" property, so a
// control inside a group box inherits the box's topic. A null control, or none with the property,
// gives the window's own topic.
int ChildWindow::helpContextOf(const QWidget* control) const
{
    for (const QWidget* w = control; w && w != this; w = w->parentWidget()) {
        const QVariant own = w->property("helpContext");
        if (own.isValid()) return own.toInt();
    }
    return m_helpContext;
}

void ChildWindow::setDesign(double widthTwips, double heightTwips, double leftTwips, double topTwips,
                            bool scalePosition, Scaling scaling)
{
    m_designWindow = QRectF(leftTwips, topTwips, widthTwips, heightTwips);
    m_scalePosition = scalePosition;
    m_scaling = scaling;
}

void ChildWindow::applyDesign()
{
    // Sizes are recomputed from the twips design at each call, so repeated calls add up no
    // rounding. With a factor of 1.5, Scaling::All enlarges window and controls, Scaling::None
    // neither, and another mode the window alone. The position is only stored here; nothing is
    // moved.
    const double tpp = m_host.screenTwipsPerPixel();
    m_factor = windowScaleFactor(m_host.largeCharacters());
    const double windowFactor = m_scaling == Scaling::None ? 1.0 : m_factor;
    const double controlFactor = m_scaling == Scaling::All ? m_factor : 1.0;
    const double positionFactor = m_scalePosition && m_scaling != Scaling::None ? m_factor : 1.0;
    m_position = QPoint(twipsToPixels(m_designWindow.left(), positionFactor, tpp),
                        twipsToPixels(m_designWindow.top(), positionFactor, tpp));
    for (const Placed& p : m_controls) {
        p.control->setGeometry(twipsToPixels(p.design.left(), controlFactor, tpp),
                               twipsToPixels(p.design.top(), controlFactor, tpp),
                               twipsToPixels(p.design.width(), controlFactor, tpp),
                               twipsToPixels(p.design.height(), controlFactor, tpp));
    }
    setFixedSize(twipsToPixels(m_designWindow.width(), windowFactor, tpp),
                 twipsToPixels(m_designWindow.height(), windowFactor, tpp));
}

bool ChildWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        // Deleting the watcher also removes its filter from the former frame.
        delete m_frameWatch;
        m_frameWatch = nullptr;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            // Seeded by hand, since the filter reports only later changes.
            m_frameState = frame->windowState();
            m_frameWatch = new FrameStateWatch(this, m_frameState);
            frame->installEventFilter(m_frameWatch);
        }
    }
    return QWidget::event(event);
}

Qt::WindowStates ChildWindow::frameState() const
{
    if (!m_frameWatch) return windowState();
    return m_frameState & ~Qt::WindowActive;
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    // An agreed close skips only the window's own question; the host is still asked. unloaded()
    // and closed() follow only when both consent.
    if (!m_closeAgreed && !queryClose()) {
        event->ignore();
        return;
    }
    if (!m_host.windowClosing(*this)) {
        event->ignore();
        return;
    }
    unloaded();
    event->accept();
    emit closed();
}

void ChildWindow::exitOn(QPushButton* button)
{
    connect(button, &QPushButton::clicked, this, [this] {
        m_host.showToolbar();
        unload();
    });
}

void ChildWindow::setDefaultButton(QPushButton* button)
{
    if (m_defaultButton) m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button) button->setDefault(true);
}

void ChildWindow::keyPressEvent(QKeyEvent* event)
{
    // Controls that use Enter themselves (a multi-line text, an open list)
    // accept it; every other control passes it up to the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier; without this mask it would count as a modified
    // key and press nothing.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (!enter || mods != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A focused button wins over the default one. If it is disabled, the key goes on to QWidget
    // and the default is not tried.
    QPushButton* target = qobject_cast<QPushButton*>(focusWidget());
    if (!target) target = m_defaultButton;
    if (target && target->isVisible() && target->isEnabled()) {
        event->accept();
        target->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ChildWindow::focusNextPrevChild(bool next)
{
    // The focus stays inside the window: Tab goes round its controls, and a
    // control hidden or disabled with the focus passes it to the next one,
    // or to the window itself when none is left (it goes on to the first
    // control shown afterwards).
    QWidget* from = QApplication::focusWidget();
    if (!isAncestorOf(from)) from = this;
    if (QWidget* to = nextTabStop(this, from, next))
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
    return true;
}

void ChildWindow::showBackdrop()
{
    const auto file = m_host.services().files.programDir() / kMoonPictureFile;
    m_backdropPicture = readPictureOrNull(file);
    m_hasBackdrop = true;
    update();
}

void ChildWindow::showBackgroundPicture(const QImage& picture)
{
    m_hasBackdrop = false;
    m_backdropPicture = QImage();
    m_backdrop = QPixmap();
    m_picture = picture;
    update();
}

// The cached backdrop is checked by size alone, so it is dropped here to be redrawn over the new
// colour.
void ChildWindow::setBackgroundColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
    m_backdrop = QPixmap();
    update();
}

void ChildWindow::paintEvent(QPaintEvent* event)
{
    if (!m_hasBackdrop) {
        QWidget::paintEvent(event);
        if (!m_picture.isNull()) QPainter(this).drawImage(0, 0, m_picture);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Compared in device pixels: a 400 x 300 window at ratio 1.5 needs a 600 x 450 pixmap, which
    // the ratio set below draws at 400 x 300 again.
    if (m_backdrop.size() != size() * ratio) {
        m_backdrop = QPixmap::fromImage(
            quietBackdrop(size() * ratio, palette().color(QPalette::Window), m_backdropPicture));
        m_backdrop.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, m_backdrop);
}

void ChildWindow::closeAgreed()
{
    m_closeAgreed = true;
    unload();
    // Cleared so that, if the host refused, the next close asks queryClose() again. The window
    // must still exist when unload() returns.
    m_closeAgreed = false;
}

void ChildWindow::unload()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

}  // namespace orvo
