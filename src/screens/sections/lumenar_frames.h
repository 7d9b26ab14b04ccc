// The frames of the sections screen's help buttons: the program's own pictures, drawn with the
// desktop's button colours. The frame art stands for a plain desktop button, so its exact light grey
// (192,192,192), dark grey (128,128,128) and white are the palette's Button, Dark and Light colours;
// they are swapped in the picture's own text before it is drawn, so that it stays sharp at any scale.
//
// Frame pictures by type: '1' 8008 pressed, 8009 normal (40 wide); '3' 275 and 276 (56 wide); any
// other type 8011 and 8010 (72 wide); all 40 high.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;
class QPalette;

struct LumenarFrame {
    QByteArray svg;
    QSize size;  // at scale 1
};

QString LumenarFrameName(QChar type, bool pressed);
// The program's picture of that name (":/zov/pictures/<name>.svg").
QString LumenarFramePath(const QString& name);

// Reads a frame picture. When it cannot be had, failure names why, as the failure box says it:
// "LoadBitmap" (no such picture), "GetObject" (its size cannot be read), "Bitmap width or height is
// zero".
std::optional<LumenarFrame> LoadLumenarFrame(const QString& path, QString* failure);

// Draws the frame into target with the palette's button colours.
void DrawLumenarFrame(QPainter& painter, const LumenarFrame& frame, const QRectF& target,
                      const QPalette& palette);
