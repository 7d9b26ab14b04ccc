// CFigSettings: the modal "Figure Display Settings" dialog (template 290). It edits how the figure
// window's three toggles start, the enhancement type and its percentage, and whether the figure and
// pan windows keep their positions; it writes the shared INI only on OK. While it is open, a changed
// enhancement is previewed in the raster view that opened it, when that view's Enhance Image is on.
// Failed writes are ignored.
//
// Ownership: made on the stack by the raster view for one modal run; owns its controls.
#pragma once

#include <QPointer>
#include <memory>

#include "shared/scaling_dialog.h"

class CFigureView_Raster;

namespace Ui {
class CFigSettings;
}

class CFigSettings : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 290;
    static constexpr int kPercentStep = 5;
    static constexpr int kPercentItems = 20;

    explicit CFigSettings(QWidget* parent);
    ~CFigSettings() override;

    // In the preview view, when it exists and its Enhance Image is on.
    void PreviewEnhancement(int mode, int percentage);

    // The list item that a stored percentage selects: not a multiple of 5 is raised by its remainder,
    // then held to 0 ... 100; 87 gives "85%", 88 "90%", 0 "5%".
    static int ListIndexForPercent(int percentage);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnGrayScale();
    void OnPreserveLines();
    void OnListChanged(int index);
    void EnableList(bool enable);

    std::unique_ptr<Ui::CFigSettings> ui_;
    QPointer<CFigureView_Raster> preview_;
};
