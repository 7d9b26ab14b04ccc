// The command identifiers and private messages of the viewer's main frame. Screens, documents and
// the frame's own handlers post these; the numbers are fixed, since INI files and other programs
// know some of them.
#pragma once

#include "platform/messages.h"

namespace shell {

// Commands of the tool bar, the menus and the accelerators.
enum Command : unsigned {
    kCmdOtherProducts = 5,
    kCmdNothing = 101,
    kCmdTableOfContents = 122,
    kCmdScantool = 123,
    kCmdPrintScantool = 124,
    kCmdExitProgram = 701,
    kCmdHelpButton = 703,
    kCmdSelectVehicle = 704,
    kCmdRepairScreen = 705,
    kCmdFigureList = 706,
    kCmdHeadingList = 707,
    kCmdApplicationSetup = 710,
    kCmdTableList = 711,
    kCmdOpenSections = 713,
    kCmdEstimator = 714,
    kCmdHome = 715,
    kCmdPreviousScreen = 716,
    kCmdSelectVehicleAlt = 717,
    kCmdPlaceholder = 721,
    kCmdNoOperation = 727,
    kCmdAnnotate = 728,
    kCmdLinkToArticle = 729,
    kCmdLinkBack = 730,
    kCmdLinkOriginal = 731,
    kCmdLumenar = 732,
    kCmdToggleMenuBar = 740,
    kCmdFirstSaveVehicle = 1118,
    kCmdLastSaveVehicle = 1127,
    kCmdUserList = 1299,
    kCmdPrintPreferences = 1301,
    kCmdErrorLogging = 1302,
    kCmdAddProducts = 1303,
    kCmdAbout = 1305,
    kCmdScantoolSetup = 1306,
    kCmdFirstScantoolView = 8014,
    kCmdLastScantoolView = 8018,
    kCmdSearchAgain = 9004,
    kCmdPreviousArticle = 9005,
    kCmdNextArticle = 9006,
    kCmdPrint = 32782,
    kCmdCloseFloatingDialog = 32783,
    kCmdPromSelection = 32784,
    kCmdOpenArticle = 32785,
    kCmdDestroyPreviousScreen = 32788,
    kCmdSections = 32789,
    kCmdFilterTitles = 32791,
    kCmdPromInformation = 32795,
    kCmdPrintPromInformation = 32801,
    kCmdPartsLocator = 32802,
    kCmdFirstAdvertiser = 32812,
    kCmdLastAdvertiser = 32831,
    kCmdLumenarHelp = 32832,
    kCmdPartsLocatorAlt = 32808,
    kCmdShowArticleFile = 32809,
    kCmdCdPreferences = 32810,
    kCmdOpenRelatedArticle = 32811,
    kCmdDataPaths = 32833,
    kCmdCompanyInformation = 32855,
    kCmdFirstArticleHistory = 32861,
    kCmdLastArticleHistory = 32870,
    kCmdDisplayTsbTitles = 32871,
    kCmdSearch = 32900,
    kCmdAppAbout = 57664,
    kCmdAppExit = 57665,
    kCmdHelpIndex = 57666,
    kCmdHelpUsing = 57667,
    kCmdContextHelp = 57668,
    kCmdHelp = 57669,
    kCmdHelpFinder = 57670,
};

// Status-bar panes (their identifiers are strings of the program's table).
enum Pane : unsigned {
    kPaneStretch = 0,
    kPaneCategory = 32790,
    kPaneLastDisc = 59143,
    kPaneYear = 59144,
    kPaneMake = 59145,
    kPaneModel = 59146,
};

// Private messages of the frame.
enum Message : unsigned {
    kMsgVehicleSelected = 0x5A2,
    kMsgSetEstimateMode = 0x5A4,
    kMsgSetRepairMode = 0x5A5,
    kMsgCheckDisc = 0x5A9,
    kMsgRebuildMenus = 0x5AB,
    kMsgHandOver = 0x5AC,
    kMsgRestoreVehicle = 0x5B0,
    kMsgDeferredError = 0x971,
    kMsgReleaseVehicleData = 0x65A8,
    kMsgResetVehicleSelection = 0x65A9,
    kMsgExitWithoutAsking = 0x65AA,
};

// The frame's timer that ends the program after Exit.
inline constexpr int kExitDelayTimer = 1;

}  // namespace shell
