/*
 * Lists the tool's snapshots when the dialog opens and downloads the chosen one on OK. Each list
 * item carries the name twice: converted text to read, and the raw bytes that OnOK passes back to
 * the connection object. Both steps run under a wait box and a wait cursor.
 */
#include "scantool/get_snapshot_dlg.h"

#include <QApplication>

#include "platform/code_page.h"
#include "scantool/scantool_interface.h"
#include "scantool/scantool_wait_dlg.h"
#include "shared/screen_scaler.h"
#include "shared/wait_cursor.h"
#include "ui_get_snapshot_dlg.h"

namespace {

constexpr int kNameLimit = 80;

}  // namespace

CGetSnapshotDlg::CGetSnapshotDlg(CScantoolInterface* link, QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CGetSnapshotDlg>()),
      link_(link) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CGetSnapshotDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CGetSnapshotDlg::reject);
    connect(ui_->snapshotList, &QListWidget::itemDoubleClicked, this, &CGetSnapshotDlg::accept);
}

CGetSnapshotDlg::~CGetSnapshotDlg() = default;

// The index counts from 0 and the range spans frame 0: first -10 and last 20 give 10 + 20 + 1 = 31
// frames, so index 0 shows as frame 1 of 31. The last argument is not used.
void CGetSnapshotDlg::ShowDownloadProgress(CScantoolWaitDlg& box, int first, int last, int index, int) {
    box.SetMessage(QStringLiteral("Downloading frame %1 of %2.")
                       .arg(index + 1)
                       .arg(std::abs(first) + std::abs(last) + 1));
}

bool CGetSnapshotDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    CenterOverParent();
    WaitCursor cursor;
    CScantoolWaitDlg box(ParentWindow());
    // A doubled ampersand stood for one.
    box.SetMessage(QStringLiteral("Getting computer && snapshot lists from scan tool...")
                       .replace(QStringLiteral("&&"), QStringLiteral("&")));
    // Without a connection or a fetched list the box simply stays empty.
    if (const QList<QByteArray>* names = link_ ? link_->FetchSnapshotList() : nullptr) {
        for (const QByteArray& name : *names) {
            auto* item = new QListWidgetItem(platform::FromCp437(name), ui_->snapshotList);
            item->setData(Qt::UserRole, name);
        }
    }
    return result;
}

void CGetSnapshotDlg::OnOK() {
    WaitCursor cursor;
    // Over the view: a box inside this small dialog would shrink to fit it.
    CScantoolWaitDlg box(ParentWindow() ? ParentWindow() : this);
    box.SetMessage(QStringLiteral("Downloading snapshot from scan tool, please wait..."));
    QListWidgetItem* item = ui_->snapshotList->currentItem();
    // With nothing selected or no connection the download is skipped and the dialog still closes.
    if (link_ && item && item->isSelected()) {
        // The callback holds a reference to the local box, so it is valid only during this
        // function.
        link_->DownloadSnapshot([&box](int first, int last, int index,
                                       int number) { ShowDownloadProgress(box, first, last, index, number); },
                                item->data(Qt::UserRole).toByteArray().left(kNameLimit));
    }
    CScalingDialog::OnOK();
}
