/*
 * Computes the front screen's placement and the status bar texts from its arguments alone, with no
 * stored state.
 */
#include "shell/frame_layout.h"

#include <algorithm>

namespace shell {

namespace {
constexpr int kSmallWidth = 640;
constexpr int kSmallHeight = 480;

// Origin 500 with 640 shown of 1024 would end at 1140, so it becomes 384. If the area exceeds the
// picture, the difference is negative and 0 is used.
int PullBack(int origin, int shown, int size) {
    if (origin + shown > size) origin = size - shown;
    return std::max(origin, 0);
}
}  // namespace

bool IsSmallFrontScreen(const QSize& picture) {
    // One short side is enough: 1024 by 480 counts as small.
    return picture.width() <= kSmallWidth || picture.height() <= kSmallHeight;
}

QPoint PlaceFrontScreenOrigin(const QSize& picture, const QSize& screenArea, const QPoint& centre) {
    const int x = centre.x() - screenArea.width() / 2;
    const int y = centre.y() - screenArea.height() / 2;
    return {PullBack(x, screenArea.width(), picture.width()),
            PullBack(y, screenArea.height(), picture.height())};
}

bool IsShownVehicleName(const QString& name) {
    return !name.isEmpty() && name != u"ALL" && name != u"1901" && name != u"1902";
}

std::array<QString, 4> VehiclePaneTexts(const QString& year, const QString& make, const QString& model,
                                        const QString& category) {
    std::array<QString, 4> panes;
    size_t next = 0;
    for (const QString* item : {&year, &make, &model, &category}) {
        // With year "ALL", the make lands in the first pane.
        if (IsShownVehicleName(*item)) panes[next++] = *item;
    }
    return panes;
}

}  // namespace shell
