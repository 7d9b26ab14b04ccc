// CScantoolOverlapView: the "Overlap Chart" scan-tool screen (template 1164): the four slots as four lines in
// one chart; the value fields, underlined in the slot colours, are the key.
#pragma once

#include <memory>

#include "scantool/scantool_chart_view.h"

namespace Ui {
class CScantoolOverlapView;
}

class CScantoolOverlapView : public CScantoolChartView {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 1164;

    CScantoolOverlapView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent);
    ~CScantoolOverlapView() override;

    void PrintScreen(ScantoolPrintPlace& place) override;
    // The four slots into one rectangle; on paper black in the slots' pen styles.
    void DrawChart(QPainter& painter, const QRect& r, const QFont& font, bool print, int dpiX);
    void DrawLegend(ScantoolPrintPlace& place);
    void Refresh() override { RefreshAlongTrace(); }

protected:
    void DrawOnScreen(QPainter& painter) override;
    void OnFocusRefresh() override {}
    const char* SourceName() const override { return "stoolovr"; }

private:
    std::unique_ptr<Ui::CScantoolOverlapView> ui_;
};
