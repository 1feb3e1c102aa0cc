#include "platform/Boxes.hpp"

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>

namespace orvo {

namespace {

// The frame's icon, iconify, maximise and close buttons.
constexpr int kTitleBarButtons = 4;
// Space around the title and the buttons in the bar, pixels.
constexpr int kTitleBarPadding = 8;

}  // namespace

int wholeTitleWidth(const QWidget* window, const QString& title)
{
    // The window manager draws the title in a font of the desktop's, which
    // may be wider than the window's own: the title must fit in either.
    int width = 0;
    for (QFont font : {window->font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont)}) {
        font.setBold(true);
        const QFontMetrics metrics(font);
        const int barHeight = metrics.height() + kTitleBarPadding;
        width = std::max(width, metrics.horizontalAdvance(title) + kTitleBarButtons * barHeight + 2 * kTitleBarPadding);
    }
    return width;
}

void makeRoomForTitle(QMessageBox& box)
{
    // The box lays itself out again when shown: only an item of its own grid
    // keeps it wide.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int margins = grid->contentsMargins().left() + grid->contentsMargins().right();
    const int width = std::max(0, wholeTitleWidth(&box, box.windowTitle()) - margins);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title, const QString& text)
{
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(text);
    box.setInputMode(QInputDialog::TextInput);
    // The box sizes itself from its layout: its text field carries the width.
    if (auto* field = box.findChild<QLineEdit*>()) {
        const QMargins m = box.layout() ? box.layout()->contentsMargins() : QMargins();
        field->setMinimumWidth(std::max(0, wholeTitleWidth(&box, title) - m.left() - m.right()));
    }
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

}  // namespace orvo
