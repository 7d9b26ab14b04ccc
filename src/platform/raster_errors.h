// The codes that the raster provider leaves on its error stack. 0 is success; every failure is a
// negative 16-bit code. The texts shown for them are the binding's (documents/figure/figure_error.h).
#pragma once

#include <cstdint>

namespace platform {

enum RasterError : int16_t {
    kRasterOk = 0,
    kRasterFailure = -1,
    kRasterNoMemory = -1000,
    kRasterBadDimensions = -1003,
    kRasterUnknownFormat = -2010,
    kRasterOpenFailed = -2030,
    kRasterReadFailed = -2100,
    kRasterGroup4Eof = -2400,
    kRasterGroup4BadCode = -2402,
    kRasterBadTiffTag = -2450,
    kRasterTiffFieldMissing = -2459,
    kRasterTiffCompression = -2460,
    kRasterBadArgument = -3000,
    kRasterAllocFailed = -3020,
    kRasterBadHandle = -3060,
};

}  // namespace platform
