// The category screen drawn as the screen draws it (background, car, callout lines, category
// buttons, the two picture buttons) from the button file and font settings that the pictures'
// README gives, for looking at by eye.
#pragma once

#include <QString>

namespace shots {

// Writes the screen at 640 by 480 (1x and 2x); returns the number of files written.
int WriteCategoryScreens(const QString& pictures, const QString& out);

}  // namespace shots
