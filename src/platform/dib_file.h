// Windows device-independent bitmap files (.BMP) taken from data, such as the pictures of the help
// buttons: the 14-byte file header ("BM", size, bits offset), an information header of at least
// 40 bytes, the colour table and the pixel rows, bottom row first (top row first for a negative
// height). Uncompressed pictures of 1, 4, 8, 24 and 32 bits per pixel are read.
//
// Everything is read through the bounds-checked reader. A file that is cut short, names a size of
// more than kMaxDibSide pixels a side, a compression, a colour table or bits outside itself gives a
// null image; nothing of it is kept. A pixel that indexes past the colour table is black.
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QString>

namespace platform {

inline constexpr int kMaxDibSide = 1024;
inline constexpr qint64 kMaxDibFileBytes = 16 << 20;

// A colour of the colour table that is replaced as the picture is read (the light grey that stands
// for the button face, for instance).
struct DibColourSwap {
    QRgb from = 0;
    QRgb to = 0;
};

QImage ReadDibImage(QByteArrayView bytes, const QList<DibColourSwap>& swaps = {});
// The same for a file given by DOS path; a null image when it cannot be read.
QImage ReadDibFile(const QString& dosPath, const QList<DibColourSwap>& swaps = {});

}  // namespace platform
