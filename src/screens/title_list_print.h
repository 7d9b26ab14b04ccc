// The printed title list of the sections and bulletin titles screens: a header (vehicle and section,
// the shop, a notice and the date, over a rule) and one line per title with its columns at tab stops,
// continued on further pages, in as many documents as copies are asked.
#pragma once

#include <QString>
#include <QStringList>

struct TitleListHeader {
    QString vehicleLine;  // header line 1
    QString noticeLine;   // header line 3
};

// A title's text as a print line: trailing blanks dropped, a two-line title joined with one blank,
// the first run of blanks a tab and every later run one blank. Both screens print their titles so.
QString FormatPrintLine(const QString& text);

// Prints the lines (each drawn with its tabs expanded) on the printer (an empty device: the default printer).
// Failures are reported (error 44 with no printer); Cancel in the Printing box ends the job; the
// print-in-progress flag is cleared at the end.
void PrintTitleListJob(const QString& device, const QString& driver, const QString& port, int copies,
                       const TitleListHeader& header, const QStringList& lines);
