/*
 * Holds the tool bar's fixed layouts and picture order, and works out how wide a layout's flexible
 * gap must be. StretchGap adds up EntryWidth over a layout and gives what is left of the client
 * width to the gap. The picture lookups go through one table whose last position also serves for
 * unknown commands. Nothing here changes at run time except the HiddenToolbarButtons object that a
 * caller owns and passes in.
 */
#include "shell/toolbar_layouts.h"

#include <array>

namespace shell {

namespace {

constexpr int32_t kGap = kFlexibleGap;
constexpr int32_t kPh = kPlaceholder;

// Command ids by picture position; 704 stands twice and its first position counts.
constexpr std::array<int32_t, kImageCount> ToolbarImageTable = {
    701, 715, 716, 704, 704, 717, 705, 708, 32801, 710,   712, 714, 32782, 730, 703,
    722, 723, 724, 725, 726, 727, 728, 122, 123,   32900, 124, 732, 733,   731, 5};
// Position 29 is also the true place of command 5, so a result of 29 alone does not tell an
// unknown command from that one.
constexpr int kUnknownCommandImage = kImageCount - 1;

// Layouts 2, 7 and 9 have equal entries but keep their own numbers, because callers ask by number.
// Each layout has exactly one gap, and never as its first entry, which StretchGap relies on.
constexpr int32_t kLayout0[] = {701, 715, 716, 0, 704, 705, 0, 123, kPh, kPh, kPh, kGap, 5, 710, 732, 703};
constexpr int32_t kLayout1[] = {701, 715, 716, 0, 704, 705, 0, kPh, kPh, kPh, kGap, 5, 710, 732, 703};
constexpr int32_t kLayout2[] = {701, 715, 716, 0, 704, 705, kGap, 5, 732, 703};
constexpr int32_t kLayout3[] = {701, 715, 716, 0, 704, 705, 0, kPh, kPh, kPh, kGap, 5, 732, 703};
constexpr int32_t kLayout4[] = {701, 715, 716, 124, 0, kPh, kPh, kPh, kGap, 732, 703};
constexpr int32_t kLayout5[] = {701, 715, 716, 0, 704, 705, 0, 32782, kGap, 5, 732, 703};
constexpr int32_t kLayout6[] = {701, 715, 716, 0, 717, 705, 0, 32782, kGap, 732, 703};
constexpr int32_t kLayout7[] = {701, 715, 716, 0, 704, 705, kGap, 5, 732, 703};
constexpr int32_t kLayout8[] = {701, 715, 716, 0, 717, 705, kGap, 732, 703};
constexpr int32_t kLayout9[] = {701, 715, 716, 0, 704, 705, kGap, 5, 732, 703};
constexpr int32_t kLayout10[] = {701, 715, 716, 0, 704, 705, 0, 32801, kGap, 5, 732, 703};
constexpr int32_t kLayout11[] = {701, 715, 716, 0, 32782, 0, 728, 32900, kGap, 5, 732, 703};
constexpr int32_t kLayout12[] = {701, 715, 716, 0, 32782, 0, 32900, kGap, 5, 732, 703};
constexpr int32_t kLayout13[] = {701, 715, 716, 0, 32782, 0, 728, 32900, kGap, 730, 731, 5, 732, 703};
constexpr int32_t kLayout14[] = {701, 715, 716, 0, 32782, 0, 32900, kGap, 730, 731, 5, 732, 703};
constexpr int32_t kLayout15[] = {701, 715, 730, 731, 0, 32782, 0, 728, 32900, kGap, 5, 732, 703};
constexpr int32_t kLayout16[] = {701, 715, 730, 731, 0, 32782, 0, 32900, kGap, 5, 732, 703};

// The order here is the layout's number. A missing entry would still compile and leave an empty
// layout at the end.
constexpr std::array<ToolbarLayout, kLayoutCount> kLayouts = {
    kLayout0, kLayout1,  kLayout2,  kLayout3,  kLayout4,  kLayout5,  kLayout6,  kLayout7, kLayout8,
    kLayout9, kLayout10, kLayout11, kLayout12, kLayout13, kLayout14, kLayout15, kLayout16};

}  // namespace

std::span<const ToolbarLayout> GetToolbarLayouts() {
    return kLayouts;
}

ToolbarLayout GetToolbarLayout(int number) {
    if (number < 0 || number >= kLayoutCount) return {};
    return GetToolbarLayouts()[static_cast<size_t>(number)];
}

int ToolbarCommandIndex(int command) {
    for (size_t i = 0; i < ToolbarImageTable.size(); ++i) {
        if (ToolbarImageTable[i] == command) return static_cast<int>(i);
    }
    return kUnknownCommandImage;
}

// 704 gives position 3 and so 704 again; an id not in the table, such as 721, gives position 29
// and so 5.
int ToolbarPictureCommand(int command) {
    return ToolbarImageTable[static_cast<size_t>(ToolbarCommandIndex(command))];
}

bool IsButtonEntry(int32_t entry) {
    return entry != kSeparator && entry != kPlaceholder && entry != kFlexibleGap;
}

bool HiddenToolbarButtons::Add(int command) {
    if (commands_.contains(command) || commands_.size() >= kCapacity) return false;
    commands_.append(command);
    return true;
}

// The index must lie inside the layout; it is not checked. In layout 1 the separator and the three
// placeholders after 705 take 9 + 9 + 10 + 10 = 38, since only an entry right after a placeholder
// gets the wider step.
int EntryWidth(ToolbarLayout layout, int index, const HiddenToolbarButtons& hidden) {
    const int32_t entry = layout[static_cast<size_t>(index)];
    if (entry == kFlexibleGap) return 0;
    if (entry == kSeparator || entry == kPlaceholder) {
        const bool afterPlaceholder = index > 0 && layout[static_cast<size_t>(index) - 1] == kPlaceholder;
        return afterPlaceholder ? kSeparatorAfterPlaceholderWidth : kSeparatorWidth;
    }
    return hidden.Contains(entry) ? 0 : kButtonStep;
}

// Layout 2 with nothing hidden: 16 + 8 buttons of 57 + one separator of 9 = 481, so a client width
// of 640 gives a gap of 159. With command 5 hidden the total is 424 and the gap 216.
GapStretch StretchGap(ToolbarLayout layout, const HiddenToolbarButtons& hidden, int clientWidth) {
    GapStretch stretch;
    stretch.total = kLayoutStartWidth;
    bool hasButtons = false;
    for (int i = 0; i < static_cast<int>(layout.size()); ++i) {
        if (layout[static_cast<size_t>(i)] == kFlexibleGap) stretch.position = i;
        // A hidden button still counts here, although it adds no width.
        if (IsButtonEntry(layout[static_cast<size_t>(i)])) hasButtons = true;
        stretch.total += EntryWidth(layout, i, hidden);
    }
    // A client width equal to the total leaves width at -1, not 0.
    if (clientWidth > stretch.total && stretch.position > 0 && hasButtons)
        stretch.width = clientWidth - stretch.total;
    return stretch;
}

}  // namespace shell
