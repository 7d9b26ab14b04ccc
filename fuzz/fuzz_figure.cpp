// Figure files: the layout is read from the header, and the TIFF made for it (or the file itself,
// for the TIFF variant) decodes within the raster limits or is refused.
#include <cstdlib>

#include "documents/figure/figure_file.h"
#include "fuzz_support.h"
#include "platform/raster_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnsureApplication();
    const QByteArrayView bytes = fuzz::Bytes(data, size);
    const auto layout = ReadFigureLayout(bytes, qint64(size));
    if (!layout) return 0;
    if (layout->dataOffset < 0 || layout->dataOffset + layout->dataLength > qint64(size)) std::abort();
    QByteArray tiff;
    if (layout->variant == FigureVariant::kTiff) {
        tiff = bytes.toByteArray();
    } else {
        tiff = FigureTiffHeader(*layout);
        tiff.append(bytes.sliced(layout->dataOffset, layout->dataLength));
    }
    const platform::DecodedRaster raster = platform::DecodeTiff(tiff);
    if (!raster.image.isNull() && qint64(raster.image.sizeInBytes()) > platform::kMaxRasterBytes)
        std::abort();
    return 0;
}
