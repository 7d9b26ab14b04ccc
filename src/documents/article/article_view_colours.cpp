/*
 * Builds the colour pairs of the article view and finds the pair for an attribute letter.
 * FromMarkers() first fills every pair with built-in colour numbers and then lets the markers
 * overwrite them, so a pair is complete even when no scheme is loaded. ForAttribute() only looks
 * up that result.
 */
#include "documents/article/article_view_colours.h"

#include "documents/article/article_markers.h"

namespace {

// Colour numbers of ARTCLMKR.INI.
enum : uint8_t {
    kBlue = 1,
    kGreen = 2,
    kGray = 8,
    kLightRed = 12,
    kLightYellow = 14,
    kWhite = 15,
    kBlack = 16
};

// A number that ArticleColour() cannot resolve falls back to black text or a white background.
ArticleColourPair Pair(uint8_t text, uint8_t background) {
    return {ArticleColour(text).value_or(Qt::black), ArticleColour(background).value_or(Qt::white)};
}

void Overwrite(ArticleColourPair& pair, int kind, int code) {
    if (const CArticleMarker* marker = GetArticleMarker(kind, code)) {
        marker->GetForeground(pair.text);
        marker->GetBackground(pair.background);
    }
}

}  // namespace

ArticleViewColours ArticleViewColours::FromMarkers() {
    // The pairs are positional and must follow the order of the struct's fields.
    ArticleViewColours colours{
        Pair(kBlack, kWhite), Pair(kGreen, kWhite),    Pair(kGray, kWhite), Pair(kLightYellow, kBlue),
        Pair(kWhite, kGreen), Pair(kLightRed, kWhite), Pair(kBlue, kWhite),
    };
    if (!GetArticleMarkers()) return colours;
    Overwrite(colours.normal, kAttributeMarker, 'H');
    // Marker letters and attribute letters differ: marker 'F' colours attribute 'A', while marker
    // 'A' colours attribute 'I'.
    Overwrite(colours.attributeA, kAttributeMarker, 'F');
    Overwrite(colours.attributeD, kAttributeMarker, 'D');
    Overwrite(colours.figure, kColourMarker, kFigureColourMarker);
    Overwrite(colours.link, kColourMarker, kHyperlinkColourMarker);
    Overwrite(colours.attributeI, kAttributeMarker, 'A');
    Overwrite(colours.attributeK, kAttributeMarker, 'K');
    return colours;
}

const ArticleColourPair* ArticleViewColours::ForAttribute(uint8_t letter) const {
    switch (letter) {
        case 'A':
            return &attributeA;
        case 'D':
            return &attributeD;
        case 'E':
            return &figure;
        case 'H':
            return &normal;
        case 'I':
            return &attributeI;
        case 'K':
            return &attributeK;
        default:
            return nullptr;
    }
}
