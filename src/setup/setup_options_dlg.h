// CSetupOptionsDlg: the modal "Setup" box (template 102) that chooses between installing and
// removing the workstation. Remove is offered only when the shared INI exists, and asks "Are you
// sure?" first; No keeps the box open. The caller reads the choice after it closes.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CSetupOptionsDlg;
}

namespace setup {

class CSetupOptionsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 102;
    enum class Choice { Cancel, Install, Remove };

    CSetupOptionsDlg(bool removeOffered, QWidget* parent);
    ~CSetupOptionsDlg() override;

    Choice choice() const { return choice_; }
    void accept() override;
    void reject() override;

private:
    std::unique_ptr<Ui::CSetupOptionsDlg> ui_;
    Choice choice_ = Choice::Cancel;
};

}  // namespace setup
