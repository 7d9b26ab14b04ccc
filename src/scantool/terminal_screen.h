// Reading the tool's painted screens: sensor items placed by cursor-positioning sequences
// (escape '[' row ';' column 'H' then the name) and the cursor position. Pure functions on text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace scantool {

struct SensorScreenItem {
    int column = 0;
    int row = 0;
    QByteArray name;
};

// The characters from the start of text to the end of the first item's name, 0 when no item
// begins there or the list's closing prompt does.
qsizetype ParseScreenItem(QByteArrayView text, SensorScreenItem& item);
// The last cursor-positioning sequence in text: 0, or 1 when there is none or it is cut short.
// The row is stored as soon as it is read.
int ParseCursorPosition(QByteArrayView text, int& column, int& row);

}  // namespace scantool
