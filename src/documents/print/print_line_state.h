// The module state of the print lines, shared by their sources: the one running job's device, page,
// draft mode, figure switch and fonts.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <cstdint>
#include <deque>
#include <optional>

class CRasterLibrary;
namespace platform {
class PrinterDevice;
}

struct PrintLineFonts {
    std::optional<QFont> text;
    bool textIsTable = false;
    std::optional<QFont> heading;
    std::optional<QFont> subheading;
    std::optional<QFont> device;
    std::optional<QFont> table;
};

// What the lines measure of a font, measured once per job.
struct PrintFontMetrics {
    QFont font;
    QFontMetrics metrics;
    int height = 0;
    int ascent = 0;
    int cell = 0;  // the whole width of every character of a fixed-pitch face; 0 for others
};

struct PrintLineState {
    platform::PrinterDevice* device = nullptr;
    QRect page;
    int16_t draft = 0;
    bool figures = false;
    PrintLineFonts fonts;
    CRasterLibrary* raster = nullptr;
    std::deque<PrintFontMetrics> metrics;
};

PrintLineState& PrintLines();
const PrintFontMetrics& MetricsOf(const QFont& font);
