// Marker colours of article text: the colours of the attribute switches and colour markers, read once
// per run from ARTCLMKR.INI in the program's directory and completed from built-in defaults.
//
// One scheme exists per run: GetArticleMarkers builds it on first use and FreeArticleMarkers (the main
// frame, when it ends) deletes it with every marker. A build that fails leaves no scheme, and views
// then draw in their own colours. Markers never change once loaded; an edited ARTCLMKR.INI takes
// effect in the next run.
#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Colour numbers: 1 to 16 name the colours of ARTCLMKR.INI (BLUE 1 ... BLACK 16), 255 none.
inline constexpr uint8_t kNoArticleColour = 255;
inline constexpr uint8_t kArticleColourCount = 16;
// The colour of a number; none for 255 or any number outside 1 to 16.
std::optional<QColor> ArticleColour(uint8_t number);

// Marker kinds, as callers name them.
enum ArticleMarkerKind : int {
    kAttributeMarker = 1,  // keyed by the letters 'A', 'D', 'E', 'F', 'H', 'K'
    kColourMarker = 3,     // keyed by the codes 1 to 56 of colour-marker switches
};

// Colour markers with names of their own.
inline constexpr int kFigureColourMarker = 55;
inline constexpr int kHyperlinkColourMarker = 56;

class CArticleMarker {
public:
    virtual ~CArticleMarker() = default;

    // Overwrite the colour with the marker's when it has one; leave it when the marker has none, so
    // callers pass in the colour they draw with.
    virtual void GetForeground(QColor& colour) const;
    virtual void GetBackground(QColor& colour) const;
    // Reads FOREGROUND and BACKGROUND of a section: a colour name gives its number, an unknown name
    // no colour, an empty or missing value the marker's default.
    virtual bool Load(const QString& section, const QString& iniPath, int kind, int code);

    uint8_t foreground() const { return foreground_; }
    uint8_t background() const { return background_; }

private:
    uint8_t foreground_ = kNoArticleColour;
    uint8_t background_ = kNoArticleColour;
};

class CArticleMarkerScheme {
public:
    // Kind 1: the marker of a letter ('A', 'D', 'E', 'F', 'H', 'K'). Kind 3 (or any other kind): the
    // colour marker of a code 1 to 56. Null otherwise.
    const CArticleMarker* Marker(int kind, int code) const;

private:
    friend CArticleMarkerScheme* GetArticleMarkers();
    bool Build();

    QString iniPath_;
    std::vector<std::unique_ptr<CArticleMarker>> colourMarkers_;  // code n at n - 1
    std::array<std::unique_ptr<CArticleMarker>, 6> attributeMarkers_;
};

// The run's scheme, built on the first call; null when building failed (the next call tries again).
CArticleMarkerScheme* GetArticleMarkers();
// The marker of the run's scheme; null without a scheme.
const CArticleMarker* GetArticleMarker(int kind, int code);
void FreeArticleMarkers();
