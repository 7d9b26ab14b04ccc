// Sheets of pictures for looking at by eye; each function writes PNG files into out and returns
// how many it wrote (0 when the pictures it needs are missing).
#pragma once

#include <QPalette>
#include <QString>

namespace shots {

// Every picture of the folder, grouped by kind: 1x and 2x, each on a light and a dark desktop,
// with the button colours swapped as picture buttons swap them.
int WriteSheets(const QString& pictures, const QString& out);
// The main, figure and article tool bars as Qt draws them, light and dark, 1x and 2x.
int WriteToolBars(const QString& pictures, const QString& out);
// The front screens whole and as the 640 by 480 and 800 by 600 screens cut them.
int WriteFrontScreens(const QString& bitmaps, const QString& out);
// A 64 by 64 icon at 16, 24, 32, 48 and 64 pixels on a light and a dark desktop, as `file`.
int WriteIconSizes(const QString& icon, const QString& out, const QString& file);

// The desktop palettes the sheets use.
QPalette LightPalette();
QPalette DarkPalette();
// A picture rendered at scale times its own size; null when it does not load.
QImage RenderPicture(const QString& file, qreal scale);

}  // namespace shots
