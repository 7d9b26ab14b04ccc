// Pictures by resource name ("OKU", "IDB_BTN_TRCK_UP"): the product resource library is asked first, then
// the program's own pictures (:/zov/pictures/<name>.svg or .png). SVG pictures are drawn at their own size.
// A name that is not a plain file name, or that neither holds, gives a null image.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

QImage LoadBitmapResource(const QString& name);

// The product resource library's own pictures: whether it holds one of that name, and the picture
// (drawn at its own size, or scaled when a size is given; null when it holds none).
bool FindResResource(const QString& name);
QImage LoadResResource(const QString& name, const QSize& size = QSize());
// An icon such as "IDI_APP_ICON": the product resource library's, else the program's own picture.
QImage LoadResIcon(const QString& name, const QSize& size = QSize());

// The same picture as an icon that stays sharp at any size and pixel ratio: the program's SVG
// pictures are drawn afresh for each size asked; a product library's picture comes at its own
// size and at twice that. A null icon when LoadBitmapResource finds nothing.
QIcon LoadIconResource(const QString& name);
