// The lines that the bulletin title lists draw: one or two per title of g_pArticleList, rebuilt
// with every bulletin title list (tsb_title_list.h). Each line is at most kDisplayLineLength
// characters; the second line is empty where the mode shows one line.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

inline constexpr int kDisplayLineLength = 57;

extern std::vector<QByteArray> TsbFirstLines;
extern std::vector<QByteArray> TsbSecondLines;

void BuildTsbDisplayLines(uint16_t count, bool numberListing, uint16_t listMode);

// The vehicle text of a prefixed bulletin broken for its 13-column display: the part for the first
// line and the part for the second. Every character of the text is shown once: a text that fits
// stays whole; otherwise the break is at the start of the last word beginning within the first 12
// characters, and at the 13th character when the rest would not fit.
struct VehicleTextBreak {
    QByteArray first, second;
};
VehicleTextBreak BreakVehicleText(const QByteArray& text);

// text cut or padded with blanks to width.
QByteArray FixedColumn(const QByteArray& text, int width);
