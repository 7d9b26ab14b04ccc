/*
 * Turns traces into axes, labels and lines for the chart views, which supply DrawOnScreen. Changes
 * do not draw at once: they go through DrawCharts, which asks for a repaint, and paintEvent then
 * calls DrawOnScreen. The drawing helpers share one geometry, a label column of width half on the
 * left and the plot beside it, so a change to a gap or to the plot's left edge must be made in all
 * of them.
 */
#include "scantool/scantool_chart_view.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "scantool/scantool_interface.h"
#include "shared/controls.h"

const QColor CScantoolChartView::kSlotColours[kChartSlots] = {QColor(255, 0, 0), QColor(0, 128, 0),
                                                              QColor(0, 0, 255), QColor(255, 0, 255)};
const Qt::PenStyle CScantoolChartView::kSlotPenStyles[kChartSlots] = {Qt::SolidLine, Qt::DashLine,
                                                                      Qt::DotLine, Qt::DashDotLine};
const QColor CScantoolChartView::kChartBackground(192, 192, 192);

namespace {

constexpr int kPlotBottomGap = 4;
constexpr int kAxisBottomGap = 2;
constexpr int kLabelGap = 2;

}  // namespace

CScantoolChartView::CScantoolChartView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent,
                                       int templateId, int mode)
    : CScantoolSlotView(link, fitRect, parent, templateId, mode, kChartSlots) {}

// Rows grow downwards, so the maximum lands on top and the minimum on bottom: 75 in 50 to 100 with
// rows 10 to 110 gives 110 - 50 = 60. Values below the minimum also land on bottom.
int CScantoolChartView::PlotY(float value, float minimum, float maximum, int top, int bottom) {
    // No division unless the value lies above the minimum (a flat trace has max == min).
    const double f = value > minimum ? (double(value) - minimum) / (double(maximum) - minimum) : 0.0;
    return bottom - int(std::trunc(double(bottom - top) * f));
}

int CScantoolChartView::FrameX(int index, int count, int x0, int width) {
    if (count <= 0) return x0;
    // A whole-pixel step keeps the points evenly spaced and leaves the remainder free on the
    // right: 50 frames in 340 pixels step by 6, so the last stands at x0 + 294. With 400 frames in
    // 300 pixels the step is 0, and index 200 goes to x0 + 150 below.
    const int step = width / count;
    if (step > 0) return x0 + index * step;
    // More frames than pixels: spread them instead of piling them onto the first column.
    return x0 + int(int64_t(index) * width / count);
}

void CScantoolChartView::TextOut(QPainter& painter, int x, int y, const QString& text) {
    // drawText takes the baseline, hence the added ascent; measuring on the painter's device makes
    // it right for a printer's resolution too.
    painter.drawText(QPoint(x, y + QFontMetrics(painter.font(), painter.device()).ascent()), text);
}

void CScantoolChartView::DrawCharts(bool erase) {
    (void)erase;  // every paint erases the chart area
    // Stays set from here on; until the first call paintEvent leaves the chart area alone.
    chartsShown_ = true;
    update();
}

void CScantoolChartView::ShowValues() {
    SetValueFields();
    DrawCharts(true);
}

void CScantoolChartView::OnSelchangeSensor(int slot) {
    CScantoolSlotView::OnSelchangeSensor(slot);
    DrawCharts(true);
}

void CScantoolChartView::paintEvent(QPaintEvent* event) {
    CScantoolSlotView::paintEvent(event);
    if (!chartsShown_) return;
    QPainter painter(this);
    DrawOnScreen(painter);
}

QRect CScantoolChartView::ChartRect(int frameId) const {
    QWidget* frame = FindControl(this, frameId);
    if (!frame) return {};
    return frame->geometry().adjusted(kChartInset, kChartInset, -kChartInset, -kChartInset);
}

int CScantoolChartView::HeldFrameCount() const {
    // Counts a range that includes frame 0: -10 to 39 gives 39 + 10 + 1 = 50. With nothing held
    // both ends are 0 and the count is 1.
    return std::abs(Interface()->GetLastFrame()) + std::abs(Interface()->GetFirstFrame()) + 1;
}

void CScantoolChartView::DrawAxes(QPainter& painter, const QRect& r, int half) {
    const int left = r.x(), top = r.y(), right = r.x() + r.width(), bottom = r.y() + r.height();
    painter.drawLine(left + half, top, left + half, bottom - kAxisBottomGap);
    painter.drawLine(left + half, bottom - kAxisBottomGap, right, bottom - kAxisBottomGap);
}

void CScantoolChartView::DrawRangeLabels(QPainter& painter, const QRect& r, int half, float minimum,
                                         float maximum, int row) {
    const int h = QFontMetrics(painter.font(), painter.device()).height();
    const int left = r.x(), top = r.y(), bottom = r.y() + r.height();
    const int width = half - kLabelGap;
    // Raising row moves the two labels towards each other, so several traces can label one chart.
    // With text 12 high in rows 100 to 300, row 1 puts the maximum at 112 and the minimum at 276.
    painter.drawText(QRect(left, top + row * h, width, h), Qt::AlignRight | Qt::AlignTop,
                     QString::asprintf("%2.2f", double(maximum)));
    painter.drawText(QRect(left, bottom - row * h - h, width, h), Qt::AlignRight | Qt::AlignTop,
                     QString::asprintf("%2.2f", double(minimum)));
}

void CScantoolChartView::DrawTraceLine(QPainter& painter, const ScantoolTrace& trace, const QRect& r,
                                       int half) const {
    const CScantoolInterface* link = Interface();
    const int x0 = r.x() + half + 1;
    const int width = r.x() + r.width() - x0;
    const int top = r.y(), bottom = r.y() + r.height() - kPlotBottomGap;
    const int first = link->GetFirstFrame(), last = link->GetLastFrame();
    const int count = HeldFrameCount();
    QPolygon line;
    for (int frame = first; frame <= last; ++frame) {
        const float value = trace.value(frame);
        // The trace is read by frame number, but the column needs a position from 0: with first at
        // -10, frame -10 is index 0.
        line.append(QPoint(FrameX(frame - first, count, x0, width),
                           PlotY(value, trace.minimum, trace.maximum, top, bottom)));
    }
    painter.drawPolyline(line);
}

void CScantoolChartView::DrawCurrentFrameLine(QPainter& painter, const QRect& r, int half) const {
    const CScantoolInterface* link = Interface();
    const int x0 = r.x() + half + 1;
    const int width = r.x() + r.width() - x0;
    const int top = r.y(), bottom = r.y() + r.height() - kPlotBottomGap;
    // Uses the same x0, width and count as DrawTraceLine, so the line crosses the trace at the
    // current frame's point.
    const int x = FrameX(std::abs(link->GetFirstFrame() - link->CurrentFrame()), HeldFrameCount(), x0, width);
    // The white pen stays on the painter after the call, so whatever is drawn next has to set its
    // own.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(x, top, x, bottom + kAxisBottomGap);
}

void CScantoolChartView::RefreshAlongTrace() {
    CScantoolInterface* link = Interface();
    if (link->IsRealTime())
        SetFrameCaption(link->GetFirstValidFrame(), link->GetLastFrame());
    else
        SetFrameCaption(link->CurrentFrame(), FrameCount());
    ShowValues();
}
