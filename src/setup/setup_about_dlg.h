// CSetupAboutDlg: the setup program's "About Setup" box (template 100): its icon, its version and OK.
#pragma once

#include <QDialog>
#include <QIcon>
#include <memory>

namespace Ui {
class CSetupAboutDlg;
}

namespace setup {

class CSetupAboutDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 100;

    CSetupAboutDlg(const QIcon& icon, QWidget* parent);
    ~CSetupAboutDlg() override;

private:
    std::unique_ptr<Ui::CSetupAboutDlg> ui_;
};

}  // namespace setup
