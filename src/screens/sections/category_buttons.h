// The category screen's buttons as ZOVBTN.INI (host directory) describes them, and the decisions of
// its layout that need no widget: the screen-size class, which button stands for which category of
// the vehicle, captions and the colours of a button.
//
// ZOVBTN.INI:
//   [General]      CharPadding (7), WidthFactor (7), ButtonCount (0, at most 25), BackgroundRed,
//                  BackgroundGreen, BackgroundBlue (255 each)
//   [Buttonn]      Name ("Arial"), Color (1 to 8), Left, Top, Point1x ... Point3y (0)
//   [TOC Button]   Left (571), Top (281)
//   [Bitmap]       xOffset, yOffset (0): where the car picture stands
//   [Callout Line] Red, Green, Blue (0)
// ZOV.INI [Category Button]: FontName ("Arial"), FontHeight (20), FontBold (1), HeightAdjust (10),
// WidthAdjust (20), BackColorn and TextColorn for n from 1 to 8 ("0,0,128", "255,255,255").
//
// A colour index outside 1 to 8 (the default 28 is one) takes the first pair; buttons beyond 25 are
// left out. Positions are in the pixels of a 640 by 480 screen.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "data/vehicle_lists.h"

inline constexpr int kMaxCategoryButtons = 25;
inline constexpr int kCategoryColourPairs = 8;
inline constexpr int kCalloutPoints = 3;

struct CategoryButtonRecord {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    QString name;         // at most 50 characters
    int colourIndex = 1;  // 1 to 8
    std::array<QPoint, kCalloutPoints> points{};
};

struct CategoryColours {
    QColor back;
    QColor text;
};

// What a category screen reads of the two INI files when it is built.
struct CategoryScreenSettings {
    std::vector<CategoryButtonRecord> buttons;
    QColor background;
    QPoint tocPosition;
    QPoint bitmapOffset;
    QColor calloutColour;
    std::array<CategoryColours, kCategoryColourPairs> colours;
    QString fontName;
    int fontHeight = 0;
    bool fontBold = true;
    int heightAdjust = 0;
    int widthAdjust = 0;

    // The pair of a button's colour index.
    const CategoryColours& ColoursOf(const CategoryButtonRecord& button) const;
};

CategoryScreenSettings LoadCategoryScreenSettings(const QString& buttonIniPath);
std::vector<CategoryButtonRecord> LoadCategoryButtons(const QString& buttonIniPath);

// 0 to 4 from the size of the frame's window: the resolution library and the scale of the layout.
int CategoryResolutionClass(const QSize& frameSize);

// Which category each button stands for (-1: the button stays hidden), where "TOP TEN" is, and the
// category to take when the vehicle has only one. With showAll every button is laid out.
struct CategoryMatch {
    std::vector<int> categoryOfButton;
    std::vector<bool> laidOut;
    int topTenIndex = -1;
    int onlyCategory = -1;
};
// In the bulletin edition the button of vehicle selection is laid out whatever the categories.
CategoryMatch MatchCategoryButtons(const std::vector<CategoryButtonRecord>& buttons,
                                   const std::vector<CodeNameEntry>& categories, int categoryCount,
                                   bool showAll, bool tsbEdition = false);
// The bulletin edition's button that goes back to vehicle selection ("TSBs & Recalls").
bool IsVehicleSelectionButton(const QString& buttonName);

// The first category whose name begins with the button's name (case ignored); -1 none.
int FindButtonCategory(const QString& buttonName, const std::vector<CodeNameEntry>& categories,
                       int categoryCount);
// The first "&" doubled, so that a control shows it instead of taking a mnemonic from it.
QString DoubleFirstAmpersand(const QString& text);
