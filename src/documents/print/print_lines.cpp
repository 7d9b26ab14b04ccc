/*
 * Turns article records into line objects and draws them on the printer page. CreatePrintLine()
 * picks the class from the record's type byte and lets it parse its text; the line then measures
 * itself, tells whether it fits, and prints at a y, returning the y behind it. The lines share one
 * static state, so InitPrintLines() has to choose the draft mode and StartPrintLines() set the
 * device and page before lines are printed; FreePrintLineFonts() drops fonts, measurements and
 * device afterwards. In hybrid mode a line with table characters is drawn in two passes, one for
 * each face.
 */
#include "documents/print/print_lines.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "documents/article/article_records.h"
#include "documents/article/box_drawing.h"
#include "documents/article/inline_codes.h"
#include "documents/print/print_line_state.h"
#include "platform/code_page.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/printers.h"
#include "shared/app_paths.h"

namespace {

constexpr uint8_t kFirstPassTwoByte = 179;
constexpr uint8_t kLastPassTwoByte = 239;
constexpr int kPointsPerInch = 72;
constexpr int kBoldWeight = 700;
constexpr int kMediumWeight = 500;
constexpr int kFaceLimit = 31;
constexpr int kDeviceFontPoints = 12;
// The printer's own font: a fixed-pitch face at ten characters to the inch.
const QString kDeviceFontFace = QStringLiteral("Courier New");
constexpr double kHeadingHeightFactor = 1.5;
constexpr double kHeadingDropFactor = 0.5;
// How far a matched table face may be stretched before the hybrid mode gives up.
constexpr double kMaxTableSpacingShare = 0.5;
constexpr int kCellSample = 10;

struct FontKeys {
    const char* section;
    const char* face;
    int points;
    int bold;
};
constexpr FontKeys kTextKeys{"Printer Text", "VYTable", 12, 0};
constexpr FontKeys kHeadingKeys{"Printer Heading", "Arial", 14, 1};
constexpr FontKeys kSubheadingKeys{"Printer Subheading", "Arial", 12, 1};

QString FaceOf(const FontKeys& keys) {
    return platform::GetProfileString(GetZovIniPath(), QString::fromLatin1(keys.section),
                                      QStringLiteral("FontName"), QString::fromLatin1(keys.face))
        .left(kFaceLimit);
}

// Reads the resolution from the device unchecked, so it may run only between StartPrintLines() and
// FreePrintLineFonts().
QFont MakeKeyedFont(const FontKeys& keys) {
    const QString section = QString::fromLatin1(keys.section);
    const int points =
        platform::GetProfileInt(GetZovIniPath(), section, QStringLiteral("Point Size"), keys.points);
    const int bold = platform::GetProfileInt(GetZovIniPath(), section, QStringLiteral("FontBold"), keys.bold);
    return MakePrinterFont(FaceOf(keys), points, bold != 0, PrintLines().device->LogPixelsY());
}

// Monospaced faces get a whole number of device units per character, so that table cells drawn as
// geometry and the text between them land on the same columns.
QFont WholeAdvance(QFont font, int advance) {
    // The spacing makes up the difference, which may be negative: a natural width of 7.4 and a
    // target of 7 give -0.4 for each character.
    const double natural = QFontMetricsF(font).horizontalAdvance(QChar(u'0'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, advance - natural);
    return font;
}

QFont Monospaced(const QFont& font) {
    return WholeAdvance(font, qRound(QFontMetricsF(font).horizontalAdvance(QChar(u'0'))));
}

bool IsPassTwoByte(uint8_t byte) {
    return byte >= kFirstPassTwoByte && byte <= kLastPassTwoByte;
}

QChar ShownChar(uint8_t byte, bool tableFace) {
    return tableFace ? platform::VyTableChar(byte) : platform::Cp437ToUnicode(byte);
}

// Draws one pass of bytes from x at the line's top; returns the x behind them. Pass 0 of the hybrid
// mode leaves the table characters blank, pass 1 everything else.
int DrawBytes(QPainter& painter, int x, int top, QByteArrayView bytes, const QFont& font, bool tableFace,
              int pass) {
    const PrintFontMetrics& metrics = MetricsOf(font);
    const bool split = PrintLines().draft == kDraftHybrid;
    QString pending;
    int pendingX = x;
    // Characters are gathered into runs and drawn as one string. drawText() takes the baseline,
    // hence the ascent on top of the line's top.
    const auto flush = [&] {
        if (pending.isEmpty()) return;
        painter.drawText(QPoint(pendingX, top + metrics.ascent), pending);
        pending.clear();
    };
    for (const char raw : bytes) {
        const uint8_t byte = uint8_t(raw);
        const QChar c = ShownChar(byte, tableFace);
        // A fixed-pitch face puts every character in a cell of the same whole width, so that the
        // text and the table lines drawn as geometry keep to the same columns.
        const int advance = metrics.cell ? metrics.cell : metrics.metrics.horizontalAdvance(c);
        // Outside hybrid mode everything is shown. Within it, pass 0 shows the bytes outside the
        // pass-two range and pass 1 those inside, so no byte is drawn twice.
        const bool shown = !split || (pass == 0) != IsPassTwoByte(byte);
        if (shown && IsBoxCharacter(c)) {
            // Box characters are drawn as geometry and not as text, so the run before them has to
            // go out first.
            flush();
            DrawBoxCharacter(painter, c, QRect(x, top, advance, metrics.height), Qt::black);
        } else if (shown && (c != u' ' || !pending.isEmpty())) {
            // A space never opens a run, it only moves x: with x at 100 and 10-unit cells, two
            // spaces and an "A" start the run at 120. Inside a run spaces are kept.
            if (pending.isEmpty()) pendingX = x;
            pending += c;
        } else if (!shown) {
            // A byte left to the other pass ends the run, as the string would otherwise close up
            // over its gap.
            flush();
        }
        // Hidden bytes advance as well, which keeps both passes on the same columns.
        x += advance;
    }
    flush();
    return x;
}

bool NeedsSecondPass(QByteArrayView text) {
    for (const ArticleTextPiece& piece : DecodeArticleText(text))
        for (const char c : piece.characters)
            if (IsPassTwoByte(uint8_t(c))) return true;
    return false;
}

}  // namespace

const PrintFontMetrics& MetricsOf(const QFont& font) {
    // A deque keeps references to its elements valid when it grows at the end, so callers may hold
    // the result while other fonts are added. Only the clear() in StartPrintLines() and
    // FreePrintLineFonts() ends them.
    std::deque<PrintFontMetrics>& cache = PrintLines().metrics;
    for (const PrintFontMetrics& known : cache)
        if (known.font == font) return known;
    const bool fixed = QFontInfo(font).fixedPitch();
    // Ten digits are measured and averaged before rounding: 74 units give 7.4 and a cell of 7.
    const int cell =
        fixed ? qRound(QFontMetricsF(font).horizontalAdvance(QString(kCellSample, u'0')) / kCellSample) : 0;
    const QFontMetrics metrics(font);
    cache.push_back({font, metrics, metrics.height(), metrics.ascent(), cell});
    return cache.back();
}

PrintLineState& PrintLines() {
    static PrintLineState state;
    return state;
}

QFont MakePrinterFont(const QString& face, int points, bool bold, int logPixelsY) {
    // Points to device units, cut to a whole number: 12 points at 600 dpi are 100, and 14 points
    // at 300 dpi are 58.
    const int height = int(points * logPixelsY / double(kPointsPerInch));
    QFont font = platform::MakeFont(face, height, bold ? kBoldWeight : kMediumWeight);
    return platform::IsVyTableFace(face) ? Monospaced(font) : font;
}

// Reads the draft mode afresh, which also undoes a switch made by GetPrinterTextFont(). A value
// out of range becomes TrueType. Figures are off until SetPrintFigures() turns them on.
void InitPrintLines() {
    PrintLineState& state = PrintLines();
    state.draft = int16_t(platform::GetProfileInt(GetSharedIniName(), QStringLiteral("Printer"),
                                                  QStringLiteral("DraftMode"), kDraftTrueType));
    if (state.draft < kDraftTrueType || state.draft > kDraftPrinterFont) state.draft = kDraftTrueType;
    state.figures = false;
    state.fonts = {};
}

void SetPrintLineRasterLibrary(CRasterLibrary* library) {
    PrintLines().raster = library;
}

void StartPrintLines(platform::PrinterDevice* device, const QRect& pageRect) {
    PrintLineState& state = PrintLines();
    // Fonts and measurements belong to one device's resolution, so none may survive from the job
    // before.
    state.fonts = {};
    state.metrics.clear();
    // Has to be set before the text font is made, because MakeKeyedFont() asks it for its
    // resolution.
    state.device = device;
    state.page = pageRect;
    state.fonts.text = MakeKeyedFont(kTextKeys);
    state.fonts.textIsTable = platform::IsVyTableFace(FaceOf(kTextKeys));
}

void SetPrintFigures(bool print) {
    PrintLines().figures = print;
}

void FreePrintLineFonts() {
    PrintLines().fonts = {};
    PrintLines().metrics.clear();
    // The device is not owned here; without it PrintText() draws nothing.
    PrintLines().device = nullptr;
}

QFont GetPrinterTextFont() {
    PrintLineState& state = PrintLines();
    if (state.draft == kDraftTrueType) return state.fonts.text.value_or(QFont());
    // Made on first use and kept for the job. Without a device the default printer resolution
    // stands in.
    if (!state.fonts.device) {
        const int dpi = state.device ? state.device->LogPixelsY() : platform::kPrinterDpi;
        state.fonts.device = Monospaced(MakePrinterFont(kDeviceFontFace, kDeviceFontPoints, false, dpi));
    }
    if (state.draft == kDraftHybrid && !state.fonts.table) {
        // A table face of the device font's height and character width.
        const QFontMetrics device(*state.fonts.device);
        // The table face has to match the width of a horizontal box line, so that the lines join
        // up with the device font's columns.
        const int width = device.horizontalAdvance(QChar(u'\u2500'));
        QFont table = platform::MakeFont(FaceOf(kTextKeys), device.height(), kMediumWeight);
        const double natural = QFontMetricsF(table).horizontalAdvance(QChar(u'0'));
        // With a natural width of 8 the limit is 4: a target of 11 is reached by 3 units of
        // spacing, a target of 13 is not. The whole job then goes over to the printer font until
        // InitPrintLines() runs again.
        if (natural <= 0 || std::abs(width - natural) > natural * kMaxTableSpacingShare)
            state.draft = kDraftPrinterFont;
        else
            state.fonts.table = WholeAdvance(table, width);
    }
    return *state.fonts.device;
}

void CPrintLine::SetFromRecord(QByteArrayView record) {
    text_ = ParseLineRecord(record).text;
}

QFont CPrintLine::GetFont() const {
    return GetPrinterTextFont();
}

int CPrintLine::GetHeight(int /*y*/) {
    return QFontMetrics(GetFont()).height();
}

bool CPrintLine::FitsOnPage(int y) {
    // Touching the page's bottom still fits. The height is asked for at this y because a figure's
    // height depends on where it starts.
    return y + GetHeight(y) <= PrintLines().page.bottom();
}

int CPrintLine::Print(int y) {
    PrintText(y);
    return y + GetHeight(y);
}

void CPrintLine::PrintText(int y) {
    PrintLineState& state = PrintLines();
    if (!state.device) return;
    QPainter& painter = state.device->Painter();
    painter.setPen(Qt::black);
    // Comes before the draft mode is read: for lines in the text font this call may give up hybrid
    // mode, and DrawBytes() must then not leave the table characters out.
    const QFont lineFont = GetFont();
    // The table mapping applies only to lines really set in the text font; a heading in another
    // face goes through code page 437 even when the text face is a table face.
    const bool tableFace =
        state.draft == kDraftTrueType && lineFont == state.fonts.text && state.fonts.textIsTable;
    const int x = state.page.left() + GetIndent();
    painter.setFont(lineFont);
    int passX = x;
    for (const ArticleTextPiece& piece : DecodeArticleText(text_))
        passX = DrawBytes(painter, passX, y, piece.characters, lineFont, tableFace, 0);
    // Lines without table characters are complete after the first pass.
    if (state.draft != kDraftHybrid || !state.fonts.table || !NeedsSecondPass(text_)) return;
    // The table characters in the matched table face, on the same columns.
    painter.setFont(*state.fonts.table);
    // Starts again at the line's left edge, since the second pass steps over all the characters
    // too.
    passX = x;
    for (const ArticleTextPiece& piece : DecodeArticleText(text_))
        passX = DrawBytes(painter, passX, y, piece.characters, *state.fonts.table, true, 1);
}

QFont CPrintHeadingLine::GetFont() const {
    PrintLineState& state = PrintLines();
    if (!state.fonts.heading) state.fonts.heading = MakeKeyedFont(kHeadingKeys);
    return *state.fonts.heading;
}

int CPrintHeadingLine::GetHeight(int) {
    // Half a text height more than the text itself, which Print() puts above it: a height of 40
    // gives 60, with the text 20 lower.
    return int(QFontMetrics(GetFont()).height() * kHeadingHeightFactor);
}

int CPrintHeadingLine::Print(int y) {
    PrintText(y + int(MetricsOf(GetFont()).height * kHeadingDropFactor));
    return y + GetHeight(y);
}

QFont CPrintSubheadingLine::GetFont() const {
    PrintLineState& state = PrintLines();
    if (!state.fonts.subheading) state.fonts.subheading = MakeKeyedFont(kSubheadingKeys);
    return *state.fonts.subheading;
}

void CPrintLine12::SetFromRecord(QByteArrayView record) {
    text_ = ParseLineRecord(record).text;
}

// Returns null for a record that is too short, has another key or an unknown type, so callers have
// to check. The caller owns the line.
std::unique_ptr<CPrintLine> CreatePrintLine(QByteArrayView record) {
    if (record.size() < 2 || uint8_t(record[0]) != kLineRecordKey) return nullptr;
    std::unique_ptr<CPrintLine> line;
    // The type byte is signed: 255 reads as -1 and shares the plain line with 13.
    switch (int8_t(record[1])) {
        case -1:
        case 13:
            line = std::make_unique<CPrintLine>();
            break;
        case 0:
            line = std::make_unique<CPrintTextLine>();
            break;
        case 1:
            line = std::make_unique<CPrintHeadingLine>();
            break;
        case 2:
            line = std::make_unique<CPrintFigureLine>();
            break;
        case 3:
            line = std::make_unique<CPrintLine3>();
            break;
        case 5:
            line = std::make_unique<CPrintLine5>();
            break;
        case 6:
            line = std::make_unique<CPrintSubheadingLine>();
            break;
        case 7:
            line = std::make_unique<CPrintLinkLine>();
            break;
        case 10:
            line = std::make_unique<CPrintLine10>();
            break;
        case 12:
            line = std::make_unique<CPrintLine12>();
            break;
        default:
            return nullptr;
    }
    line->SetFromRecord(record);
    return line;
}
