// The scan tool's boxes on the usual screens: every text fits its control, no control lies over
// another or half on a frame.
#include <gtest/gtest.h>

#include <functional>

#include "dialog_layout.h"
#include "scantool/choose_sensors_dlg.h"
#include "scantool/get_snapshot_dlg.h"
#include "scantool/scantool_setup_dlg.h"
#include "scantool/scantool_wait_dlg.h"
#include "scantool/snapshot_file_dlg.h"

TEST(ScantoolDialogLayout, NoTextIsCutAndNoControlOverlapsAnother) {
    dialog_layout::ExpectNoFaultsOnScreens({
        {"COM port", [](QWidget* frame) { return new CScantoolSetupDlg(nullptr, frame); }},
        {"wait", [](QWidget* frame) { return new CScantoolWaitDlg(frame); }},
        {"load", [](QWidget* frame) { return new CSnapshotFileDlg(0, frame); }},
        {"save", [](QWidget* frame) { return new CSnapshotFileDlg(1, frame); }},
        {"delete", [](QWidget* frame) { return new CSnapshotFileDlg(2, frame); }},
        {"sensors",
         [](QWidget* frame) {
             return new CChooseSensorsDlg(nullptr, {"RPM", "ECT", "TPS"}, frame);
         }},
        {"snapshots", [](QWidget* frame) { return new CGetSnapshotDlg(nullptr, frame); }},
    });
}
