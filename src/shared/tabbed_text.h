// Text with tab stops, as the owner-drawn lists measure and draw it. Stops are pixel positions from the
// tab origin: one stop repeats at that interval; several are used in turn, and a tab past the last one
// moves nothing; with none, tabs fall every eight average character widths.
#pragma once

#include <QList>
#include <QString>

class QColor;
class QFontMetrics;
class QPainter;
class QPoint;

namespace tabbed_text {

// The position after a tab at x (both relative to the tab origin).
int NextStop(int x, const QList<int>& stops, int defaultInterval);

// The width of one line of text in the metrics' font.
int Width(const QFontMetrics& metrics, const QString& text, const QList<int>& stops);

// Draws one line with its top-left at origin (also the tab origin) in the painter's font and pen, on the
// background when one is given (tab gaps included). Returns the width drawn.
int Draw(QPainter* painter, const QPoint& origin, const QString& text, const QList<int>& stops,
         const QColor* background);

}  // namespace tabbed_text
