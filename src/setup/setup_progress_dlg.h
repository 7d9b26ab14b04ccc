// The setup program's modeless progress box over the main frame: "Copying Files" (template 109: the
// file under "From:", its destination directory under "To:") or "Delete Files" (template 110: the file
// under "Deleting File:"), a gauge from 0% to 100% and Cancel. Cancel, Esc and closing the window only
// set the cancel flag; the copier reads it between files.
//
// Ownership: the copier or deleter owns the box; the box owns its widgets.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class SetupProgressDlg;
}

namespace setup {

class SetupProgressDlg : public QDialog {
    Q_OBJECT

public:
    enum class Kind { Copy, Delete };
    static constexpr int kCopyTemplateId = 109;
    static constexpr int kDeleteTemplateId = 110;
    static constexpr int kFileText = 245;
    static constexpr int kDirectoryText = 246;
    static constexpr int kDeleteFileText = 1027;
    static constexpr int kGauge = 244;
    static constexpr int kCancelButton = 272;

    SetupProgressDlg(Kind kind, QWidget* frame);
    ~SetupProgressDlg() override;

    void SetFile(const QString& file, const QString& directory = QString());
    void SetPercent(int percent);
    int Percent() const;

    bool IsCancelled() const { return cancelled_; }
    void ClearCancel() { cancelled_ = false; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::SetupProgressDlg> ui_;
    bool cancelled_ = false;
};

// The copier's box (template 109) and the deleter's (template 110).
class CSetupCopyProgressDlg : public SetupProgressDlg {
    Q_OBJECT

public:
    explicit CSetupCopyProgressDlg(QWidget* frame) : SetupProgressDlg(Kind::Copy, frame) {}
};

class CDeleteProgressDlg : public SetupProgressDlg {
    Q_OBJECT

public:
    explicit CDeleteProgressDlg(QWidget* frame) : SetupProgressDlg(Kind::Delete, frame) {}
};

}  // namespace setup
