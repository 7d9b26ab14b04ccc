// The commands of the figure window: its tool bar, menu and keys post them to the figure frame,
// which hands each to the raster view, the document or itself.
#pragma once

enum FigureCommand : unsigned {
    kFigCmdExitProgram = 701,  // the main frame's only: no handler in the figure window
    kFigCmdHelp = 703,
    kFigCmdToggleMenu = 740,
    kFigCmdFigureError = 1450,
    kFigCmdSearchAgain = 9004,  // the main frame's only
    kFigCmdZoomOut = 32777,
    kFigCmdZoomIn = 32778,
    kFigCmdEntireFigure = 32779,
    kFigCmdPreviousFigure = 32780,
    kFigCmdNextFigure = 32781,
    kFigCmdPrint = 32782,
    kFigCmdExitFigureView = 32787,
    kFigCmdShowFigurePath = 32809,
    kFigCmdMainOnly = 32854,  // the main frame's only
    kFigCmdEnhanceImage = 32857,
    kFigCmdGrabFigure = 32858,
    kFigCmdPanWindow = 32859,
    kFigCmdDisplaySettings = 32860,
    kFigCmdContextHelp = 57668,
    kFigCmdHelpTask = 57669,
};

// Help topics of the figure window, its pan window and the settings dialog.
inline constexpr unsigned kFigureWindowHelp = 66242;
inline constexpr unsigned kPanWindowHelp = 143230;
inline constexpr unsigned kFigureSettingsHelp = 131362;
