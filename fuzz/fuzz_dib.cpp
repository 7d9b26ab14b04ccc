// Bitmap files of the help buttons: any bytes give a null image or one within the size limit, also
// with colours of its table swapped.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/dib_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnsureApplication();
    const QByteArrayView bytes = fuzz::Bytes(data, size);
    for (const QList<platform::DibColourSwap>& swaps :
         {QList<platform::DibColourSwap>{},
          QList<platform::DibColourSwap>{{qRgb(192, 192, 192), qRgb(1, 2, 3)}}}) {
        const QImage image = platform::ReadDibImage(bytes, swaps);
        if (image.isNull()) continue;
        if (image.width() > platform::kMaxDibSide || image.height() > platform::kMaxDibSide) std::abort();
    }
    return 0;
}
