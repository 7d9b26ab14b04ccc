// CScantoolWaitDlg: the modeless "Scan Tool" box (template 197) shown while the program talks to the
// tool. It is visible and painted as soon as it is made, and goes when it is deleted. The opener
// owns it (by value or unique_ptr); the tool's waits keep it painted.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CScantoolWaitDlg;
}

class CScantoolWaitDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 197;
    static constexpr int kMessage = 300;

    explicit CScantoolWaitDlg(QWidget* parent);
    ~CScantoolWaitDlg() override;

    void SetMessage(const QString& text);
    QString Message() const;

protected:
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::CScantoolWaitDlg> ui_;
};
