/*
 * Draws the traces of all slots over each other in one rectangle, with shared axes and a set of
 * range labels per slot. DrawChart serves both the screen and paper: colours tell the lines apart
 * on the screen, pen styles on paper. PrintScreen draws the chart, moves the print place below it
 * and then calls DrawLegend, which starts from that place and pairs each pen style with its sensor
 * name.
 */
#include "scantool/scantool_overlap_view.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include "platform/fonts.h"
#include "scantool/scantool_interface.h"
#include "ui_scantool_overlap_view.h"

namespace {

constexpr int kNameLimit = 22;
constexpr int kPrintPoints = 9;
constexpr int kLegendPoints = 10;
constexpr int kNormalWeight = 400;
constexpr int kChartWidthInches = 7;
constexpr int kChartHeightInches = 5;
constexpr int kUnderlineGap = 2;
constexpr int kLegendSample = 400;  // device units, as the legend always measured them
constexpr int kLegendText = 410;

}  // namespace

CScantoolOverlapView::CScantoolOverlapView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent)
    : CScantoolChartView(link, fitRect, parent, kTemplateId, CScantoolInterface::kOverlapChart),
      ui_(std::make_unique<Ui::CScantoolOverlapView>()) {
    ui_->setupUi(this);
    StartSlotDialog();
}

CScantoolOverlapView::~CScantoolOverlapView() = default;

void CScantoolOverlapView::DrawChart(QPainter& painter, const QRect& r, const QFont& font, bool print,
                                     int dpiX) {
    // Slot 0 decides for the whole chart: without a trace there, neither the axes nor the other
    // slots are drawn.
    if (!Interface()->Trace(0)) return;
    const int half = dpiX / 2;
    SetFrameCount(HeldFrameCount());
    painter.save();
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    DrawAxes(painter, r, half);
    for (int k = 0; k < kChartSlots; ++k) {
        const ScantoolTrace* trace = Interface()->Trace(k);
        if (!trace) continue;
        // The styled pen is kept for the lines. The range labels are drawn first with a plain
        // solid pen of the same colour, so the dash pattern of a slot does not reach them.
        const QPen pen = print ? QPen(Qt::black, 1, kSlotPenStyles[k]) : QPen(kSlotColours[k], 1);
        painter.setPen(print ? QPen(Qt::black) : QPen(kSlotColours[k]));
        DrawRangeLabels(painter, r, half, trace->minimum, trace->maximum, k);
        painter.setPen(pen);
        if (!print) {
            if (QLabel* field = ValueField(k)) {
                const QRect g = field->geometry();
                // The underline sits just below the value field: a field at y 100 with height 20
                // gets its line at 122. It is drawn on the screen only, as paper has the legend
                // instead.
                const int y = g.y() + g.height() + kUnderlineGap;
                painter.drawLine(g.x(), y, g.x() + g.width(), y);
            }
        }
        DrawTraceLine(painter, *trace, r, half);
    }
    // Drawn after the loop, so the current frame's line lies over all the traces.
    DrawCurrentFrameLine(painter, r, half);
    painter.restore();
}

void CScantoolOverlapView::DrawOnScreen(QPainter& painter) {
    const QRect r = ChartRect(kFirstChartFrame);
    if (r.isEmpty()) return;
    painter.fillRect(r, kChartBackground);
    DrawChart(painter, r, ViewFont(), false, logicalDpiX());
}

void CScantoolOverlapView::PrintScreen(ScantoolPrintPlace& place) {
    if (!place.painter) return;
    const int dx = place.dpiX, dy = place.dpiY, q = dy / 4;
    const QFont font = platform::MakeFont(QStringLiteral("Arial"), kPrintPoints * dy / 72, kNormalWeight);
    const QRect r(place.at.x(), place.at.y() + q, kChartWidthInches * dx, kChartHeightInches * dx);
    DrawChart(*place.painter, r, font, true, dx);
    // DrawLegend reads its start from place.at, so this has to come before the call.
    place.at.setY(r.y() + r.height() + q);
    DrawLegend(place);
}

void CScantoolOverlapView::DrawLegend(ScantoolPrintPlace& place) {
    if (!place.painter) return;
    QPainter& painter = *place.painter;
    painter.save();
    painter.setFont(
        platform::MakeFont(QStringLiteral("Arial"), kLegendPoints * place.dpiY / 72, kNormalWeight));
    // Measured against the painter's device, so the text widths and heights are in the printer's
    // units and not the screen's.
    const QFontMetrics metrics(painter.font(), painter.device());
    const int h = metrics.height();
    const int advance = h * 12 / 10;
    int x = place.at.x();
    int y = place.at.y();
    const QString legend = QStringLiteral("Legend:  ");
    painter.setPen(Qt::black);
    TextOut(painter, x, y, legend);
    x += metrics.horizontalAdvance(legend);
    for (int k = 0; k < kChartSlots; ++k) {
        QComboBox* combo = Combo(k);
        painter.setPen(Qt::black);
        TextOut(painter, x + kLegendText, y, combo ? combo->currentText().left(kNameLimit) : QString());
        painter.setPen(QPen(Qt::black, 1, kSlotPenStyles[k]));
        // The sample runs at half the text height, from x to x + 400; the name starts at x + 410,
        // which leaves ten units between them.
        painter.drawLine(x, y + h / 2, x + kLegendSample, y + h / 2);
        y += advance;
    }
    painter.restore();
}
