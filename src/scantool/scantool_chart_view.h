// CScantoolChartView: what the three chart views share: four slots drawn from the connection
// object's traces, the rule that scales a value into a plot, the axes with their minimum and maximum
// labels, the polyline over the frames and the current-frame line. Charts show from the first timer
// tick on and are redrawn on every change; on paper they are black. With more frames than pixels
// the frames are spread over the plot.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

#include "scantool/scantool_slot_view.h"

struct ScantoolTrace;

class CScantoolChartView : public CScantoolSlotView {
    Q_OBJECT

public:
    static constexpr int kFirstChartFrame = 305;
    static constexpr int kChartSlots = 4;
    static constexpr int kChartInset = 5;
    static const QColor kSlotColours[kChartSlots];
    static const Qt::PenStyle kSlotPenStyles[kChartSlots];
    static const QColor kChartBackground;

    // The plot row of a value: bottom - trunc((bottom - top) * f), f the value's place in min..max.
    static int PlotY(float value, float minimum, float maximum, int top, int bottom);
    // The column of the index-th of count frames in a plot from x0, width pixels wide.
    static int FrameX(int index, int count, int x0, int width);
    // Text with its top-left corner at (x, y), as the old TextOut drew it.
    static void TextOut(QPainter& painter, int x, int y, const QString& text);

    void DrawCharts(bool erase);
    void ShowValues() override;
    void OnSelchangeSensor(int slot) override;

protected:
    CScantoolChartView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent, int templateId,
                       int mode);

    // Draws every chart of the view on the screen.
    virtual void DrawOnScreen(QPainter& painter) = 0;
    void paintEvent(QPaintEvent* event) override;
    void OnFirstTick() override { DrawCharts(true); }
    void OnFocusRefresh() override { DrawCharts(true); }
    void OnRescaled() override { DrawCharts(true); }

    // The rectangle of a chart frame in the view, inside its border.
    QRect ChartRect(int frameId) const;
    // The views with a chart for each slot: every slot's frame that is laid out is filled with the
    // chart background and handed to draw(slot, rectangle).
    template <typename Draw>
    void DrawEachSlotChart(QPainter& painter, Draw draw) const {
        for (int k = 0; k < kChartSlots; ++k) {
            const QRect r = ChartRect(kFirstChartFrame + k);
            if (r.isEmpty()) continue;
            painter.fillRect(r, kChartBackground);
            draw(k, r);
        }
    }
    // The label column, the axes and the two range labels of one chart; row counts text rows in
    // from the top (maximum) and the bottom (minimum).
    static void DrawAxes(QPainter& painter, const QRect& r, int half);
    static void DrawRangeLabels(QPainter& painter, const QRect& r, int half, float minimum, float maximum,
                                int row);
    // The polyline of a trace over all frames and, when wanted, the white current-frame line.
    void DrawTraceLine(QPainter& painter, const ScantoolTrace& trace, const QRect& r, int half) const;
    void DrawCurrentFrameLine(QPainter& painter, const QRect& r, int half) const;
    int HeldFrameCount() const;
    // The caption and values of the views that plot every frame: in real time the caption shows how
    // far the buffer has filled, otherwise the current frame.
    void RefreshAlongTrace();

private:
    bool chartsShown_ = false;
};
