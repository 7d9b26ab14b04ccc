// The two code pages of the data: 1252 for INI and text files, 437 for the article table font.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

namespace platform {

QString FromCp1252(QByteArrayView bytes);
// Characters without a place in code page 1252 become '?'.
QByteArray ToCp1252(QStringView text);

// As the table font shows it: bytes 0x01 to 0x1F and 0x7F are the display symbols, not controls.
QChar Cp437ToUnicode(unsigned char byte);
QString FromCp437(QByteArrayView bytes);
// The table font's bytes of a text; characters it does not hold become `missing`.
QByteArray ToCp437(QStringView text, char missing = '?');

}  // namespace platform
