/*
 * Builds the run's table of marker colours and answers lookups in it. Each marker takes its two
 * colour numbers from its own section of the INI file, or from a built-in pair where a value is
 * empty, and a number becomes an RGB colour only when someone asks for it. Colour markers are
 * found by their place in a vector, so they must be added in code order; attribute markers are
 * found by a letter's slot. The scheme is shared through one global pointer, which is set only
 * after a complete build.
 */
#include "documents/article/article_markers.h"

#include <new>
#include <utility>

#include "documents/article/program_dir_path.h"
#include "platform/ini_file.h"
#include "platform/string_table.h"
#include "shared/error_report.h"

namespace {

constexpr uint32_t kNoMemory = 14;
constexpr int kIniValueLength = 31;
constexpr int kNumberedMarkers = 16;  // COLOR1 to COLOR16, STEP1 to STEP16, TEST1 to TEST16
// Codes run without gaps: 1 to 16 numbered colours, 17 to 22 the six single sections, 23 to 38
// steps, 39 to 54 tests, then 55 and 56. Changing the size of one group shifts every later code.
constexpr int kFirstStepCode = 23;
constexpr int kFirstTestCode = 39;
constexpr int kColourMarkerCount = 56;
constexpr const char* kAttributeLetters = "ADEFHK";

// String table entries.
constexpr unsigned kFirstColourName = 8002;  // BLACK, RED, ... WHITE
constexpr unsigned kIniFileName = 8023;
enum SectionName : unsigned {
    kColourSection = 8018,
    kFlowchartYes = 8019,
    kFlowchartNo = 8022,
    kWarning = 8024,
    kCaution = 8025,
    kArticleId = 8026,
    kVehicle = 8027,
    kStepSection = 8028,
    kTestSection = 8029,
    kTitle = 8031,
    kHeading = 8032,
    kSubheading = 8033,
    kNormal = 8034,
    kFigure = 8035,
    kHyperlink = 8036,
    kComponentLocator = 8037,
};
// Attribute marker 'D' colours the notice line.
const QString kNoticeSection = QStringLiteral("NOTICE");

// The colour numbers of the names in string-table order.
constexpr uint8_t kNameNumbers[kArticleColourCount] = {16, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
// Indexed by colour number less one. The second name, RED, has index 1 and so number 4, which
// reads entry 3 here, qRgb(128, 0, 0).
constexpr QRgb kColours[kArticleColourCount] = {
    qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),   qRgb(128, 0, 0),
    qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192), qRgb(128, 128, 128),
    qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),   qRgb(255, 0, 0),
    qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)};

// Defaults, foreground then background.
using ColourPair = std::pair<uint8_t, uint8_t>;
constexpr uint8_t kWhite = 15;

ColourPair NumberedDefault(int n) {
    // Yellow (14) and white (15) would be hard or impossible to see on white, so they stand on
    // light grey, number 7.
    if (n == 14 || n == 15) return {uint8_t(n), 7};
    return {uint8_t(n), kWhite};
}

ColourPair ColourMarkerDefault(int code) {
    if (code >= 1 && code <= kNumberedMarkers) return NumberedDefault(code);
    // Steps and tests fall back to the same pairs as the numbered colours: code 36 is step 14, so
    // it gets 14 on 7, just as code 14 does.
    if (code >= kFirstStepCode && code < kFirstStepCode + kNumberedMarkers)
        return NumberedDefault(code - kFirstStepCode + 1);
    if (code >= kFirstTestCode && code < kFirstTestCode + kNumberedMarkers)
        return NumberedDefault(code - kFirstTestCode + 1);
    switch (code) {
        case 17:
            return {2, kWhite};
        case 18:
            return {4, kWhite};
        case 19:
            return {15, 12};
        case 20:
            return {14, 7};
        case 21:
            return {3, kWhite};
        case 22:
            return {4, kWhite};
        case kFigureColourMarker:
            return {14, 1};
        case kHyperlinkColourMarker:
            return {15, 2};
        default:
            return {kNoArticleColour, kNoArticleColour};
    }
}

ColourPair AttributeMarkerDefault(int letter) {
    switch (letter) {
        case 'A':
            return {12, kWhite};
        case 'D':
            return {8, kWhite};
        case 'E':
            return {15, 2};
        case 'F':
            return {2, kWhite};
        case 'H':
            return {16, kWhite};
        case 'K':
            return {1, kWhite};
        default:
            return {kNoArticleColour, kNoArticleColour};
    }
}

uint8_t ColourNumber(const QString& name) {
    for (unsigned i = 0; i < kArticleColourCount; ++i) {
        const QString known = platform::ProgramString(kFirstColourName + i);
        if (!known.isEmpty() && name.compare(known, Qt::CaseInsensitive) == 0) return kNameNumbers[i];
    }
    return kNoArticleColour;
}

// The fallback serves only an empty or missing value. A name that is present but unknown gives
// kNoArticleColour, which leaves the caller's colour as it was. Values are cut to 31 characters
// before the comparison.
uint8_t ReadColour(const QString& iniPath, const QString& section, const QString& key, uint8_t fallback) {
    const QString value = platform::GetProfileString(iniPath, section, key).left(kIniValueLength);
    return value.isEmpty() ? fallback : ColourNumber(value);
}

std::unique_ptr<CArticleMarkerScheme> g_scheme;

// A letter's index in kAttributeLetters is its slot in the six-element marker array, so 'F' has
// slot 3. The string and the array must keep the same length. Build uses the result as an index
// unchecked and may pass only letters from the string, since others give -1.
int AttributeSlot(int letter) {
    for (int i = 0; kAttributeLetters[i]; ++i)
        if (kAttributeLetters[i] == letter) return i;
    return -1;
}

}  // namespace

std::optional<QColor> ArticleColour(uint8_t number) {
    // This range check also turns away kNoArticleColour (255) and 0, which would otherwise index
    // outside the table.
    if (number < 1 || number > kArticleColourCount) return std::nullopt;
    return QColor(kColours[number - 1]);
}

void CArticleMarker::GetForeground(QColor& colour) const {
    if (auto rgb = ArticleColour(foreground_)) colour = *rgb;
}

void CArticleMarker::GetBackground(QColor& colour) const {
    if (auto rgb = ArticleColour(background_)) colour = *rgb;
}

bool CArticleMarker::Load(const QString& section, const QString& iniPath, int kind, int code) {
    // The kind decides how the code is read: as a letter for attribute markers, as a number for
    // any other kind. Foreground and background fall back separately, so a section may set just
    // one of them.
    const ColourPair fallback =
        kind == kAttributeMarker ? AttributeMarkerDefault(code) : ColourMarkerDefault(code);
    foreground_ = ReadColour(iniPath, section, QStringLiteral("FOREGROUND"), fallback.first);
    background_ = ReadColour(iniPath, section, QStringLiteral("BACKGROUND"), fallback.second);
    return true;
}

const CArticleMarker* CArticleMarkerScheme::Marker(int kind, int code) const {
    if (kind == kAttributeMarker) {
        const int slot = AttributeSlot(code);
        return slot < 0 ? nullptr : attributeMarkers_[size_t(slot)].get();
    }
    // Code 0 and negative codes are refused before the subtraction below, and the upper limit
    // follows the number of markers loaded.
    if (code < 1 || code > int(colourMarkers_.size())) return nullptr;
    return colourMarkers_[size_t(code - 1)].get();
}

// Fills the scheme in one pass and stops adding at the first failure. It expects empty containers,
// because colour markers are appended and the final count is compared with the full set.
bool CArticleMarkerScheme::Build() {
    if (!MakeProgramDirPath(platform::ProgramString(kIniFileName), &iniPath_)) return false;
    auto addColour = [&](const QString& section, int code) {
        auto marker = std::make_unique<CArticleMarker>();
        if (!marker->Load(section, iniPath_, kColourMarker, code)) return false;
        // The marker lands at the end of the vector whatever its code is, so calls must come in
        // rising code order for Marker to find it at code - 1.
        colourMarkers_.push_back(std::move(marker));
        return true;
    };
    auto addAttribute = [&](const QString& section, char letter) {
        auto marker = std::make_unique<CArticleMarker>();
        if (!marker->Load(section, iniPath_, kAttributeMarker, letter)) return false;
        attributeMarkers_[size_t(AttributeSlot(letter))] = std::move(marker);
        return true;
    };
    auto numbered = [](unsigned section, int n) {
        return platform::ProgramString(section) + QString::number(n);
    };

    bool ok = true;
    for (int n = 1; ok && n <= kNumberedMarkers; ++n)
        ok = addColour(numbered(kColourSection, n), n);
    // From here the running code starts at 17, and the order of the sections in this list assigns
    // 17 to 22. Swapping two of them would give each the other's code and default colours.
    int code = kNumberedMarkers + 1;
    for (unsigned section : {kFlowchartYes, kFlowchartNo, kWarning, kCaution, kArticleId, kVehicle})
        ok = ok && addColour(platform::ProgramString(section), code++);
    for (int n = 1; ok && n <= kNumberedMarkers; ++n)
        ok = addColour(numbered(kStepSection, n), code++);
    for (int n = 1; ok && n <= kNumberedMarkers; ++n)
        ok = addColour(numbered(kTestSection, n), code++);
    // The attribute markers do not advance the code, so they may stand between colour markers.
    // Figure must still come before hyperlink to receive 55 and 56, the values of their named
    // constants.
    ok = ok && addAttribute(kNoticeSection, 'D') && addAttribute(platform::ProgramString(kTitle), 'A') &&
         addAttribute(platform::ProgramString(kHeading), 'F') &&
         addAttribute(platform::ProgramString(kSubheading), 'K') &&
         addAttribute(platform::ProgramString(kNormal), 'H') &&
         addColour(platform::ProgramString(kFigure), code++) &&
         addColour(platform::ProgramString(kHyperlink), code++) &&
         addAttribute(platform::ProgramString(kComponentLocator), 'E');
    // The groups add up to 16 + 6 + 16 + 16 + 2 = 56; any other total makes the build fail as a
    // whole.
    return ok && colourMarkers_.size() == size_t(kColourMarkerCount);
}

CArticleMarkerScheme* GetArticleMarkers() {
    if (g_scheme) return g_scheme.get();
    std::unique_ptr<CArticleMarkerScheme> scheme(new (std::nothrow) CArticleMarkerScheme);
    if (!scheme) {
        ReportError(kNoMemory, kSourceProgram, QString(), ZOV_HERE);
        return nullptr;
    }
    // A partly built scheme is destroyed here and the global pointer stays empty, so no caller
    // sees an incomplete set.
    if (!scheme->Build()) return nullptr;
    g_scheme = std::move(scheme);
    return g_scheme.get();
}

// Does not build the scheme itself: it answers null until GetArticleMarkers has succeeded, and
// again after FreeArticleMarkers.
const CArticleMarker* GetArticleMarker(int kind, int code) {
    return g_scheme ? g_scheme->Marker(kind, code) : nullptr;
}

// Marker and scheme pointers handed out earlier dangle after this. A later GetArticleMarkers call
// would build a new scheme and read the INI file again.
void FreeArticleMarkers() {
    g_scheme.reset();
}
