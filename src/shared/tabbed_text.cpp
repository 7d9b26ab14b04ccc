#include "shared/tabbed_text.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>

namespace tabbed_text {

namespace {
constexpr int kDefaultTabCharacters = 8;

int DefaultInterval(const QFontMetrics& metrics) {
    return kDefaultTabCharacters * metrics.averageCharWidth();
}
}  // namespace

int NextStop(int x, const QList<int>& stops, int defaultInterval) {
    if (stops.size() <= 1) {
        const int interval = stops.isEmpty() ? defaultInterval : stops.front();
        return interval > 0 ? (x / interval + 1) * interval : x;
    }
    for (int stop : stops) {
        if (stop > x) return stop;
    }
    return x;
}

int Width(const QFontMetrics& metrics, const QString& text, const QList<int>& stops) {
    int x = 0;
    const QStringList parts = text.split(u'\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) x = NextStop(x, stops, DefaultInterval(metrics));
        x += metrics.horizontalAdvance(parts[i]);
    }
    return x;
}

int Draw(QPainter* painter, const QPoint& origin, const QString& text, const QList<int>& stops,
         const QColor* background) {
    const QFontMetrics metrics = painter->fontMetrics();
    const int width = Width(metrics, text, stops);
    if (background) painter->fillRect(origin.x(), origin.y(), width, metrics.height(), *background);
    int x = 0;
    const int baseline = origin.y() + metrics.ascent();
    const QStringList parts = text.split(u'\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) x = NextStop(x, stops, DefaultInterval(metrics));
        painter->drawText(origin.x() + x, baseline, parts[i]);
        x += metrics.horizontalAdvance(parts[i]);
    }
    return width;
}

}  // namespace tabbed_text
