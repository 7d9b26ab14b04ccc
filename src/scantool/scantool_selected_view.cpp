/*
 * Shows the chosen sensors as names and values; the slot handling comes from the base class, and
 * printing is added here. PrintScreen writes one line per slot in the font the painter already
 * has, so the caller must set that font first.
 */
#include "scantool/scantool_selected_view.h"

#include <QComboBox>
#include <QPainter>

#include "scantool/scantool_chart_view.h"
#include "scantool/scantool_interface.h"
#include "ui_scantool_selected_view.h"

namespace {

constexpr int kNameLimit = 22;

}  // namespace

CScantoolSelectedView::CScantoolSelectedView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent)
    : CScantoolSlotView(link, fitRect, parent, kTemplateId, CScantoolInterface::kTableSelected, kSlots),
      ui_(std::make_unique<Ui::CScantoolSelectedView>()) {
    ui_->setupUi(this);
    StartSlotDialog();
}

CScantoolSelectedView::~CScantoolSelectedView() = default;

void CScantoolSelectedView::PrintScreen(ScantoolPrintPlace& place) {
    if (!place.painter) return;
    // A quarter inch per line: at 600 dpi the step is 150 units, the first line lies 150 below the
    // given place and the eight lines take two inches.
    const int step = place.dpiY / 4;
    int y = place.at.y() + step;
    for (int k = 0; k < kSlots; ++k) {
        QComboBox* combo = Combo(k);
        // A slot without a combo still prints its line, with an empty name, so the lines keep
        // their positions.
        const QString name = combo ? combo->currentText().left(kNameLimit) : QString();
        CScantoolChartView::TextOut(*place.painter, place.at.x(), y,
                                    name + QStringLiteral(": ") + ValueText(k));
        y += step;
    }
}
