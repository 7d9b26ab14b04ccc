// CWorkstationSetupDlg: the modal "Workstation Setup" box (template 103) in which the user types or
// browses for the workstation directory and chooses a minimum or a standard install. Continue
// refuses an empty path (25301), a path that is not a usable directory (its own reports) and the
// host directory (25323), and stays open; Exit sets the exited flag.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CWorkstationSetupDlg;
}

namespace setup {

class CWorkstationSetupDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 103;
    static constexpr int kPathLimit = 255;

    CWorkstationSetupDlg(const QString& workstationPath, const QString& hostPath, QWidget* parent);
    ~CWorkstationSetupDlg() override;

    bool exited() const { return exited_; }
    QString workstationPath() const { return workstationPath_; }
    bool minimum() const { return minimum_; }

    void SetPathText(const QString& text);
    void SelectStandard();
    void accept() override;
    void reject() override;

private:
    void OnBrowse();

    std::unique_ptr<Ui::CWorkstationSetupDlg> ui_;
    bool exited_ = false;
    QString workstationPath_;
    QString hostPath_;
    bool minimum_ = true;
};

}  // namespace setup
