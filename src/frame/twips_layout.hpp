#pragma once
// Dialogs keep their design measures: a control is placed at its measures in
// twips, converted to the screen's pixels and never rescaled.

#include <QWidget>

namespace orvo {

template <class W>
W* placeInTwips(W* control, double twipsPerPixel, double left, double top, double width, double height)
{
    control->setGeometry(static_cast<int>(left / twipsPerPixel), static_cast<int>(top / twipsPerPixel),
                         static_cast<int>(width / twipsPerPixel), static_cast<int>(height / twipsPerPixel));
    return control;
}

}  // namespace orvo
