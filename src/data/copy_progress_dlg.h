// CCopyProgressDlg: the modeless "Copying Files" box (template 170) that a watched copy shows: the
// source and destination being copied, a gauge, and Cancel. Cancel (the button, Esc or closing the
// window) only sets the cancel flag; the copier looks at it between blocks and closes the box itself.
//
// Ownership: the copier owns the dialog; the dialog owns its widgets. It has no parent, so it is never
// scaled; it centres itself over the frame window when there is one.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CCopyProgressDlg;
}

class CCopyProgressDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 170;
    static constexpr int kSourceText = 245;
    static constexpr int kDestinationText = 246;
    static constexpr int kGauge = 244;
    static constexpr int kCancelButton = 272;

    explicit CCopyProgressDlg(CScreenScaler* scaler);
    ~CCopyProgressDlg() override;

    void SetPaths(const QString& source, const QString& destination);
    void SetPercent(int percent);
    int Percent() const;

    bool IsCancelled() const { return cancelled_; }
    void ClearCancel() { cancelled_ = false; }

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    std::unique_ptr<Ui::CCopyProgressDlg> ui_;
    bool cancelled_ = false;
};
