// Colours kept in ZOV.INI as three decimal numbers, red, green and blue, separated by commas
// ("0,0,128"). A part that is missing, or that is not a number (it reads as 0 without beginning with
// the digit 0), becomes 255. Nothing is reported.
#pragma once

#include <QColor>
#include <QString>

// The colour of a key of ZOV.INI (GetZovIniPath), or of the default text when the key is missing.
void ReadIniColor(const QString& section, const QString& key, const QString& defaultText, QColor& colour);
// The same for any text.
QColor ParseIniColor(const QString& text);
