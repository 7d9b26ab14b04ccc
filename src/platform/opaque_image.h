// Pictures that cover every pixel. One without a single see-through pixel can be marked opaque (its
// pixels stay as they are): it then draws as a plain copy rather than pixel by pixel over what lies
// beneath.
#pragma once

#include <QImage>

namespace platform {

// The picture marked opaque when it has no see-through pixel, otherwise as it is.
QImage WithoutUnusedAlpha(QImage picture);

}  // namespace platform
