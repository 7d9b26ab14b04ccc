#include "documents/article/article_char_map.h"

#include <array>
#include <utility>

namespace {

// Symbol code and the article font's character for it.
constexpr std::array<std::pair<uint8_t, uint8_t>, 13> kMovedSymbols = {{
    {16, 143},   // right-pointing triangle
    {17, 144},   // left-pointing triangle
    {24, 157},   // arrow up
    {25, 158},   // arrow down
    {26, 141},   // arrow right
    {27, 142},   // arrow left
    {29, 136},   // left-right arrow
    {30, 137},   // triangle up
    {31, 138},   // triangle down
    {169, 139},  // reversed not sign
    {170, 140},  // not sign
    {174, 146},  // left guillemet
    {175, 147},  // right guillemet
}};

}  // namespace

uint8_t MapArticleCharCode(uint8_t code) {
    for (const auto& [symbol, character] : kMovedSymbols)
        if (symbol == code) return character;
    return code;
}
