#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cmath>
#include <future>

#include <fontconfig/fontconfig.h>

#include "platform/code_page.h"

namespace platform {

namespace {

constexpr int kDefaultPixelSize = 13;
constexpr int kMaxPixelSize = 1000;   // heights come from INI files; keep them sane
constexpr int kProbePixelSize = 100;  // large enough that rounding does not distort the ratio
constexpr int kWeightStep = 100;
constexpr int kMinWeight = 100;
constexpr int kMaxWeight = 900;
constexpr unsigned char kVyTableCopyright = 0xA9;
constexpr char16_t kCopyrightSign = 0x00A9;

const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");
const QString kTableFace = QStringLiteral("DejaVu Sans Mono");
const QString kSymbols = QStringLiteral("DejaVu Sans");

const QHash<QString, QString>& FaceTable() {
    static const QHash<QString, QString> table = {
        {"arial", kSans},
        {"helv", kSans},
        {"ms sans serif", kSans},
        {"system", kSans},
        {"times new roman", kSerif},
        {"tms rmn", kSerif},
        {"courier", kMono},
        {"courier new", kMono},
        {"vytable", kTableFace},
        {"wingdings", kSymbols},
        {"symbol", kSymbols},
    };
    return table;
}

QFont::StyleHint HintFor(const QString& family) {
    if (family == kSerif) return QFont::Serif;
    if (family == kMono || family == kTableFace) return QFont::TypeWriter;
    return QFont::SansSerif;
}

// Cell height (ascent + descent) per pixel of character size, measured once per family.
qreal CellRatio(const QString& family) {
    static QMutex mutex;
    static QHash<QString, qreal> ratios;
    QMutexLocker lock(&mutex);
    if (const auto it = ratios.constFind(family); it != ratios.cend()) return *it;
    QFont probe(family);
    // With the hint that MakeFont gives the family, so that the fallback faces that the database
    // works out for it here serve the fonts made from it.
    probe.setStyleHint(HintFor(family));
    probe.setPixelSize(kProbePixelSize);
    const QFontMetricsF metrics(probe);
    qreal ratio = (metrics.ascent() + metrics.descent()) / kProbePixelSize;
    if (!(ratio > 0)) ratio = 1;
    ratios.insert(family, ratio);
    return ratio;
}

int PixelSizeFor(const QString& family, int height) {
    if (height == 0) return kDefaultPixelSize;
    // Clamp before negating: -INT_MIN does not exist.
    const int clamped = std::clamp(height, -kMaxPixelSize, kMaxPixelSize);
    if (clamped < 0) return -clamped;
    return std::max(1, int(std::lround(clamped / CellRatio(family))));
}

QFont::Weight WeightFor(int weight) {
    if (weight <= 0) return QFont::Normal;  // "don't care"
    const int rounded = (weight + kWeightStep / 2) / kWeightStep * kWeightStep;
    return QFont::Weight(std::clamp(rounded, kMinWeight, kMaxWeight));
}

bool HasCacheFolders(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (!folders) return false;
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
}

// The system's font configuration made current, as FcInit makes it, but without also reading every
// configuration file that the system offers and does not use (their descriptions serve only the
// configuration tools): the same configuration in about half the time. Anything unusual (no
// configuration file, no cache folder) is left to FcInit and its fallbacks.
void LoadFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (config && FcConfigParseAndLoad(config, nullptr, FcTrue) && HasCacheFolders(config) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config)) {
        // Since 2.13.1 the current configuration holds a reference of its own, and ours goes, so
        // that the library's clean-up at exit frees it; before, ours became the current one's.
        constexpr int kOwnReferenceVersion = 21301;
        if (FcGetVersion() >= kOwnReferenceVersion) FcConfigDestroy(config);
        return;
    }
    if (config) FcConfigDestroy(config);
    FcInit();
}

// The configuration being read since StartFontConfiguration, if it was called. Shared: the main
// thread and the font worker both wait for it, each through a copy of its own.
std::shared_future<void>& ConfigurationLoad() {
    static std::shared_future<void> load;
    return load;
}

}  // namespace

void StartFontConfiguration() {
    std::shared_future<void>& load = ConfigurationLoad();
    if (!load.valid()) load = std::async(std::launch::async, LoadFontConfiguration).share();
}

void WaitForFontConfiguration() {
    if (const std::shared_future<void> load = ConfigurationLoad(); load.valid()) load.wait();
}

FontPreparation::FontPreparation()
    // The program's own face and the desktop's, which the first windows use. The database keeps
    // the fallback faces it works out for them for every thread; the faces themselves are loaded
    // again by each thread that draws with them. A font being loaded holds the database for every
    // other thread, so nothing more is loaded here.
    : worker_([] {
          WaitForFontConfiguration();
          CellRatio(kSans);
          QFontMetrics(QGuiApplication::font()).height();
      }) {}

FontPreparation::~FontPreparation() {
    worker_.join();
}

QString MappedFamily(const QString& face) {
    return FaceTable().value(face.trimmed().toLower(), kSans);
}

QFont MakeFont(const QString& face, int height, int weight, bool italic, bool underline) {
    const QString family = MappedFamily(face);
    QFont font(family);
    font.setStyleHint(HintFor(family));
    font.setPixelSize(PixelSizeFor(family, height));
    font.setWeight(WeightFor(weight));
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

bool IsVyTableFace(const QString& face) {
    return face.trimmed().compare(QLatin1String("VYTable"), Qt::CaseInsensitive) == 0;
}

QChar VyTableChar(unsigned char byte) {
    if (byte == kVyTableCopyright) return QChar(kCopyrightSign);
    // The table font keeps these symbols of code page 437 at positions of its own.
    static constexpr struct {
        unsigned char position;
        unsigned char symbol;
    } kMovedSymbols[] = {{143, 16}, {144, 17}, {157, 24},  {158, 25},  {141, 26},  {142, 27}, {136, 29},
                         {137, 30}, {138, 31}, {139, 169}, {140, 170}, {146, 174}, {147, 175}};
    for (const auto& moved : kMovedSymbols)
        if (moved.position == byte) return Cp437ToUnicode(moved.symbol);
    return Cp437ToUnicode(byte);
}

}  // namespace platform
