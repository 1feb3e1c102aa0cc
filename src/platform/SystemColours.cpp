/*
 * Supplies one fixed colour, whatever the palette or desktop settings.
 */
#include "platform/SystemColours.hpp"

namespace orvo {

QColor activeBorderColour() { return QColor(212, 208, 200); }

}  // namespace orvo
