/*
 * Draws line, block and shade characters as filled rectangles computed from the cell. A character
 * found in kShapes is split into arms, each drawn from its edge of the cell to a point near the
 * centre that EndDistance picks from the styles of the other arms; blocks and shades fill all or
 * part of the cell directly. IsBoxCharacter and DrawBoxCharacter have to cover the same codes,
 * because PaintArticleLine keeps out of its text whatever the first one accepts.
 */
#include "documents/article/box_drawing.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace {

// Line styles of an arm.
enum Style : uint8_t { kNone = 0, kSingle = 1, kDouble = 2 };
// Opposite arms differ only in the lowest bit, so arm ^ 1 turns up into down and left into right.
// The values are also indexes into Arms, so the rows of kShapes must keep this order.
enum Arm { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };
using Arms = std::array<uint8_t, 4>;  // up, down, left, right

// The arms hold Style numbers: 0x2552 with {0, 1, 0, 2} has a single arm down and a double arm to
// the right.
struct BoxShape {
    char16_t code;
    Arms arms;
};

// The line characters of code page 437.
constexpr BoxShape kShapes[] = {
    {0x2500, {0, 0, 1, 1}}, {0x2502, {1, 1, 0, 0}}, {0x250C, {0, 1, 0, 1}}, {0x2510, {0, 1, 1, 0}},
    {0x2514, {1, 0, 0, 1}}, {0x2518, {1, 0, 1, 0}}, {0x251C, {1, 1, 0, 1}}, {0x2524, {1, 1, 1, 0}},
    {0x252C, {0, 1, 1, 1}}, {0x2534, {1, 0, 1, 1}}, {0x253C, {1, 1, 1, 1}}, {0x2550, {0, 0, 2, 2}},
    {0x2551, {2, 2, 0, 0}}, {0x2552, {0, 1, 0, 2}}, {0x2553, {0, 2, 0, 1}}, {0x2554, {0, 2, 0, 2}},
    {0x2555, {0, 1, 2, 0}}, {0x2556, {0, 2, 1, 0}}, {0x2557, {0, 2, 2, 0}}, {0x2558, {1, 0, 0, 2}},
    {0x2559, {2, 0, 0, 1}}, {0x255A, {2, 0, 0, 2}}, {0x255B, {1, 0, 2, 0}}, {0x255C, {2, 0, 1, 0}},
    {0x255D, {2, 0, 2, 0}}, {0x255E, {1, 1, 0, 2}}, {0x255F, {2, 2, 0, 1}}, {0x2560, {2, 2, 0, 2}},
    {0x2561, {1, 1, 2, 0}}, {0x2562, {2, 2, 1, 0}}, {0x2563, {2, 2, 2, 0}}, {0x2564, {0, 1, 2, 2}},
    {0x2565, {0, 2, 1, 1}}, {0x2566, {0, 2, 2, 2}}, {0x2567, {1, 0, 2, 2}}, {0x2568, {2, 0, 1, 1}},
    {0x2569, {2, 0, 2, 2}}, {0x256A, {1, 1, 2, 2}}, {0x256B, {2, 2, 1, 1}}, {0x256C, {2, 2, 2, 2}},
};

// IsBoxCharacter tests the three shades as one range, which works because their codes are
// consecutive.
enum : char16_t {
    kUpperHalf = 0x2580,
    kLowerHalf = 0x2584,
    kFullBlock = 0x2588,
    kLeftHalf = 0x258C,
    kRightHalf = 0x2590,
    kLightShade = 0x2591,
    kMediumShade = 0x2592,
    kDarkShade = 0x2593,
};

const BoxShape* ShapeOf(QChar c) {
    for (const BoxShape& shape : kShapes)
        if (shape.code == c.unicode()) return &shape;
    return nullptr;
}

// Pixel sizes for a cell: line thickness and the distance of each line of a double line from the
// centre line.
struct Pen {
    int thickness;
    int spread;
};

Pen PenFor(const QRect& cell) {
    constexpr int kHeightPerPixel = 18;  // one pixel of line for every 18 of row height
    // Heights up to 35 give 1, also those below 18, and 36 gives 2.
    const int thickness = std::max(1, cell.height() / kHeightPerPixel);
    // A fifth of the width, but at least enough to leave a gap between the two lines: 10 wide with
    // thickness 1 gives 2. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp does not allow; at width 4 the bound would be 1 and becomes 2.
    const int spread =
        std::clamp(cell.width() / 5, thickness + 1, std::max(thickness + 1, cell.width() / 2 - 1));
    return {thickness, spread};
}

int Offset(uint8_t style, const Pen& pen) {
    return style == kDouble ? pen.spread : 0;
}

// Where a line of an arm ends, as a distance from the centre towards the arm's own edge (positive)
// or beyond the centre (negative). side: -1 or +1 for the two lines of a double arm (the side of the
// perpendicular arm it lies beside), 0 for a single line.
int EndDistance(uint8_t opposite, uint8_t sideBefore, uint8_t sideAfter, int side, const Pen& pen) {
    // Take 0x2554, double down and double right. The lower line of the right arm has the down arm
    // beside it and stops one spread short of the centre; the upper line has nothing beside it and
    // runs one spread past the centre to the far line. That makes the inner and the outer corner.
    if (side != 0) {
        const uint8_t mine = side < 0 ? sideBefore : sideAfter;
        const uint8_t other = side < 0 ? sideAfter : sideBefore;
        if (mine != kNone) return Offset(mine, pen);  // meets the near line of the arm beside it
        if (other != kNone) return -Offset(other, pen);
        return 0;
    }
    if (opposite != kNone) return 0;  // runs on through the centre
    // A stem that ends at a crossing bar stops at the bar's near line: in 0x2564 the single down
    // arm ends one spread below the centre and leaves the gap of the double bar open.
    if (sideBefore != kNone && sideAfter != kNone)
        return std::min(Offset(sideBefore, pen), Offset(sideAfter, pen));
    // At a corner a single arm goes on to the far line of a double neighbour: in 0x2555 the down
    // arm reaches one spread above the centre. With a single neighbour the offset is 0 and both
    // meet at the centre.
    if (sideBefore != kNone) return -Offset(sideBefore, pen);
    if (sideAfter != kNone) return -Offset(sideAfter, pen);
    return 0;
}

void DrawLines(QPainter& painter, const Arms& arms, const QRect& cell, const QColor& colour) {
    const Pen pen = PenFor(cell);
    const int cx = cell.left() + cell.width() / 2;
    const int cy = cell.top() + cell.height() / 2;
    const int half = pen.thickness / 2;
    // A QRect made from two points includes both, hence the - 1 in the thickness. The down and
    // right arms pass their far edge first, so the ends are put in order here.
    auto vertical = [&](int x, int y0, int y1) {
        painter.fillRect(
            QRect(QPoint(x - half, std::min(y0, y1)), QPoint(x - half + pen.thickness - 1, std::max(y0, y1))),
            colour);
    };
    auto horizontal = [&](int y, int x0, int x1) {
        painter.fillRect(
            QRect(QPoint(std::min(x0, x1), y - half), QPoint(std::max(x0, x1), y - half + pen.thickness - 1)),
            colour);
    };
    for (int arm = kUp; arm <= kRight; ++arm) {
        const uint8_t style = arms[size_t(arm)];
        if (style == kNone) continue;
        const bool isVertical = arm == kUp || arm == kDown;
        const uint8_t opposite = arms[size_t(arm ^ 1)];
        // The left or upper neighbour goes with side -1, which shifts a line left or up. Changing
        // one without the other would exchange inner and outer corners.
        const uint8_t before = isVertical ? arms[kLeft] : arms[kUp];
        const uint8_t after = isVertical ? arms[kRight] : arms[kDown];
        const int sides[] = {-1, 1};
        const int count = style == kDouble ? 2 : 1;
        for (int i = 0; i < count; ++i) {
            const int side = style == kDouble ? sides[i] : 0;
            const int along = side * pen.spread;
            // The line reaches half a thickness past its end, so that lines meet at corners.
            const int end = EndDistance(opposite, before, after, side, pen) - half;
            if (arm == kUp) vertical(cx + along, cell.top(), cy - end);
            if (arm == kDown) vertical(cx + along, cell.bottom(), cy + end);
            if (arm == kLeft) horizontal(cy + along, cell.left(), cx - end);
            if (arm == kRight) horizontal(cy + along, cell.right(), cx + end);
        }
    }
}

void DrawShade(QPainter& painter, char16_t code, const QRect& cell, const QColor& colour) {
    // Qt's dense patterns get sparser as their number rises, so the light shade takes the highest.
    // Only the dots are painted; the run's background, filled earlier by PaintArticleLine, shows
    // between them.
    const Qt::BrushStyle pattern = code == kLightShade    ? Qt::Dense6Pattern
                                   : code == kMediumShade ? Qt::Dense4Pattern
                                                          : Qt::Dense2Pattern;
    painter.fillRect(cell, QBrush(colour, pattern));
}

}  // namespace

bool IsBoxCharacter(QChar c) {
    const char16_t code = c.unicode();
    return ShapeOf(c) != nullptr || code == kUpperHalf || code == kLowerHalf || code == kFullBlock ||
           code == kLeftHalf || code == kRightHalf || (code >= kLightShade && code <= kDarkShade);
}

void DrawBoxCharacter(QPainter& painter, QChar c, const QRect& cell, const QColor& colour) {
    if (const BoxShape* shape = ShapeOf(c)) {
        DrawLines(painter, shape->arms, cell, colour);
        return;
    }
    // Odd sizes give the spare pixel to the lower and right halves: at height 17 the upper half
    // takes 8 rows and the lower 9, so the two fill the cell without gap or overlap.
    const int halfWidth = cell.width() / 2;
    const int halfHeight = cell.height() / 2;
    switch (c.unicode()) {
        case kFullBlock:
            painter.fillRect(cell, colour);
            break;
        case kUpperHalf:
            painter.fillRect(cell.adjusted(0, 0, 0, -(cell.height() - halfHeight)), colour);
            break;
        case kLowerHalf:
            painter.fillRect(cell.adjusted(0, halfHeight, 0, 0), colour);
            break;
        case kLeftHalf:
            painter.fillRect(cell.adjusted(0, 0, -(cell.width() - halfWidth), 0), colour);
            break;
        case kRightHalf:
            painter.fillRect(cell.adjusted(halfWidth, 0, 0, 0), colour);
            break;
        case kLightShade:
        case kMediumShade:
        case kDarkShade:
            DrawShade(painter, c.unicode(), cell, colour);
            break;
        default:
            break;
    }
}
