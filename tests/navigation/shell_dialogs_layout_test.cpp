// The viewer's own boxes that need no vehicle, on the usual screens: every text fits its control, no
// control lies over another or half on a frame.
#include <gtest/gtest.h>

#include <functional>

#include "dialog_layout.h"
#include "screens/vehicle/model_selection_dlg.h"
#include "shell/about_dialogs.h"
#include "shell/add_products_dlg.h"
#include "shell/company_info_dlg.h"
#include "shell/loading_dlg.h"
#include "shell/product_search_dlg.h"

TEST(ShellDialogLayout, NoTextIsCutAndNoControlOverlapsAnother) {
    dialog_layout::ExpectNoFaultsOnScreens({
        {"about", [](QWidget* frame) { return new CMainAboutDlg(frame, [] {}); }},
        {"about box", [](QWidget* frame) { return new CAboutDlg(frame); }},
        {"loading", [](QWidget* frame) { return new CLoadingDlg(frame); }},
        {"company", [](QWidget* frame) { return new CCompanyInfoDlg(frame); }},
        {"product search", [](QWidget* frame) { return new CProductSearchDlg(frame); }},
        {"add products", [](QWidget* frame) { return new CAddProductsDlg(frame); }},
        {"model selection", [](QWidget* frame) { return new CModelSelectionDlg(frame); }},
    });
}
