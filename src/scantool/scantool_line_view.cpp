/*
 * Draws one strip chart per slot, on the screen and on paper, through the same DrawChart. The
 * screen path takes its rectangles from DrawEachSlotChart and uses the slot colours; PrintScreen
 * stacks its own rectangles down the page, writes the sensor name above each and prints in black.
 * The resolution is passed in, so the label column is half an inch wide on either device.
 */
#include "scantool/scantool_line_view.h"

#include <QComboBox>
#include <QPainter>

#include "platform/fonts.h"
#include "scantool/scantool_interface.h"
#include "ui_scantool_line_view.h"

namespace {

constexpr int kNameLimit = 22;
constexpr int kPrintPoints = 9;
constexpr int kNormalWeight = 400;
constexpr int kChartInches = 5;

}  // namespace

CScantoolLineView::CScantoolLineView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent)
    : CScantoolChartView(link, fitRect, parent, kTemplateId, CScantoolInterface::kLineChart),
      ui_(std::make_unique<Ui::CScantoolLineView>()) {
    // The controls do not exist before this call, which is why StartSlotDialog is called after it
    // and not from the base constructor.
    ui_->setupUi(this);
    StartSlotDialog();
}

CScantoolLineView::~CScantoolLineView() = default;

void CScantoolLineView::DrawChart(QPainter& painter, int slot, const QRect& r, const QColor& colour,
                                  const QFont& font, int dpiX) {
    const ScantoolTrace* trace = Interface()->Trace(slot);
    // Leaving before painter.save() keeps save and restore paired.
    if (!trace) return;
    const int half = dpiX / 2;
    SetFrameCount(HeldFrameCount());
    painter.save();
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    DrawAxes(painter, r, half);
    DrawRangeLabels(painter, r, half, trace->minimum, trace->maximum, 0);
    painter.setPen(QPen(colour, 1));
    DrawTraceLine(painter, *trace, r, half);
    DrawCurrentFrameLine(painter, r, half);
    painter.restore();
}

void CScantoolLineView::DrawOnScreen(QPainter& painter) {
    DrawEachSlotChart(painter, [&](int slot, const QRect& r) {
        DrawChart(painter, slot, r, kSlotColours[slot], ViewFont(), logicalDpiX());
    });
}

void CScantoolLineView::PrintScreen(ScantoolPrintPlace& place) {
    if (!place.painter) return;
    QPainter& painter = *place.painter;
    const int dx = place.dpiX, dy = place.dpiY, q = dy / 4, q2 = q / 2;
    // Points become device units, multiplying first to keep the precision: at 600 dpi, 9 * 600 /
    // 72 = 75.
    const QFont font = platform::MakeFont(QStringLiteral("Arial"), kPrintPoints * dy / 72, kNormalWeight);
    painter.save();
    painter.setFont(font);
    QRect r(place.at.x(), place.at.y() + q, kChartInches * dx, dy / 2 + dy);
    for (int k = 0; k < kChartSlots; ++k) {
        QComboBox* combo = Combo(k);
        painter.setPen(Qt::black);
        TextOut(painter, r.x(), r.y() - q2, combo ? combo->currentText().left(kNameLimit) : QString());
        DrawChart(painter, k, r, Qt::black, font, dx);
        // The rectangle moves on even when a slot drew nothing, so each slot keeps its place on
        // the page. At 600 dpi a chart is 900 units high and the gap 150, a step of 1050.
        r.moveTop(r.y() + r.height() + q);
    }
    painter.restore();
}
