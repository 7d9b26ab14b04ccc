// CScantoolBarView: the "Bar Chart" scan-tool screen (template 1165): one bar per slot for the current frame.
#pragma once

#include <memory>

#include "scantool/scantool_chart_view.h"

namespace Ui {
class CScantoolBarView;
}

class CScantoolBarView : public CScantoolChartView {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 1165;

    CScantoolBarView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent);
    // Defaulted in the .cpp, where Ui::CScantoolBarView is complete; ui_ could not delete a type
    // that is only declared here.
    ~CScantoolBarView() override;

    void PrintScreen(ScantoolPrintPlace& place) override;
    // Serves screen and paper alike: the caller supplies colour, font and dpiX, and half of dpiX
    // becomes the width of the label column.
    void DrawChart(QPainter& painter, int slot, const QRect& r, const QColor& colour, const QFont& font,
                   int dpiX);
    void OnSelchangeSensor(int slot) override;

protected:
    void OpenInRealTime() override;
    void DrawOnScreen(QPainter& painter) override;
    const char* SourceName() const override { return "stoolbar"; }

private:
    std::unique_ptr<Ui::CScantoolBarView> ui_;
};
