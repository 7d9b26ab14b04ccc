// The figure window's settings in the shared INI: how the three toggles of its tool bar start, which
// enhancement is used, and whether the figure and pan windows reopen where they were. Each key is
// declared once here with its default; reads never fail (a missing or unreadable key gives the
// default), writes answer whether they succeeded.
#pragma once

#include <QRect>
#include <QString>

namespace figure_settings {

inline constexpr char kFigureWindow[] = "Figure Window";
inline constexpr char kPanWindow[] = "Pan Window";

inline constexpr char kSavePosition[] = "SavePosition";
inline constexpr char kEnhanceImageSaveSetting[] = "EnhanceImageSaveSetting";
inline constexpr char kEnhanceImageSetting[] = "EnhanceImageSetting";
inline constexpr char kEnhancementType[] = "EnhancementType";
inline constexpr char kPercentPreservation[] = "PercentPreservation";
inline constexpr char kPanWindowSaveSetting[] = "PanWindowSaveSetting";
inline constexpr char kPanWindowSetting[] = "PanWindowSetting";
inline constexpr char kGrabHandSaveSetting[] = "GrabHandSaveSetting";
inline constexpr char kGrabHandSetting[] = "GrabHandSetting";

// The two saved window rectangles, each under four keys.
struct WindowRectKeys {
    const char* left;
    const char* top;
    const char* right;
    const char* bottom;
};
inline constexpr WindowRectKeys kFigureWindowRect = {"FigureWindowLeft", "FigureWindowTop",
                                                     "FigureWindowRight", "FigureWindowBottom"};
inline constexpr WindowRectKeys kPanWindowRect = {"PanWindowLeft", "PanWindowTop", "PanWindowRight",
                                                  "PanWindowBottom"};

inline constexpr char kGrayScale[] = "GrayScale";
inline constexpr char kPreserveLines[] = "PreserveLines";
inline constexpr int kEnhancementTypeLimit = 100;
inline constexpr int kDefaultPercentPreservation = 85;

// Integer keys of either section; defaults: SavePosition 1, the rectangles and toggles 0,
// PercentPreservation 85.
int ReadInt(const char* section, const char* key);
bool WriteInt(const char* section, const char* key, int value);
// EnhancementType, at most 100 characters, "GrayScale" when missing.
QString ReadEnhancementType();
bool WriteText(const char* section, const char* key, const QString& value);

// A window rectangle under its four keys (right and bottom exclusive, as stored); empty when the
// keys give an empty rectangle (0, 0, 0, 0 by default).
QRect ReadWindowRect(const char* section, const WindowRectKeys& keys);
// Writes left, top, right and bottom in that order, each only when the one before it succeeded.
bool WriteWindowRect(const char* section, const WindowRectKeys& keys, const QRect& rect);
// A window's rectangle as it is saved: its left and top edges no further left or up than 0, its right
// and bottom edges inside the screen's size (unless the screen is unknown, empty).
QRect KeptOnScreen(QRect rect, const QRect& screen);

}  // namespace figure_settings
