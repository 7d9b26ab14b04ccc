// CSelectTsbDlg: the modal "Select TSB" box (template 283) that offers a list of texts (the bulletin
// numbers of a PROM's comments) with the first selected. OK or a double click ends it with the
// selected text in Chosen(); Cancel leaves Chosen() empty.
#pragma once

#include <QStringList>
#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CSelectTsbDlg;
}

class CSelectTsbDlg : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 283;
    static constexpr int kList = 101;
    static constexpr uint32_t kHelpContext = 0x20000 + kTemplateId;

    CSelectTsbDlg(const QStringList& texts, QWidget* owner);
    ~CSelectTsbDlg() override;

    QString Chosen() const { return chosen_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::CSelectTsbDlg> ui_;
    QStringList texts_;
    QString chosen_;
};
