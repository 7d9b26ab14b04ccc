// From a figure name to a loaded image: the figure file's path under the figure root, its kind, and
// its conversion into VYGRAPH.TMP (in the workstation directory, so that workstations started in
// one directory never load each other's figure), which the raster library then loads.
// Failures are returned as the image library source's error numbers for the caller to report.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/raster_provider.h"

class CRasterLibrary;

inline constexpr char kFigureTempName[] = "VYGRAPH.TMP";
inline constexpr char kFigureStandInName[] = "0.vy4";

// Results of ExtractFigureGraphic: the numbers of the image library's error texts.
enum FigureExtractResult : int {
    kFigureExtracted = 0,
    kFigureOutOfMemory = 1,   // "Out of memory."
    kFigureFileNotFound = 2,  // "File not found."
    kFigureCorrupted = 3,     // "Corrupted file.": refused before anything was allocated
    kFigureTempNotMade = 6,   // "Can't create file.": VYGRAPH.TMP could not be written
};

enum FigureKind : int { kFigureNoKind = 0, kFigureRaster = 1, kFigureVector = 2 };

struct FigureSize {
    int32_t width = 0;
    int32_t height = 0;
};

// 0 without ".", 2 when the extension begins with "DWG" (a vector drawing), 1 otherwise.
int GetFigureKind(const QString& fileName);

// figure root \ c1 \ c2 \ name, c1 and c2 the last two characters of the stem (c2 only for stems
// of two or more), ".VY4" added to a name without extension. Empty when the name could lead out of
// the figure root or has an empty stem.
QString BuildFigurePath(const QString& figureRoot, const QString& name);

// Where VYGRAPH.TMP is written: the workstation directory, or the current directory without one.
QString FigureTempPath();

// Converts the figure file (or 0.vy4 of the host directory when it cannot be opened) into
// VYGRAPH.TMP and loads that. The image handle holds what the library gave: 0 on every failure and
// when the library refused the file, so that the caller shows the empty view, never the previous
// figure. The size, when asked for, is the loaded image's.
int ExtractFigureGraphic(CRasterLibrary& library, const QString& figurePath, platform::RasterHandle* image,
                         FigureSize* size);

// Resolution of a loaded image in dots per inch, each kept to 50 ... 600. Result 1 when the
// library gives no bitmap header; both outputs are 0 when there is no image or no header.
int GetFigureSizeFromImage(CRasterLibrary& library, float* horizontal, float* vertical,
                           platform::RasterHandle image);
