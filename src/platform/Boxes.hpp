#pragma once
// Message and input boxes as wide as their title needs: the window manager
// cuts a title that does not fit the frame ("PRESSIONE ATMOSF..."), so a box
// is never narrower than its title with the frame's buttons beside it.

#include <optional>

#include <QString>

class QMessageBox;
class QWidget;

namespace orvo {

// The width, in pixels, a top-level window needs for its whole title: the
// title in the bold face title bars use, and room for the frame's icon and
// its three buttons, each as wide as the bar is high.
int wholeTitleWidth(const QWidget* window, const QString& title);

// Widens box (before it is shown) to wholeTitleWidth of its title.
void makeRoomForTitle(QMessageBox& box);

// An input box under title with prompt and the text offered, as wide as its
// title needs; the text typed, or nothing when it was cancelled.
std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title, const QString& text);

}  // namespace orvo
