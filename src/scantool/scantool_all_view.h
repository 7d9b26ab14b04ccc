// CScantoolAllView: the "Table - All" scan-tool screen (template 194): every sensor of the current
// frame with its value, two sensors to a line, in the INI-configured list of "Sensor Value List".
#pragma once

#include <memory>

#include "scantool/scantool_view.h"

class CDevListBox;

namespace Ui {
class CScantoolAllView;
}

class CScantoolAllView : public CScantoolView {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 194;
    static constexpr int kValueList = 294;

    // startFlag 1 when the view is opened by the scan-tool command, 0 when by the display-mode radio.
    CScantoolAllView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent, int startFlag);
    ~CScantoolAllView() override;

    void Refresh() override;
    void FillValueList();
    void PrintScreen(ScantoolPrintPlace& place) override;
    // The list lines: name, colon, TAB, value, TAB and the next sensor the same way.
    QStringList ValueLines() const;
    const int* TabStops() const { return tabStops_; }

protected:
    bool OnInitDialog() override;
    void InitRightArea() override;
    void OpenInRealTime() override;
    void OpenWithoutRealTime() override { Refresh(); }
    void ShowNewData() override;
    const char* SourceName() const override { return "stoolall"; }

private:
    void ComputeTabStops(const QStringList& names, const QStringList& values);

    std::unique_ptr<Ui::CScantoolAllView> ui_;
    std::unique_ptr<CDevListBox> list_;
    int startFlag_;
    int tabStops_[3] = {0, 0, 0};
};
