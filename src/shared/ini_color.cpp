/*
 * Turns comma-separated decimal text into a QColor, one part at a time. ParseIniColor starts from
 * white, so a missing part stays 255, and ReadIniColor feeds it the profile string or the default
 * text.
 */
#include "shared/ini_color.h"

#include <QStringList>

#include "platform/ini_file.h"
#include "shared/app_paths.h"

namespace {

constexpr int kValueLength = 20;
constexpr int kFull = 255;
constexpr int kParts = 3;

// The leading number of a part as atoi reads it; 255 when there is none.
int ColourPart(const QString& part) {
    const QString text = part.trimmed();
    int i = 0;
    const bool negative = i < text.size() && text[i] == QLatin1Char('-');
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    const int digitsFrom = i;
    long value = 0;
    // The loop stops once the value passes 2550, so it stays at 25509 or less and cannot overflow.
    while (i < text.size() && text[i].isDigit() && value <= kFull * 10) {
        value = value * 10 + text[i].digitValue();
        ++i;
    }
    if (value == 0 && !part.startsWith(QLatin1Char('0'))) return kFull;
    if (i == digitsFrom) return kFull;
    // Only the low byte is kept: "256" gives 0, "300" gives 44 and "-1" gives 255.
    return int(negative ? -value : value) & 0xFF;
}

}  // namespace

QColor ParseIniColor(const QString& text) {
    // The text is cut to 20 characters before it is split, so anything later is ignored, as is a
    // fourth part.
    const QStringList parts = text.left(kValueLength).split(QLatin1Char(','));
    int rgb[kParts] = {kFull, kFull, kFull};
    for (int i = 0; i < kParts && i < parts.size(); ++i)
        rgb[i] = ColourPart(parts[i]);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

void ReadIniColor(const QString& section, const QString& key, const QString& defaultText, QColor& colour) {
    colour = ParseIniColor(platform::GetProfileString(GetZovIniPath(), section, key, defaultText));
}
