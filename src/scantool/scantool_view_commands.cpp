// The commands that every scan-tool view shares: the left panel's buttons and radios, the
// frame-step buttons and the timer tick.
#include "scantool/choose_sensors_dlg.h"
#include "scantool/get_snapshot_dlg.h"
#include "scantool/scan_tool_codes.h"
#include "scantool/scantool_interface.h"
#include "scantool/scantool_view.h"
#include "shared/controls.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

#include <QAbstractButton>

namespace {

constexpr int kErrorRealTimeNotSupported = 116;
constexpr int kErrorLinkLost = 155;
constexpr int kErrorBadValue = 158;

}  // namespace

void CScantoolView::OnRealTime() {
    // The button restarts real time with a new selection; it is no toggle.
    if (link_->IsRealTime()) StopRealTime();
    if (EnsureConnected() != 1) return;
    if (!link_->SupportsRealTime()) {
        ReportErrorBrief(kErrorRealTimeNotSupported, kSourceProgram, QString(), 0, nullptr, nullptr);
        return;
    }
    const QList<QByteArray> names = link_->FetchSensorListWithWait(this);
    if (names.isEmpty()) return;
    CChooseSensorsDlg dialog(link_, names, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QList<QByteArray> chosen;
    for (int i = 0; i < dialog.GetChosenCount(); ++i)
        chosen.append(dialog.GetChosenName(i));
    OnChosenSensors(chosen);
    // A selection the tool refused holds no buffer, and real time does not start.
    if (!StartRealTime()) UpdateModeCaption();
}

void CScantoolView::OnGetSnapshot() {
    if (link_->IsRealTime()) StopRealTime();
    // A connected tool is neither reconnected nor resynchronised here.
    if (!link_->IsConnected() && EnsureConnected() != 1) return;
    CGetSnapshotDlg dialog(link_, this);
    if (dialog.exec() == QDialog::Accepted) ShowNewData();
}

void CScantoolView::OnLoadSnapshot() {
    if (link_->IsRealTime()) StopRealTime();
    link_->LoadSnapshot();
    ShowNewData();
}

void CScantoolView::OnSaveSnapshot() {
    if (link_->IsRealTime()) StopRealTime();
    link_->SaveSnapshot();
}

void CScantoolView::OnDeleteSnapshot() {
    if (link_->IsRealTime()) StopRealTime();
    link_->DeleteSnapshot();
    UpdateModeCaption();
}

void CScantoolView::OnModeRadio(int mode) {
    auto* radio = qobject_cast<QAbstractButton*>(FindControl(this, kFirstModeRadio + mode - 1));
    if (!radio || !radio->isChecked()) return;
    if (Shell()) Shell()->PostFrameCommand(kFirstModeCommand + unsigned(mode) - 1);
}

void CScantoolView::OnTableAll() {
    OnModeRadio(CScantoolInterface::kTableAll);
}

void CScantoolView::OnTableSelected() {
    OnModeRadio(CScantoolInterface::kTableSelected);
}

void CScantoolView::OnBarChart() {
    OnModeRadio(CScantoolInterface::kBarChart);
}

void CScantoolView::OnLineChart() {
    OnModeRadio(CScantoolInterface::kLineChart);
}

void CScantoolView::OnOverlapChart() {
    OnModeRadio(CScantoolInterface::kOverlapChart);
}

void CScantoolView::OnPreviousFrame() {
    link_->SetCurrentFrame(std::max(link_->CurrentFrame() - 1, link_->GetFirstFrame()));
    OnFrameStep();
}

void CScantoolView::OnNextFrame() {
    link_->SetCurrentFrame(std::min(link_->CurrentFrame() + 1, link_->GetLastFrame()));
    OnFrameStep();
}

void CScantoolView::OnTimerTick() {
    if (link_->IsRealTime()) {
        const int code = link_->ReadNextFrame();
        if (link_->IsRealTime()) {
            OnRealTimeTick();
        } else {
            // The interface left real time by itself; the view keeps what it showed.
            ReportError(code == scantool::kValueTooLong ? kErrorBadValue : kErrorLinkLost, kSourceProgram,
                        QString(), __LINE__, SourceName(), BuildStamp());
        }
        return;
    }
    if (firstTick_) {
        firstTick_ = false;
        timer_.stop();
        OnFirstTick();
    }
}
