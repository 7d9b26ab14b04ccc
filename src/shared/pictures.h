// Pictures by resource name ("OKU", "IDB_BTN_TRCK_UP"): the product resource library is asked first, then
// the program's own pictures (:/zov/pictures/<name>.svg or .png). SVG pictures are drawn at their own size.
// A name that is not a plain file name, or that neither holds, gives a null image.
#pragma once

#include <QImage>
#include <QString>

QImage LoadBitmapResource(const QString& name);
