// CScantoolLineView: the "Line Chart" scan-tool screen (template 1163): one strip chart per slot over all
// held frames, with a white line at the current frame.
#pragma once

#include <memory>

#include "scantool/scantool_chart_view.h"

namespace Ui {
class CScantoolLineView;
}

class CScantoolLineView : public CScantoolChartView {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 1163;

    CScantoolLineView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent);
    ~CScantoolLineView() override;

    void PrintScreen(ScantoolPrintPlace& place) override;
    // One chart of a slot into a rectangle; dpiX gives the half-inch label column.
    void DrawChart(QPainter& painter, int slot, const QRect& r, const QColor& colour, const QFont& font,
                   int dpiX);
    void Refresh() override { RefreshAlongTrace(); }

protected:
    void DrawOnScreen(QPainter& painter) override;
    const char* SourceName() const override { return "stooline"; }

private:
    std::unique_ptr<Ui::CScantoolLineView> ui_;
};
