/*
 * Draws one bar for each of the four slots from the traces the connection object keeps. Both
 * output paths end in DrawChart: DrawOnScreen gets there through DrawEachSlotChart with the slot
 * colours, PrintScreen with black and its own row of rectangles. The bar stands for the current
 * frame, so the frame chosen in OpenInRealTime decides what is seen live.
 */
#include "scantool/scantool_bar_view.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

#include "platform/fonts.h"
#include "scantool/scantool_interface.h"
#include "ui_scantool_bar_view.h"

namespace {

constexpr int kNameLimit = 22;
constexpr int kPrintPoints = 9;
constexpr int kNormalWeight = 400;
constexpr int kBarHeightInches = 5;
constexpr int kBarLeftGap = 4;
constexpr int kBarRightGap = 2;
constexpr int kPlotBottomGap = 4;

}  // namespace

CScantoolBarView::CScantoolBarView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent)
    : CScantoolChartView(link, fitRect, parent, kTemplateId, CScantoolInterface::kBarChart),
      ui_(std::make_unique<Ui::CScantoolBarView>()) {
    ui_->setupUi(this);
    StartSlotDialog();
}

CScantoolBarView::~CScantoolBarView() = default;

void CScantoolBarView::OpenInRealTime() {
    // ReadNextFrame puts each new frame at the end of the buffer, so standing on the last frame
    // keeps the bars on live data.
    Interface()->SetCurrentFrame(Interface()->GetLastFrame());
    CScantoolChartView::OpenInRealTime();
}

void CScantoolBarView::OnSelchangeSensor(int slot) {
    QComboBox* combo = Combo(slot);
    const int count = Interface()->GetSensorCount();
    // The last three combos name NONE as such until the next refresh.
    if (slot > 0 && combo && combo->currentIndex() >= count) {
        // The sensor count is one past the last index (12 sensors: 0 to 11, NONE 12), so
        // FormatSensorValue returns an empty text for this slot.
        Interface()->SetSlot(slot, count);
        SetValueText(slot, QStringLiteral("NONE"));
        if (QLabel* field = ValueField(slot)) field->setText(QStringLiteral("NONE"));
        Interface()->ComputeTraces();
        DrawCharts(true);
        return;
    }
    CScantoolChartView::OnSelchangeSensor(slot);
}

void CScantoolBarView::DrawChart(QPainter& painter, int slot, const QRect& r, const QColor& colour,
                                 const QFont& font, int dpiX) {
    const ScantoolTrace* trace = Interface()->Trace(slot);
    if (!trace) return;
    const int half = dpiX / 2;
    painter.save();
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    DrawAxes(painter, r, half);
    DrawRangeLabels(painter, r, half, trace->minimum, trace->maximum, 0);
    // A current frame outside the held data is drawn as the nearest held one.
    const int frame =
        std::clamp(Interface()->CurrentFrame(), Interface()->GetFirstFrame(), Interface()->GetLastFrame());
    const int bottom = r.y() + r.height() - kPlotBottomGap;
    // With a range of 50 to 100, r.y() 10 and bottom 110, a value of 75 gives row 60; a value at
    // the minimum gives bottom itself.
    const int top = PlotY(trace->value(frame), trace->minimum, trace->maximum, r.y(), bottom);
    const int left = r.x() + half + kBarLeftGap;
    const int right = r.x() + r.width() - kBarRightGap;
    painter.setBrush(colour);
    painter.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    painter.restore();
}

void CScantoolBarView::DrawOnScreen(QPainter& painter) {
    DrawEachSlotChart(painter, [&](int slot, const QRect& r) {
        DrawChart(painter, slot, r, kSlotColours[slot], ViewFont(), logicalDpiX());
    });
}

void CScantoolBarView::PrintScreen(ScantoolPrintPlace& place) {
    if (!place.painter) return;
    QPainter& painter = *place.painter;
    const int dx = place.dpiX, dy = place.dpiY, q = dy / 4, q2 = q / 2;
    const QFont font = platform::MakeFont(QStringLiteral("Arial"), kPrintPoints * dy / 72, kNormalWeight);
    painter.save();
    painter.setFont(font);
    // At 600 dpi both ways q is 150 and a chart is 900 by 3000 pixels, so the charts start 1050
    // pixels apart.
    QRect r(place.at.x(), place.at.y() + q, dy / 2 + dy, kBarHeightInches * dx);
    for (int k = 0; k < kChartSlots; ++k) {
        QComboBox* combo = Combo(k);
        painter.setPen(Qt::black);
        const QString name = combo ? combo->currentText().left(kNameLimit) : QString();
        TextOut(painter, r.x(), r.y() - q2, name + QStringLiteral(": ") + ValueText(k));
        DrawChart(painter, k, r, Qt::black, font, dx);
        r.moveLeft(r.x() + r.width() + q);
    }
    painter.restore();
}
