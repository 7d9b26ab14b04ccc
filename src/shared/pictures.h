// Pictures by resource name ("OKU", "IDB_BTN_TRCK_UP"): the product resource library is asked first, then
// the program's own pictures (:/zov/pictures/<name>.svg or .png). SVG pictures are drawn at their own size.
// A name that is not a plain file name, or that neither holds, gives a null image.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

QImage LoadBitmapResource(const QString& name);

// The same picture as an icon that stays sharp at any size and pixel ratio: the program's SVG
// pictures are drawn afresh for each size asked; a product library's picture comes at its own
// size and at twice that. A null icon when LoadBitmapResource finds nothing.
QIcon LoadIconResource(const QString& name);
