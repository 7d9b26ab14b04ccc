/*
 * Reads the category screen's INI settings into plain records and decides, without touching a
 * widget, which buttons appear and what they stand for. LoadCategoryScreenSettings has
 * LoadCategoryButtons read the button file, then adds the screen's positions, colours and font.
 * MatchCategoryButtons compares those button records with a vehicle's category list, and
 * FindButtonCategory makes a similar prefix search for a single name. The functions keep no state
 * between calls.
 */
#include "screens/sections/category_buttons.h"

#include "platform/ini_file.h"
#include "shared/app_paths.h"
#include "shared/ini_color.h"

namespace {

constexpr int kNameLength = 50;
constexpr int kFontNameLength = 32;
const QString kGeneral = QStringLiteral("General");
const QString kCategoryButton = QStringLiteral("Category Button");
const QString kTopTen = QStringLiteral("TOP TEN");
const QString kVehicleSelectionButton = QStringLiteral("TSBs & Recalls");

int Int(const QString& ini, const QString& section, const char* key, int defaultValue) {
    return platform::GetProfileInt(ini, section, QLatin1String(key), defaultValue);
}

QString Text(const QString& ini, const QString& section, const char* key, const QString& defaultValue) {
    return platform::GetProfileString(ini, section, QLatin1String(key), defaultValue);
}

}  // namespace

// The index is checked here again, since a record can be filled in without LoadCategoryButtons.
// Index 3 gives colours[2]; 0 or 9 gives colours[0]. The reference points into this object and is
// valid no longer than it.
const CategoryColours& CategoryScreenSettings::ColoursOf(const CategoryButtonRecord& button) const {
    const int index =
        button.colourIndex >= 1 && button.colourIndex <= kCategoryColourPairs ? button.colourIndex : 1;
    return colours[size_t(index - 1)];
}

std::vector<CategoryButtonRecord> LoadCategoryButtons(const QString& ini) {
    const int padding = Int(ini, kGeneral, "CharPadding", 7);
    const int widthFactor = Int(ini, kGeneral, "WidthFactor", 7);
    // Only the upper end is cut: 30 becomes 25, while zero or a negative count skips the loop and
    // gives an empty list.
    const int count = std::min(Int(ini, kGeneral, "ButtonCount", 0), kMaxCategoryButtons);
    std::vector<CategoryButtonRecord> buttons;
    for (int n = 1; n <= count; ++n) {
        const QString section = QStringLiteral("Button%1").arg(n);
        CategoryButtonRecord button;
        button.name = Text(ini, section, "Name", QStringLiteral("Arial")).left(kNameLength);
        button.colourIndex = Int(ini, section, "Color", 28);
        if (button.colourIndex < 1 || button.colourIndex > kCategoryColourPairs) button.colourIndex = 1;
        button.left = Int(ini, section, "Left", 0);
        button.top = Int(ini, section, "Top", 0);
        // The width is estimated from the caption's length, after the cut to 50 characters, and no
        // font is measured. With the default factors "Brakes" takes (6 + 7) * 7 = 91 pixels, so a
        // left of 100 puts right at 191.
        button.right = (int(button.name.size()) + padding) * widthFactor + button.left;
        for (int p = 0; p < kCalloutPoints; ++p) {
            // The keys count from 1, the array from 0. Both byte arrays are named variables so
            // that the pointers from constData() stay valid during the reads below.
            const QByteArray x = QStringLiteral("Point%1x").arg(p + 1).toLatin1();
            const QByteArray y = QStringLiteral("Point%1y").arg(p + 1).toLatin1();
            button.points[size_t(p)] =
                QPoint(Int(ini, section, x.constData(), 0), Int(ini, section, y.constData(), 0));
        }
        buttons.push_back(button);
    }
    return buttons;
}

CategoryScreenSettings LoadCategoryScreenSettings(const QString& ini) {
    CategoryScreenSettings settings;
    settings.buttons = LoadCategoryButtons(ini);
    // The mask keeps each part within the 0 to 255 that QColor accepts: 256 turns into 0 and -1
    // into 255.
    settings.background = QColor(Int(ini, kGeneral, "BackgroundRed", 255) & 0xFF,
                                 Int(ini, kGeneral, "BackgroundGreen", 255) & 0xFF,
                                 Int(ini, kGeneral, "BackgroundBlue", 255) & 0xFF);
    const QString toc = QStringLiteral("TOC Button");
    settings.tocPosition = QPoint(Int(ini, toc, "Left", 571), Int(ini, toc, "Top", 281));
    const QString bitmap = QStringLiteral("Bitmap");
    settings.bitmapOffset = QPoint(Int(ini, bitmap, "xOffset", 0), Int(ini, bitmap, "yOffset", 0));
    const QString callout = QStringLiteral("Callout Line");
    settings.calloutColour = QColor(Int(ini, callout, "Red", 0) & 0xFF, Int(ini, callout, "Green", 0) & 0xFF,
                                    Int(ini, callout, "Blue", 0) & 0xFF);

    const QString zov = GetZovIniPath();
    for (int n = 1; n <= kCategoryColourPairs; ++n) {
        CategoryColours& pair = settings.colours[size_t(n - 1)];
        ReadIniColor(kCategoryButton, QStringLiteral("BackColor%1").arg(n), QStringLiteral("0,0,128"),
                     pair.back);
        ReadIniColor(kCategoryButton, QStringLiteral("TextColor%1").arg(n), QStringLiteral("255,255,255"),
                     pair.text);
    }
    settings.fontName = Text(zov, kCategoryButton, "FontName", QStringLiteral("Arial")).left(kFontNameLength);
    settings.fontHeight = Int(zov, kCategoryButton, "FontHeight", 20);
    // Only the value 1 means bold; 2 gives the same result as 0.
    settings.fontBold = Int(zov, kCategoryButton, "FontBold", 1) == 1;
    settings.heightAdjust = Int(zov, kCategoryButton, "HeightAdjust", 10);
    settings.widthAdjust = Int(zov, kCategoryButton, "WidthAdjust", 20);
    return settings;
}

// The width sets the highest class that can be reached and the height may lower it: 1024 by 768
// gives 2 and 1280 by 1024 gives 4, but 1280 by 720 gives only 1. A limit belongs to the class
// above it, so 800 by 570 is already class 1.
int CategoryResolutionClass(const QSize& size) {
    const int w = size.width();
    const int h = size.height();
    if (w < 800) return 0;
    if (w < 1024) return h < 570 ? 0 : 1;
    if (w < 1280) return h < 570 ? 0 : h < 738 ? 1 : 2;
    if (h < 570) return 0;
    if (h < 738) return 1;
    if (h < 930) return 2;
    if (h < 994) return 3;
    return 4;
}

int FindButtonCategory(const QString& buttonName, const std::vector<CodeNameEntry>& categories, int count) {
    // The count comes separately from the list, so the loop is bounded by both; a count larger
    // than the list cannot lead past its end.
    for (int i = 0; i < count && i < int(categories.size()); ++i) {
        const QString name = categories[size_t(i)].nameText();
        if (name.startsWith(buttonName, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

CategoryMatch MatchCategoryButtons(const std::vector<CategoryButtonRecord>& buttons,
                                   const std::vector<CodeNameEntry>& categories, int count, bool showAll,
                                   bool tsbEdition) {
    CategoryMatch match;
    match.categoryOfButton.assign(buttons.size(), -1);
    match.laidOut.assign(buttons.size(), showAll);
    for (int i = 0; i < count && i < int(categories.size()); ++i) {
        if (categories[size_t(i)].nameText().compare(kTopTen, Qt::CaseInsensitive) == 0) {
            match.topTenIndex = i;
            break;
        }
    }
    for (size_t b = 0; b < buttons.size(); ++b) {
        int found = -1;
        for (int i = 0; i < count && i < int(categories.size()) && found < 0; ++i) {
            const QString name = categories[size_t(i)].nameText();
            // "TOP TEN" is kept from the buttons even when a button's name is a prefix of it; it
            // is handed over through topTenIndex alone.
            if (name.compare(kTopTen, Qt::CaseInsensitive) == 0) continue;
            if (name.startsWith(buttons[b].name, Qt::CaseInsensitive)) found = i;
        }
        match.categoryOfButton[b] = found;
        // This button is laid out even if its categoryOfButton is -1, so a caller must read
        // laidOut, not the category, to know what to show.
        if (tsbEdition && IsVehicleSelectionButton(buttons[b].name)) match.laidOut[b] = true;
        // With showAll the flags were already set by the assign above, and onlyCategory stays -1
        // even for a vehicle with one category.
        if (showAll || found < 0) continue;
        match.laidOut[b] = true;
        // If "TOP TEN" is the only category, no button matches it and onlyCategory stays -1 too.
        if (count == 1) match.onlyCategory = found;
    }
    return match;
}

bool IsVehicleSelectionButton(const QString& buttonName) {
    return buttonName == kVehicleSelectionButton;
}

// "TSBs & Recalls" becomes "TSBs && Recalls"; text without an ampersand comes back unchanged.
QString DoubleFirstAmpersand(const QString& text) {
    QString result = text;
    const qsizetype at = result.indexOf(QLatin1Char('&'));
    if (at >= 0) result.insert(at, QLatin1Char('&'));
    return result;
}
