// What every printed page shares: the bordered page rectangle (borders measured from the sheet's edge,
// less the printer's unprintable margins), the customer's details and the date line of the headers,
// and centred header lines that split where the page is too narrow.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
namespace platform {
class PrinterDevice;
}

// The [CustomerInfo] keys of HOST.INI that the headers show; read at each print.
struct CustomerInfo {
    QString shopName;
    QString street;
    QString city;
    QString state;
    QString zip;
};
CustomerInfo ReadCustomerInfo();

struct PageBorders {
    double left = 0.5;
    double top = 0.5;
    double right = 0.5;
    double bottom = 0.5;
};
// The printable area (0, 0, HORZRES, VERTRES) moved in on each side by the border less that side's
// unprintable margin, where that is more than 0.
QRect BorderedPageRect(const platform::PrinterDevice& device, const PageBorders& borders);
QRect BorderedPageRect(int horzRes, int vertRes, int dpiX, int dpiY, QSize physical, QPoint offset,
                       const PageBorders& borders);

// "Tuesday, December 29, 2026  08:05AM".
QString PrintDateText(const QDateTime& when);
// The vehicle line of the headers: the year unless a pseudo-year, the make and model unless "ALL".
QString HeaderVehicleLine(const QString& year, const QString& make, const QString& model);
// A font as the headers make them (face, points at the device's resolution, bold or not).
QFont MakeHeaderFont(const QString& face, int points, bool bold, int weightNormal, int dpiY);

// Draws text centred between left and right with its top at y ("\n" breaks lines); the y below it.
int DrawCentredText(QPainter& painter, const QFont& font, int left, int right, int y, const QString& text);
// prefix + shop + street, then city, state and zip: one line, or two when one is too wide.
int DrawCustomerLines(QPainter& painter, const QFont& font, int left, int right, int y, const QString& prefix,
                      const CustomerInfo& customer);
