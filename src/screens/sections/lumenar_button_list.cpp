/*
 * Holds the help buttons as data: Append checks and stores what the INI file lists, LayoutButtons
 * computes the rectangles, and the look-ups choose a current item. An item's control identifier is
 * kFirstControlId plus its position, and nothing here removes or reorders items, so identifiers
 * stay stable as the list grows. The current item is kept as an index, which remains valid when
 * the vector reallocates.
 */
#include "screens/sections/lumenar_button_list.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLeftColumnFromRight = 115;
constexpr int kRightColumnFromRight = 55;
constexpr int kFirstRowTop = 22;
constexpr int kRowPitch = 42;
constexpr int kButtonWidth = 56;
constexpr int kButtonHeight = 40;

int Scaled(int value, double factor) {
    return int(std::lround(value * factor));
}

// The integer at the start of text as C's atoi reads it: blanks, a sign, digits; 0 without digits.
int LeadingInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    int value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return negative ? -value : value;
}

}  // namespace

std::optional<CLumenarButtonList::ButtonValue> CLumenarButtonList::ParseValue(const QString& value) {
    const QString read = value.left(kValueLength);
    // The length is tested first, which makes the two index reads valid. "1,12345" is cut to
    // "1,1234" and gives context 1234; "2," is accepted with context 0.
    if (read.size() < 2 || read[0] == u'0' || read[1] != u',') return std::nullopt;
    // At most four characters follow the comma, so the number stays within 16 bits.
    return ButtonValue{read[0], int16_t(LeadingInteger(read.mid(2)))};
}

bool CLumenarButtonList::Append(const QString& name, const QString& value) {
    if (int(items_.size()) >= kMaxButtons) return false;
    const std::optional<ButtonValue> parsed = ParseValue(value);
    if (!parsed) return false;
    if (std::any_of(items_.begin(), items_.end(), [&name](const auto& item) { return item.name == name; }))
        return false;
    CLumenarButtonItem item;
    item.name = name;
    item.controlId = kFirstControlId + int(items_.size());
    item.type = parsed->type;
    item.helpContext = parsed->helpContext;
    items_.push_back(item);
    return true;
}

void CLumenarButtonList::LayoutButtons(const QRect& client, const QSizeF& scale) {
    const double side = std::min(scale.width(), scale.height());
    // x plus width is used because QRect::right() lies one pixel further left.
    const int right = client.x() + client.width();
    for (size_t k = 0; k < items_.size(); ++k) {
        CLumenarButtonItem& item = items_[k];
        item.controlId = kFirstControlId + int(k);
        // Even positions go left, odd ones right, and k / 2 is the row. With a scale of 2 by 1.5,
        // item 3 starts 55 * 2 = 110 pixels from the right edge and (22 + 42) * 1.5 = 96 from the
        // top, and measures 84 by 60.
        const int fromRight = k % 2 == 0 ? kLeftColumnFromRight : kRightColumnFromRight;
        const int top = kFirstRowTop + kRowPitch * int(k / 2);
        item.rect = QRect(right - Scaled(fromRight, scale.width()), client.y() + Scaled(top, scale.height()),
                          Scaled(kButtonWidth, side), Scaled(kButtonHeight, side));
    }
}

// A failed search leaves the current item unchanged, so the result must be tested before Current()
// is used.
bool CLumenarButtonList::FindByName(const QString& name) {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].name == name) {
            current_ = i;
            return true;
        }
    }
    return false;
}

bool CLumenarButtonList::FindById(int controlId) {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].controlId == controlId) {
            current_ = i;
            return true;
        }
    }
    return false;
}

// Gives nullptr until a look-up has succeeded. The pointer is good only until the next Append,
// which may move the items.
const CLumenarButtonItem* CLumenarButtonList::Current() const {
    return current_ && *current_ < items_.size() ? &items_[*current_] : nullptr;
}
