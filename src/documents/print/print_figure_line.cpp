// Figure and link lines: the figure file named in the record, found under the figure root of the
// current data source, decoded once and printed at its computed size above its caption.
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/disc_lib.h"
#include "data/product_list.h"
#include "documents/article/article_records.h"
#include "documents/figure/figure_graphic.h"
#include "documents/figure/raster_library.h"
#include "documents/print/print_line_state.h"
#include "documents/print/print_lines.h"
#include "platform/ini_file.h"
#include "platform/printers.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"

namespace {

constexpr int kCaptionLines = 2;
constexpr int kPercent = 100;
constexpr int kDefaultReduction = 75;
constexpr int kDefaultEnlargement = 150;
const QString kFigureSection = QStringLiteral("Printer Figure");

int FigureSetting(const char* key, int fallback) {
    return platform::GetProfileInt(GetSharedIniName(), kFigureSection, QString::fromLatin1(key), fallback);
}

int TextLineHeight() {
    return QFontMetrics(GetPrinterTextFont()).height();
}

// Empty when there is no library or it names no figure path.
QString FigureRoot() {
    DiscLibProductPaths paths;
    if (GetDiscLibrary()) DiscLibGetProductPaths(GetDiscLibrary(), paths);
    return paths.figure.value_or(QString());
}

}  // namespace

// Works out the size in device units. An image of 1200 x 800 at 300 dpi, on a 300 dpi page of 2400
// x 3000 with no indent, 50-unit text lines and startY 100, starts at s = 1 and fits; a reduction
// of 75 makes s 0.75. The room left allows f = min(2, 3.625) = 2, and an enlargement of 150 caps
// that at 1.5: 1800 x 1200.
QSize FigurePrintSize(const FigureScaleInput& in) {
    if (in.image.width() <= 0 || in.image.height() <= 0) return {};
    // An unknown resolution counts as the printer's own, which makes s 1: one image pixel to one
    // device unit.
    const double imageDpi = in.imageDpi > 0 ? in.imageDpi : in.printerDpi;
    double s = in.printerDpi / imageDpi;
    const double fullWidth = in.page.width() - in.indent;
    const double fullHeight = in.page.height() - kCaptionLines * in.textLineHeight;
    // Too large for an empty page with its caption lines: s shrinks to the tighter of the two
    // sides, which keeps the proportions.
    if (in.image.width() * s > fullWidth || in.image.height() * s > fullHeight)
        s = std::min(fullWidth / in.image.width(), fullHeight / in.image.height());
    // A percentage outside 1 to 100 means no reduction, while an enlargement below 100 falls back
    // to 150.
    const int reduction =
        in.reductionPercent <= 0 || in.reductionPercent > kPercent ? kPercent : in.reductionPercent;
    const int enlargement = in.enlargementPercent < kPercent ? kDefaultEnlargement : in.enlargementPercent;
    s = s * reduction / kPercent;
    const double remainingWidth = in.page.width() - in.indent;
    const double remainingHeight = in.page.height() - in.startY;
    const double f = std::min(remainingWidth / in.image.width(), remainingHeight / in.image.height());
    // The reduced scale is the floor: near the page's bottom f may be 0.3 and s 0.75, and 0.75 is
    // used although the figure is then taller than the room left.
    double b = std::max(f, s);
    const double limit = double(enlargement) / kPercent;
    // The cap holds only while it is above the floor; with s at 2.25 and a limit of 1.5, b stays
    // as it is.
    if (b > limit && limit > s) b = limit;
    return QSize(int(in.image.width() * b), int(in.image.height() * b));
}

void CPrintLinkedLine::SetFromRecord(QByteArrayView record) {
    const ArticleLineRecord parsed = ParseLineRecord(record);
    text_ = parsed.text;
    const QString name = QString::fromLatin1(parsed.fileName).trimmed();
    // A blank name leaves the path empty, which LoadImage() turns into "file not found" without
    // asking the library.
    fileName_ = name.isEmpty() ? QString() : BuildFigurePath(FigureRoot(), name);
}

void CPrintFigureLine::SetFromRecord(QByteArrayView record) {
    CPrintLinkedLine::SetFromRecord(record);
    imageLoaded_ = false;
}

CPrintFigureLine::~CPrintFigureLine() {
    // The line owns its image, but only the library can delete it, so the raster library has to
    // stay set until the lines are gone.
    if (image_ && PrintLines().raster) PrintLines().raster->ImageDelete(image_);
}

bool CPrintFigureLine::LoadImage() {
    // Measuring and printing both come here, so the outcome of the first try is kept, failure
    // included, and the file is decoded no more than once.
    if (triedLoad_) return imageLoaded_;
    triedLoad_ = true;
    CRasterLibrary* library = PrintLines().raster;
    if (!library || !library->IsLoaded()) {
        error_ = -kFigureFileNotFound;
        return false;
    }
    FigureSize size;
    const int result = fileName_.isEmpty() ? int(kFigureFileNotFound)
                                           : ExtractFigureGraphic(*library, fileName_, &image_, &size);
    if (result != kFigureExtracted || !image_) {
        // Codes are stored negative whatever sign the result had, and AfterPrint() takes the
        // absolute value. Success without an image counts as corrupted.
        error_ = int16_t(-std::abs(result != kFigureExtracted ? result : int(kFigureCorrupted)));
        return false;
    }
    imageWidth_ = size.width;
    imageHeight_ = size.height;
    imageLoaded_ = imageWidth_ > 0 && imageHeight_ > 0;
    if (!imageLoaded_) error_ = -kFigureCorrupted;
    return imageLoaded_;
}

// Needs a successful LoadImage() and a running job: the raster library and the device are used
// unchecked.
QSize CPrintFigureLine::PrintSize(int startY) {
    PrintLineState& state = PrintLines();
    float horizontal = 0, vertical = 0;
    GetFigureSizeFromImage(*state.raster, &horizontal, &vertical, image_);
    FigureScaleInput in;
    in.printerDpi = std::min(state.device->LogPixelsX(), state.device->LogPixelsY());
    // If either resolution is 0 the smaller one is 0 too, and FigurePrintSize() falls back to the
    // printer's.
    in.imageDpi = std::min(horizontal, vertical);
    in.image = QSize(imageWidth_, imageHeight_);
    in.page = state.page.size();
    in.indent = FigureSetting("Indent", 0);
    in.textLineHeight = TextLineHeight();
    // The page's own y, measured from its top.
    in.startY = startY - state.page.top();
    in.reductionPercent = FigureSetting("MaxReductionPercentage", kDefaultReduction);
    in.enlargementPercent = FigureSetting("MaxEnlargementPercentage", kDefaultEnlargement);
    return FigurePrintSize(in);
}

int CPrintFigureLine::GetHeight(int y) {
    const int lines = kCaptionLines * TextLineHeight();
    if (!PrintLines().figures || !LoadImage()) return lines;
    // Measured from the same start as in Print(), since the size depends on it: with y 1000 and
    // 40-unit lines both ask for 1080.
    return lines + PrintSize(y + lines).height();
}

int CPrintFigureLine::Print(int y) {
    PrintLineState& state = PrintLines();
    const int line = TextLineHeight();
    if (!state.figures || !LoadImage()) {
        PrintText(y);
        return y + line;
    }
    CRasterLibrary& library = *state.raster;
    QSize size = PrintSize(y + kCaptionLines * line);
    const int indent = FigureSetting("Indent", 0);
    int x = state.page.left() + indent;
    // The floor in FigurePrintSize() can give more than the page has left: a height of 700 at y
    // 2500 passes a bottom of 3000. The figure then gets the room between the caption lines and
    // the bottom instead, or no size at all if that is empty.
    if (size.height() + y > state.page.bottom() || x + size.width() > state.page.right()) {
        QRect room(QPoint(x, y + kCaptionLines * line), QPoint(state.page.right(), state.page.bottom()));
        if (!room.isEmpty()) library.DisplayAdjustAspect(image_, &room, 0);
        size = room.size();
    }
    // Moves a figure that is too wide to the left until its right edge meets the page's: right
    // 2400 and width 2300 turn an x of 200 into 100, but never below 0.
    if (x + size.width() > state.page.right()) x = std::max(0, state.page.right() - size.width());
    QRect rect(x, y, size.width(), size.height());
    if (!rect.isEmpty()) library.DisplayAdjustAspect(image_, &rect, 0);
    const int startY = y;
    library.DeviceRectSet(image_, &rect);
    library.DisplayDesktopPatternSet(image_, 0, nullptr, nullptr, 0);
    // A failure does not stop the line: the caption still follows, and AfterPrint() reports the
    // code.
    if (const int16_t result = library.PrintImage(image_, state.device->Painter(), 0)) error_ = result;
    // Read back from rect, which the library was given by pointer, so the caption follows the
    // height really used.
    y += rect.height();
    if (platform::GetProfileInt(GetSharedIniName(), QStringLiteral("Debug"),
                                QStringLiteral("PrintImageInfoForFigTitle"), 0) != 0) {
        float horizontal = 0, vertical = 0;
        GetFigureSizeFromImage(library, &horizontal, &vertical, image_);
        const int dpi = int(std::min(horizontal, vertical));
        QString info =
            QString::asprintf("Image Info: (%i, %i) W x H (%lu x %lu) => %3.2f%c (%i x %i) ", rect.left(),
                              rect.top(), ulong(imageWidth_), ulong(imageHeight_),
                              rect.width() * 100.0 / imageWidth_, '%', rect.width(), rect.height());
        info += dpi > 0 ? QString::asprintf("@ %i dpi", dpi) : QStringLiteral("@ Unknown dpi");
        // Replaces the caption in the line itself. A 600-pixel width drawn 900 units wide shows as
        // 150.00%.
        text_ = info.toLatin1();
    }
    PrintText(y);
    return startY + rect.height() + line;
}

void CPrintFigureLine::AfterPrint() {
    if (error_ != 0)
        ReportError(uint32_t(std::abs(error_)), kSourceImageLibrary,
                    QStringLiteral("Unable to render the figure"), ZOV_HERE);
}
