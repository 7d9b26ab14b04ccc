// CLoadingDlg (template 1161): the small modeless "Loading Application..." box that stands while a
// vehicle handed over by another program is being taken. Its window is made and shown at once,
// centred over the parent's window, with a caption of its own and no buttons; Cancel (Esc) closes it.
// The caller owns the object and deletes it when done; it holds no state and cannot fail beyond not
// being shown.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CLoadingDlg;
}

class CLoadingDlg : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1161;

    explicit CLoadingDlg(QWidget* parent);
    ~CLoadingDlg() override;

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::CLoadingDlg> ui_;
};
