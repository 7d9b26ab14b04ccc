// The module state of the print lines, shared by their sources: the one running job's device, page,
// draft mode, figure switch and fonts.
#pragma once

#include <QFont>
#include <QRect>
#include <cstdint>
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

struct PrintLineState {
    platform::PrinterDevice* device = nullptr;
    QRect page;
    int16_t draft = 0;
    bool figures = false;
    PrintLineFonts fonts;
    CRasterLibrary* raster = nullptr;
};

PrintLineState& PrintLines();
