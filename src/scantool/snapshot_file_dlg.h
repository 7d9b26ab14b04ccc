// CSnapshotFileDlg: the snapshot file dialog (template 211) that names a .SNP file in the
// snapshot directory to load, save or delete. The name typed is corrected to a plain file name
// with the extension .SNP (ValidateSnapshotName), so the path never leaves the directory.
#pragma once

#include <memory>
#include <optional>

#include "shared/scaling_dialog.h"

namespace Ui {
class CSnapshotFileDlg;
}

class CSnapshotFileDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 211;
    static constexpr int kNameCombo = 317;
    static constexpr int kNameLimit = 12;

    // mode: 0 Load, 1 Save, 2 Delete.
    CSnapshotFileDlg(int mode, QWidget* parent);
    ~CSnapshotFileDlg() override;

    QString GetPath() const { return path_; }
    // Runs the dialog; the chosen DOS path or nothing.
    static std::optional<QString> Choose(int mode, QWidget* parent);
    // Refuses names with wildcards, blanks, commas or slashes; keeps the last path component and
    // gives it the extension .SNP.
    static bool ValidateSnapshotName(QString& name);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void done(int result) override;

private:
    std::unique_ptr<Ui::CSnapshotFileDlg> ui_;
    QString directory_;
    QString path_;
    int mode_;
};
