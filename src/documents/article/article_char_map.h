// Symbols of the article font. The font keeps some symbols at positions of its own, so a symbol code
// of the text (0xF5 2 s) is moved to the character that shows it; the table font of the platform
// (VyTableChar) shows those positions as the symbols. Every other code stands for itself.
#pragma once

#include <cstdint>

uint8_t MapArticleCharCode(uint8_t code);
