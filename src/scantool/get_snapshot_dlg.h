// CGetSnapshotDlg: the "Get Snapshot" dialog (template 198). Opening it fetches the list of the
// snapshots stored in the tool (with the wait box); OK downloads the selected one into the
// connection object, showing the frame being read. The connection object reports failures.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

class CScantoolInterface;
class CScantoolWaitDlg;

namespace Ui {
class CGetSnapshotDlg;
}

class CGetSnapshotDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 198;
    static constexpr int kSnapshotList = 298;

    CGetSnapshotDlg(CScantoolInterface* link, QWidget* parent);
    ~CGetSnapshotDlg() override;

    // Shows the frame being read in the wait box.
    static void ShowDownloadProgress(CScantoolWaitDlg& box, int first, int last, int index, int number);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::CGetSnapshotDlg> ui_;
    CScantoolInterface* link_;
};
