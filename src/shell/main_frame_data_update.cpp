// The disc library's two messages around new data: the vehicle files let go so that they can be
// replaced, and the vehicle selection forgotten while a network workstation brings its copies up to
// date.
#include "data/product_list.h"
#include "documents/article/article_history.h"
#include "screens/vehicle/vehicle_resolution.h"
#include "shell/main_frame.h"

void CMainFrame::OnReleaseVehicleData() {
    ClosePickFiles();
}

void CMainFrame::OnResetVehicleSelection() {
    // The history names places of the old data; the data layer cannot reach it, so it goes here.
    ClearArticleHistory();
    ResetVehicleSelection();
}
