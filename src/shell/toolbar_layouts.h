// The main tool bar's layouts: one fixed list of entries per kind of screen, the position of each
// command's picture in the tool-bar strip, the frame's list of hidden buttons and the arithmetic that
// widens a layout's flexible gap so the buttons after it stand at the right edge. Constant tables and
// plain values; the frame applies them to its bar.
#pragma once

#include <QList>
#include <cstdint>
#include <span>

namespace shell {

// Entries of a layout (the command ids above 32767 need more than 16 bits): a command id (a button), 0 (a
// separator), the placeholder 721 (drawn as a separator) or kFlexibleGap.
inline constexpr int32_t kSeparator = 0;
inline constexpr int32_t kPlaceholder = 721;
inline constexpr int32_t kFlexibleGap = -2;

inline constexpr int kLayoutCount = 17;
inline constexpr int kImageCount = 30;

// The widths that the bar's items take, and what the first item starts after.
inline constexpr int kLayoutStartWidth = 16;
inline constexpr int kButtonStep = 57;
inline constexpr int kSeparatorWidth = 9;
inline constexpr int kSeparatorAfterPlaceholderWidth = 10;

// A layout's entries, without its end mark.
using ToolbarLayout = std::span<const int32_t>;

// The table of the layouts, numbers 0 to 16; kept for the whole run.
std::span<const ToolbarLayout> GetToolbarLayouts();
// The layout of a number; empty outside 0 to 16.
ToolbarLayout GetToolbarLayout(int number);

// The position of a command's picture in the strip: its first position, or 29 when it is not there.
int ToolbarCommandIndex(int command);

// The command whose picture a command's button shows (the one at its picture position).
int ToolbarPictureCommand(int command);

bool IsButtonEntry(int32_t entry);

// Up to 20 commands whose buttons a layout skips.
class HiddenToolbarButtons {
public:
    static constexpr int kCapacity = 20;
    // False when the command is already there or the list is full.
    bool Add(int command);
    bool Contains(int command) const { return commands_.contains(command); }
    void Remove(int command) { commands_.removeAll(command); }
    const QList<int>& Commands() const { return commands_; }

private:
    QList<int> commands_;
};

// Where the gap stands and how wide it is for a bar of that client width; width < 0 when the gap
// keeps its previous width (no gap, the gap first, no buttons or a bar too narrow).
struct GapStretch {
    int total = 0;      // width of everything but the gap
    int position = -1;  // index of the gap's entry, -1 none
    int width = -1;
};
GapStretch StretchGap(ToolbarLayout layout, const HiddenToolbarButtons& hidden, int clientWidth);

// The width an entry takes in the bar: 0 for hidden buttons and the gap.
int EntryWidth(ToolbarLayout layout, int index, const HiddenToolbarButtons& hidden);

}  // namespace shell
