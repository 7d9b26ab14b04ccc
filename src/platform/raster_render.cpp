/*
 * Draws a window of a scaled image into a new image of the target's size. RenderRaster turns away
 * unusable input, then sends Format_Mono images to RenderMono and the rest to RenderColour, where
 * QPainter does the scaling. RenderMono maps device columns and rows to image pixels through
 * SpansFor, then either samples the nearest pixel or weighs the ink under each device pixel.
 * Nothing is kept between calls.
 */
#include "platform/raster_render.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr int kWhite = 255;
constexpr int kFullPercent = 100;
constexpr int kBitsPerByte = 8;

// The image pixels under each device pixel along one axis, clamped to the image.
struct Spans {
    std::vector<int> first, last;  // [first, last) per device pixel; empty when outside
    std::vector<int> centre;       // nearest pixel, -1 when outside
};

// Divides device coordinates by the scale, which must be positive. At scale 0.25 and origin 10,
// the first device pixel covers image pixels 40 to 43, and its centre falls on floor(10.5 / 0.25)
// = 42.
Spans SpansFor(int origin, int count, double scale, int extent) {
    Spans spans;
    spans.first.resize(size_t(count));
    spans.last.resize(size_t(count));
    spans.centre.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const double device = double(origin) + i;
        const auto from = qint64(std::floor(device / scale));
        // Enlarging can put both edges in one image pixel: at scale 4, device pixel 5 runs from
        // 1.25 to 1.5. Taking at least from + 1 keeps its span at [1, 2) instead of empty.
        const qint64 to = std::max(from + 1, qint64(std::floor((device + 1) / scale)));
        const auto centre = qint64(std::floor((device + 0.5) / scale));
        // Clamping both ends makes a span outside the image empty: with extent 100, [120, 124)
        // becomes [100, 100).
        spans.first[size_t(i)] = int(std::clamp<qint64>(from, 0, extent));
        spans.last[size_t(i)] = int(std::clamp<qint64>(to, 0, extent));
        spans.centre[size_t(i)] = centre >= 0 && centre < extent ? int(centre) : -1;
    }
    return spans;
}

// The leftmost pixel is the highest bit of its byte: x = 10 is byte 1, shifted right by 5.
bool Ink(const uchar* line, int x) {
    return (line[x / kBitsPerByte] >> (kBitsPerByte - 1 - x % kBitsPerByte)) & 1;
}

// Adds the ink of one image row in [from, to) to the counts (count[x - from + 1] for pixel x).
// Drawings are mostly white: empty bytes, eight at a time where they can, are passed over.
void AddInk(const uchar* line, int from, int to, std::vector<int>& count) {
    constexpr int kWordBytes = int(sizeof(uint64_t));
    int byte = from / kBitsPerByte;
    const int lastByte = (to - 1) / kBitsPerByte;
    while (byte <= lastByte) {
        // The word must end before the last byte needed, so the read stays within the row. memcpy
        // allows an unaligned address, and a test for zero does not depend on byte order.
        if (byte + kWordBytes <= lastByte) {
            uint64_t word;
            std::memcpy(&word, line + byte, sizeof word);
            if (word == 0) {
                byte += kWordBytes;
                continue;
            }
        }
        const uchar bits = line[byte];
        if (bits != 0) {
            const int first = byte * kBitsPerByte;
            for (int bit = 0; bit < kBitsPerByte; ++bit) {
                const int x = first + bit;
                // The first and last bytes may hold pixels outside [from, to), which would index
                // beyond the counts.
                if ((bits >> (kBitsPerByte - 1 - bit)) & 1 && x >= from && x < to)
                    ++count[size_t(x - from) + 1];
            }
        }
        ++byte;
    }
}

QImage RenderMono(const QImage& image, double scale, QPoint origin, QSize target, int aliasMode,
                  int percentage) {
    QImage out(target, QImage::Format_Grayscale8);
    if (out.isNull()) return out;
    out.fill(kWhite);
    const Spans columns = SpansFor(origin.x(), target.width(), scale, image.width());
    const Spans rows = SpansFor(origin.y(), target.height(), scale, image.height());
    const bool averaged = scale < 1.0 && (aliasMode == kAliasGreyScale || aliasMode == kAliasPreserveLines);
    // Spans do not decrease along the axis, so the first start and the last end bound the columns
    // of the whole row.
    const int xFrom = columns.first.front(), xTo = columns.last.back();
    // A percentage of 80 gives 20: of 16 image pixels, 4 with ink make the device pixel black (400
    // > 320), 3 do not. At 100, one pixel of ink is enough.
    const int keep = kFullPercent - std::clamp(percentage, 1, kFullPercent);
    // Ink per image column over the rows of one device row, and its running sum.
    std::vector<int> prefix(size_t(std::max(0, xTo - xFrom)) + 1);
    for (int ty = 0; ty < target.height(); ++ty) {
        uchar* to = out.scanLine(ty);
        if (!averaged) {
            const int y = rows.centre[size_t(ty)];
            if (y < 0) continue;
            const uchar* line = image.constScanLine(y);
            for (int tx = 0; tx < target.width(); ++tx) {
                const int x = columns.centre[size_t(tx)];
                if (x >= 0 && Ink(line, x)) to[tx] = 0;
            }
            continue;
        }
        const int yFrom = rows.first[size_t(ty)], yTo = rows.last[size_t(ty)];
        if (yFrom >= yTo || xFrom >= xTo) continue;
        std::fill(prefix.begin(), prefix.end(), 0);
        for (int y = yFrom; y < yTo; ++y)
            AddInk(image.constScanLine(y), xFrom, xTo, prefix);
        for (size_t i = 1; i < prefix.size(); ++i)
            prefix[i] += prefix[i - 1];
        for (int tx = 0; tx < target.width(); ++tx) {
            const int x0 = columns.first[size_t(tx)], x1 = columns.last[size_t(tx)];
            if (x0 >= x1) continue;
            const int total = (x1 - x0) * (yTo - yFrom);
            // After the running sum, prefix[n] is the ink of the n columns from xFrom on, so a
            // difference of two entries gives a span's ink without visiting its pixels again.
            const int ink = prefix[size_t(x1 - xFrom)] - prefix[size_t(x0 - xFrom)];
            // With 4 of 16 pixels inked, this gives 255 - 1020 / 16 = 192.
            if (aliasMode == kAliasGreyScale)
                to[tx] = uchar(kWhite - kWhite * ink / total);
            else if (ink * kFullPercent > keep * total)
                to[tx] = 0;
        }
    }
    return out;
}

QImage RenderColour(const QImage& image, double scale, QPoint origin, QSize target) {
    QImage out(target, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return out;
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
    // The translation comes before the scale so that origin counts in device pixels: image point p
    // lands at p * scale - origin.
    painter.translate(-origin.x(), -origin.y());
    painter.scale(scale, scale);
    painter.drawImage(QPointF(0, 0), image);
    return out;
}

}  // namespace

QImage RenderRaster(const QImage& image, double scale, QPoint origin, QSize target, int aliasMode,
                    int percentage) {
    // Written as a negation so that a NaN scale is refused too.
    if (image.isNull() || target.isEmpty() || !(scale > 0)) return {};
    if (image.format() == QImage::Format_Mono)
        return RenderMono(image, scale, origin, target, aliasMode, percentage);
    return RenderColour(image, scale, origin, target);
}

}  // namespace platform
