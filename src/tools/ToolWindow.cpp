/*
 * Gives the tool windows their common parts: functions that create named controls from design
 * twips, two ways of declaring the window's design, and short paths to the host's clock and
 * messages. The chosen design sets m_scalesControls, which controlFactor turns into the factor for
 * labels placed later. A window should therefore call designScaled or designPositionOnly before
 * sizeLabelToText.
 */
#include "tools/ToolWindow.hpp"

#include <QButtonGroup>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/WindowHost.hpp"
#include "platform/clock.hpp"
#include "platform/twips.hpp"
#include "tools/tool_numbers.hpp"

namespace orvo {

namespace {

// Size of the dialog font the windows were laid out for.
constexpr double kDesignFontPoints = 8.0;

}  // namespace

ToolWindow::ToolWindow(WindowHost& host, const QString& name, const QString& caption, int helpContext)
    : ChildWindow(host, name, helpContext)
{
    setWindowTitle(caption);
    showBackdrop();
}

void ToolWindow::designScaled(double width, double height, double left, double top)
{
    m_scalesControls = true;
    setDesign(width, height, left, top, false, Scaling::All);
}

void ToolWindow::designPositionOnly(double width, double height, double left, double top)
{
    // Makes controlFactor return 1, so a label sized later lines up with controls that were left
    // at design size.
    m_scalesControls = false;
    // Unscaled controls take the small dialog font they were laid out for.
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPointSizeF(kDesignFontPoints);
    // Child widgets inherit this font unless they set their own, as a label with a larger heading
    // font does.
    setFont(small);
    const double f = windowScaleFactor(host().largeCharacters());
    // Only left and top are multiplied: with a factor of 1.25, a left of 1884 becomes 2355 while
    // the width stays as given.
    setDesign(width, height, left * f, top * f, false, Scaling::None);
}

QLineEdit* ToolWindow::box(const char* name, double left, double top, double width, double height, int maxLength,
                           FieldKind kind, QWidget* parent)
{
    // The Qt parent owns the control and deletes it, so callers may keep the plain pointer. A null
    // parent means the window itself.
    auto* b = place(new QLineEdit(parent ? parent : this), left, top, width, height);
    b->setObjectName(QString::fromLatin1(name));
    applyFieldConventions(b, kind);
    limitTyping(b, maxLength);
    return b;
}

QLabel* ToolWindow::label(const char* name, const QString& text, double left, double top, double width,
                          double height, QWidget* parent)
{
    auto* l = place(new QLabel(text, parent ? parent : this), left, top, width, height);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* ToolWindow::button(const char* name, const QString& text, double left, double top, double width,
                                double height)
{
    auto* b = place(new QPushButton(text, this), left, top, width, height);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QRadioButton* ToolWindow::option(const char* name, const QString& text, double left, double top, double width,
                                 double height, QButtonGroup* group, QWidget* parent)
{
    auto* o = place(new QRadioButton(text, parent ? parent : this), left, top, width, height);
    o->setObjectName(QString::fromLatin1(name));
    // Exclusivity goes by group, so two pairs of options on one parent stay independent if each
    // has its own group.
    group->addButton(o);
    return o;
}

double ToolWindow::controlFactor() const
{
    return m_scalesControls ? windowScaleFactor(host().largeCharacters()) : 1.0;
}

void ToolWindow::sizeLabelToText(QLabel* l, double centreX, double top)
{
    // The new width is needed for centring, so this comes first. With the centre at pixel 171 and
    // a label 100 pixels wide, the left edge lands at 121.
    l->adjustSize();
    const double tpp = host().screenTwipsPerPixel();
    const int centre = twipsToPixels(centreX, controlFactor(), tpp);
    l->move(centre - l->width() / 2, twipsToPixels(top, controlFactor(), tpp));
}

CivilDateTime ToolWindow::now() const { return host().services().clock->now(); }

void ToolWindow::refill(QLineEdit* b, std::function<QString()> fill) { refillWhenEmpty(b, std::move(fill), true); }

bool ToolWindow::refuse(const QString& text, QLineEdit* field)
{
    return failValidation(*host().services().messages, this, text, field);
}

void ToolWindow::beep(int count)
{
    // A count of zero or less makes no sound.
    for (int i = 0; i < count; ++i) host().services().messages->beep();
}

QString toolNumber(double value) { return QString::fromStdString(formatGeneralNumber(value)); }

}  // namespace orvo
