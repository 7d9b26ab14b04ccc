// The look-up boxes that need no vehicle, on the usual screens: every text fits its control, no
// control lies over another or half on a frame.
#include <gtest/gtest.h>

#include <functional>

#include "dialog_layout.h"
#include "screens/bulletin/carburetor_dlg.h"
#include "screens/bulletin/select_tsb_dlg.h"

TEST(LookupDialogLayout, NoTextIsCutAndNoControlOverlapsAnother) {
    dialog_layout::ExpectNoFaultsOnScreens({
        {"carburettor", [](QWidget* frame) { return new CCarburetorDlg(frame); }},
        {"select TSB",
         [](QWidget* frame) {
             return new CSelectTsbDlg({"95-02-02", "94-03-01"}, frame);
         }},
    });
}
