/*
 * Supplies page layout and header drawing to print jobs. The rectangle functions turn borders in
 * inches into device units, and the text functions build header strings and draw them. The drawing
 * functions return the y below what they drew, so a caller stacks header parts by passing each
 * result on as the next y.
 */
#include "documents/print/print_page.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/printers.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"

namespace {

constexpr int kCustomerValueLimit = 79;
constexpr int kPointsPerInch = 72;
constexpr int kBoldWeight = 700;

// A value longer than 79 characters is cut, not refused.
QString CustomerValue(const QString& hostIni, const char* key) {
    return platform::GetProfileString(hostIni, QStringLiteral("CustomerInfo"), QString::fromLatin1(key))
        .left(kCustomerValueLimit);
}

bool IsNamed(const QString& value, const char* name) {
    return value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

}  // namespace

CustomerInfo ReadCustomerInfo() {
    QString hostIni = GetHostDirectory();
    AppendPathComponent(hostIni, QStringLiteral("HOST.INI"));
    return {CustomerValue(hostIni, "ShopName"), CustomerValue(hostIni, "Street"),
            CustomerValue(hostIni, "City"), CustomerValue(hostIni, "State"), CustomerValue(hostIni, "Zip")};
}

// Example: a sheet 2550 wide at 300 dpi, 2400 of it printable with an offset of 75, leaves a right
// margin of 2550 - 2400 - 75 = 75. A border of 0.5 inch is 150, so each side moves in by 75 and
// the result runs from 75 to 2325.
QRect BorderedPageRect(int horzRes, int vertRes, int dpiX, int dpiY, QSize physical, QPoint offset,
                       const PageBorders& borders) {
    const int rightMargin = physical.width() - horzRes - offset.x();
    const int bottomMargin = physical.height() - vertRes - offset.y();
    int left = 0, top = 0, right = horzRes, bottom = vertRes;
    if (const int d = int(borders.left * dpiX) - offset.x(); d > 0) left += d;
    if (const int d = int(borders.top * dpiY) - offset.y(); d > 0) top += d;
    if (const int d = int(borders.right * dpiX) - rightMargin; d > 0) right -= d;
    if (const int d = int(borders.bottom * dpiY) - bottomMargin; d > 0) bottom -= d;
    // Built from two corner points, QRect returns right() and bottom() exactly as given here,
    // while width() is right - left + 1.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect BorderedPageRect(const platform::PrinterDevice& device, const PageBorders& borders) {
    return BorderedPageRect(device.HorzRes(), device.VertRes(), device.LogPixelsX(), device.LogPixelsY(),
                            device.PhysicalSize(), device.PrintingOffset(), borders);
}

QString PrintDateText(const QDateTime& when) {
    // The C locale keeps day and month names English whatever the user's settings; AP makes hh a
    // 12-hour value.
    return QLocale::c().toString(when, QStringLiteral("dddd, MMMM dd, yyyy  hh:mmAP"));
}

QString HeaderVehicleLine(const QString& year, const QString& make, const QString& model) {
    QString line;
    if (!year.isEmpty() && year != u"1901" && year != u"1902") line += year + u' ';
    if (!make.isEmpty() && !IsNamed(make, "ALL")) line += make + u' ';
    if (!model.isEmpty() && !IsNamed(model, "ALL")) line += model;
    // Trimming drops the blank left when a later part is missing: "1995", "FORD" and "ALL" give
    // "1995 FORD".
    return line.trimmed();
}

QFont MakeHeaderFont(const QString& face, int points, bool bold, int weightNormal, int dpiY) {
    // The size is cut to whole device units: 10 points at 300 dpi is 41.67, so 41.
    return platform::MakeFont(face, int(points * dpiY / double(kPointsPerInch)),
                              bold ? kBoldWeight : weightNormal);
}

int DrawCentredText(QPainter& painter, const QFont& font, int left, int right, int y, const QString& text) {
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // A line wider than the page is cut short rather than run off both edges.
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        lines << metrics.elidedText(line, Qt::ElideRight, right - left);
    QRect drawn;
    // The rectangle is one unit high because TextDontClip lets the text run below it; drawn
    // receives the real extent, from which the returned y is worked out.
    painter.drawText(QRect(left, y, right - left, 1), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     lines.join(u'\n'), &drawn);
    return y + drawn.height();
}

int DrawCustomerLines(QPainter& painter, const QFont& font, int left, int right, int y, const QString& prefix,
                      const CustomerInfo& customer) {
    const QString a = prefix + customer.shopName + u' ' + customer.street + u' ';
    const QString b = customer.city + u' ' + customer.state + u' ' + customer.zip;
    // The trailing blank in a separates street from city when both halves share a line. If split,
    // each half can still be shortened by DrawCentredText.
    if (QFontMetrics(font).horizontalAdvance(a + b) > right - left) {
        y = DrawCentredText(painter, font, left, right, y, a);
        return DrawCentredText(painter, font, left, right, y, b);
    }
    return DrawCentredText(painter, font, left, right, y, a + b);
}
