// The colour pairs of the article view: the text and background of the normal text, of the
// attribute switches, of figure parts and of link parts. They come from the marker scheme of the
// run when the view is made; a pair whose marker is missing or leaves a colour unset keeps that
// marker's built-in default, so the view looks the same with or without ARTCLMKR.INI.
#pragma once

#include <QColor>
#include <cstdint>

struct ArticleColourPair {
    QColor text;
    QColor background;
    bool operator==(const ArticleColourPair&) const = default;
};

struct ArticleViewColours {
    ArticleColourPair normal;      // attribute marker 'H'
    ArticleColourPair attributeA;  // attribute marker 'F'
    ArticleColourPair attributeD;  // attribute marker 'D' (the notice line)
    ArticleColourPair figure;      // colour marker 55: attribute 'E', figure lines and references
    ArticleColourPair link;        // colour marker 56: the linked part of link lines
    ArticleColourPair attributeI;  // attribute marker 'A'; also the article tool bar's title
    ArticleColourPair attributeK;  // attribute marker 'K'

    // The built-in defaults, overwritten by the markers of the run's scheme where they set a colour.
    static ArticleViewColours FromMarkers();
    // The pair of a colour attribute ('A', 'D', 'E', 'H', 'I', 'K'); null for any other letter.
    const ArticleColourPair* ForAttribute(uint8_t letter) const;
};
