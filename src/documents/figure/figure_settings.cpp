/*
 * Reads and writes the figure and pan windows' settings in the shared INI file, whose path is
 * asked for afresh on every call, so nothing is cached and a change shows at the next read.
 * Integers and texts pass through thin wrappers that supply the defaults. Rectangles are converted
 * between the file's exclusive right and bottom edges and the inclusive ones of QRect, and can be
 * trimmed to the screen.
 */
#include "documents/figure/figure_settings.h"

#include <algorithm>
#include <cstring>

#include "platform/ini_file.h"
#include "shared/app_paths.h"

namespace figure_settings {

namespace {

// Compares the characters, not the pointers, so a key built elsewhere gets its default too. A key
// not named here starts at 0.
int DefaultOf(const char* key) {
    if (std::strcmp(key, kSavePosition) == 0) return 1;
    if (std::strcmp(key, kPercentPreservation) == 0) return kDefaultPercentPreservation;
    return 0;
}

}  // namespace

int ReadInt(const char* section, const char* key) {
    return platform::GetProfileInt(GetSharedIniPath(), QString::fromLatin1(section), QString::fromLatin1(key),
                                   DefaultOf(key));
}

bool WriteInt(const char* section, const char* key, int value) {
    return WriteText(section, key, QString::number(value));
}

QString ReadEnhancementType() {
    return platform::GetProfileString(GetSharedIniPath(), QString::fromLatin1(kFigureWindow),
                                      QString::fromLatin1(kEnhancementType), QString::fromLatin1(kGrayScale))
        .left(kEnhancementTypeLimit);
}

bool WriteText(const char* section, const char* key, const QString& value) {
    return platform::WriteProfileString(GetSharedIniPath(), QString::fromLatin1(section),
                                        QString::fromLatin1(key), value);
}

QRect ReadWindowRect(const char* section, const WindowRectKeys& keys) {
    const QString ini = GetSharedIniPath(), name = QString::fromLatin1(section);
    const auto side = [&](const char* key) {
        return platform::GetProfileInt(ini, name, QString::fromLatin1(key), 0);
    };
    const int left = side(keys.left), top = side(keys.top), right = side(keys.right),
              bottom = side(keys.bottom);
    // Stored edges 10, 20, 110, 220 give a rectangle 100 wide and 200 high whose right() is 109.
    // Equal or crossed edges give an empty rectangle.
    if (right <= left || bottom <= top) return {};
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool WriteWindowRect(const char* section, const WindowRectKeys& keys, const QRect& rect) {
    const QString ini = GetSharedIniPath(), name = QString::fromLatin1(section);
    const auto write = [&](const char* key, int value) {
        return platform::WriteProfileString(ini, name, QString::fromLatin1(key), QString::number(value));
    };
    // Adds back the 1 that ReadWindowRect takes off, so a rectangle comes back unchanged; without
    // it the window would shrink by a pixel at every save.
    return write(keys.left, rect.left()) && write(keys.top, rect.top()) &&
           write(keys.right, rect.right() + 1) && write(keys.bottom, rect.bottom() + 1);
}

QRect KeptOnScreen(QRect rect, const QRect& screen) {
    // setLeft and setTop move one edge and leave the opposite one, so the window is trimmed, not
    // shifted: edges -20 to 300 become 0 to 300.
    rect.setLeft(std::max(0, rect.left()));
    rect.setTop(std::max(0, rect.top()));
    if (!screen.isEmpty()) {
        // Edges here are inclusive, so on a screen 1920 wide the last allowed right edge is 1919.
        rect.setRight(std::min(rect.right(), screen.width() - 1));
        rect.setBottom(std::min(rect.bottom(), screen.height() - 1));
    }
    return rect;
}

}  // namespace figure_settings
