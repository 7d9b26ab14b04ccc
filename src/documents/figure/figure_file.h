// The figure file formats (.vy4) and the TIFF that the raster library is given for them. A figure
// file is a whole little-endian TIFF ("II"), or Group 4 image data behind a 128-byte text header
// ("E", most significant bit first) or a 512-byte numeric header (anything else, least significant
// bit first). The header variants get a 210-byte TIFF header in front of their image data.
// Reading is bounds-checked: a file shorter than its header, without image data, or with dimensions
// that no figure can have is refused before anything is allocated for it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>

enum class FigureVariant { kTiff, kTextHeader, kNumericHeader };

inline constexpr int kFigureTextHeaderSize = 128;
inline constexpr int kFigureNumericHeaderSize = 512;
inline constexpr int kFigureTiffHeaderSize = 210;
inline constexpr int kFigureDefaultDpi = 200;
// Larger figure files are refused; Group 4 drawings are far smaller.
inline constexpr qint64 kMaxFigureFileBytes = qint64(64) << 20;

struct FigureLayout {
    FigureVariant variant = FigureVariant::kTiff;
    int dataOffset = 0;  // where the image data starts (0 for the TIFF variant)
    int32_t width = 0;   // pixels
    int32_t rows = 0;
    int32_t dpi = 0;    // 0 already replaced by the default
    int fillOrder = 1;  // 1 most significant bit first, 2 least significant bit first
    qint64 dataLength = 0;
};

FigureVariant FigureVariantOf(QByteArrayView start);
// The layout of a figure file from its first bytes (at least the header's) and its length;
// none when the file must be refused.
std::optional<FigureLayout> ReadFigureLayout(QByteArrayView start, qint64 fileLength);
// The TIFF header for a header variant's image data.
QByteArray FigureTiffHeader(const FigureLayout& layout);
