// The steps that the article view's print jobs share: the page set-up, the page header, the line
// range and the figure page.
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <array>
#include <optional>

#include "data/current_vehicle.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_records.h"
#include "documents/article/article_view.h"
#include "documents/article/inline_codes.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_graphic.h"
#include "documents/figure/figure_template.h"
#include "documents/figure/figure_view_raster.h"
#include "documents/figure/raster_library.h"
#include "documents/print/article_print_request.h"
#include "documents/print/print_line_state.h"
#include "documents/print/print_lines.h"
#include "documents/print/print_page.h"
#include "documents/print/printer_helpers.h"
#include "documents/print/printing_dlg.h"
#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"

namespace {

constexpr int kBorderTextLimit = 80;
constexpr int kFaceLimit = 31;
constexpr int kDefaultPostSpacing = 50;
constexpr int kMediumWeight = 500;
constexpr unsigned kNoticeString = 59143;
constexpr unsigned kMakerNoticeString = 59144;

// One row per header font, with its profile keys and defaults: row 0 is the title, 1 the vehicle
// and customer lines, 2 the notice and date. HeaderFont and the job's header array use the same
// index.
struct HeaderKeys {
    const char* face;
    const char* points;
    const char* bold;
    const char* defaultFace;
    int defaultPoints;
    int defaultBold;
};
constexpr HeaderKeys kHeaderKeys[] = {{"FontName1", "PointSize1", "FontBold1", "Arial", 12, 1},
                                      {"FontName2", "PointSize2", "FontBold2", "Arial", 12, 0},
                                      {"FontName3", "PointSize3", "FontBold3", "Arial", 10, 0}};
constexpr int kHeaderFontCount = 3;

// The header fonts and page of the running job.
struct ArticleJobState {
    QRect page;
    std::array<std::optional<QFont>, kHeaderFontCount> header;
    std::optional<QFont> fittedTitle;
    int dpiY = platform::kPrinterDpi;
};

// One state for the whole program, so jobs must not overlap. SetupPrintPage fills it and
// EndPrintJob empties it.
ArticleJobState& Job() {
    static ArticleJobState state;
    return state;
}

QString HeaderSection() {
    return QStringLiteral("Printer Header");
}

// A pointsOverride of 0 or more replaces the configured size and keeps face and weight. The font
// is made for Job().dpiY, which must be set first.
QFont HeaderFont(int index, int pointsOverride = -1) {
    const HeaderKeys& keys = kHeaderKeys[index];
    const QString face =
        platform::GetProfileString(GetZovIniPath(), HeaderSection(), QString::fromLatin1(keys.face),
                                   QString::fromLatin1(keys.defaultFace))
            .left(kFaceLimit);
    const int points = pointsOverride >= 0
                           ? pointsOverride
                           : platform::GetProfileInt(GetZovIniPath(), HeaderSection(),
                                                     QString::fromLatin1(keys.points), keys.defaultPoints);
    const int bold = platform::GetProfileInt(GetZovIniPath(), HeaderSection(), QString::fromLatin1(keys.bold),
                                             keys.defaultBold);
    return MakeHeaderFont(face, points, bold != 0, kMediumWeight, Job().dpiY);
}

// A missing key gives 0.5 inch, but text that is no number gives 0: "0.75" reads as 0.75, while
// "0,75" with a comma leaves no border.
double BorderInches(const char* key) {
    const QString text = platform::GetProfileString(GetSharedIniName(), QStringLiteral("Printer"),
                                                    QString::fromLatin1(key), QStringLiteral("0.5"))
                             .left(kBorderTextLimit);
    bool ok = false;
    const double inches = text.trimmed().toDouble(&ok);
    return ok ? inches : 0.0;
}

// A line's text as it reads: inline codes removed, in the article's code page.
QString StripArticleControlCodes(QByteArrayView text) {
    return platform::FromCp437(ShownArticleText(text));
}

QString Squeezed(QString text) {
    return text.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
}

}  // namespace

void CArticleView::SetupPrintPage(QRect* pageRect, PrintJobFrame& job) {
    printPage_ = 1;
    ArticleJobState& state = Job();
    // The reset comes first, then the resolution, because HeaderFont reads the state's dpiY;
    // resetting later would bring back the default resolution.
    state = {};
    state.dpiY = job.Device().LogPixelsY();
    const PageBorders borders{BorderInches("LeftBorder"), BorderInches("TopBorder"),
                              BorderInches("RightBorder"), BorderInches("BottomBorder")};
    *pageRect = BorderedPageRect(job.Device(), borders);
    for (int i = 0; i < kHeaderFontCount; ++i)
        state.header[i] = HeaderFont(i);
    state.page = *pageRect;
}

// Starts a page, draws the centred header lines downwards, each from the y that the last one
// returned, and gives the y where the body may begin. The page stays open; whoever prints the body
// ends it. Needs SetupPrintPage to have run, and counts printPage_ up by one.
int CArticleView::PrintPageHeader(PrintJobFrame& job, const QString& subtitle, const QString& extra) {
    ArticleJobState& state = Job();
    platform::PrinterDevice& device = job.Device();
    device.StartPage();
    QPainter& painter = device.Painter();
    painter.setPen(Qt::black);
    const QRect& page = state.page;
    int y = page.top();

    QString title = Squeezed(GetCurrentTitle());
    if (!subtitle.isEmpty()) title += u'\n' + subtitle;
    if (!extra.isEmpty()) title += u'\n' + extra;
    if (printPage_ > 1) title += QStringLiteral(" (p. %1)").arg(printPage_);
    QFont titleFont = state.header[0].value_or(QFont());
    const auto widest = [&](const QFont& font) {
        int width = 0;
        for (const QString& part : title.split(u'\n'))
            width = std::max(width, QFontMetrics(font).horizontalAdvance(part));
        return width;
    };
    if (widest(titleFont) > page.width() && printPage_ == 1) {
        if (!state.fittedTitle) {
            const int points = platform::GetProfileInt(
                GetZovIniPath(), HeaderSection(), QStringLiteral("PointSize1"), kHeaderKeys[0].defaultPoints);
            // Steps down one point at a time until the widest title line fits: from 12 points it
            // tries 11, 10 and so on to 1. If none fits, the configured size stays. A size once
            // found is kept for the job's further copies.
            for (int trial = points - 1; trial > 0; --trial) {
                const QFont candidate = HeaderFont(0, trial);
                if (widest(candidate) <= page.width()) {
                    state.fittedTitle = candidate;
                    break;
                }
            }
        }
        if (state.fittedTitle) titleFont = *state.fittedTitle;
    }
    y = DrawCentredText(painter, titleFont, page.left(), page.right(), y, title);

    const QFont vehicleFont = state.header[1].value_or(QFont());
    const QString vehicle =
        HeaderVehicleLine(g_currentVehicle.yearName, g_currentVehicle.makeName, g_currentVehicle.modelName);
    if (!vehicle.isEmpty()) y = DrawCentredText(painter, vehicleFont, page.left(), page.right(), y, vehicle);
    y = DrawCustomerLines(painter, vehicleFont, page.left(), page.right(), y, QStringLiteral("For "),
                          ReadCustomerInfo());

    const QFont noticeFont = state.header[2].value_or(QFont());
    const QString notice = LoadResString(document_->MakerNotice() ? kMakerNoticeString : kNoticeString);
    if (!notice.isEmpty()) y = DrawCentredText(painter, noticeFont, page.left(), page.right(), y, notice);
    y = DrawCentredText(painter, noticeFont, page.left(), page.right(), y,
                        PrintDateText(QDateTime::currentDateTime()));

    job.ShowPage(printPage_);
    ++printPage_;
    int spacing = platform::GetProfileInt(GetZovIniPath(), HeaderSection(), QStringLiteral("PostSpacing"),
                                          kDefaultPostSpacing);
    // PostSpacing divides the page height, so a larger value gives a smaller gap: at 50, a page of
    // 3000 pixels leaves 60. Values below 1 fall back to the default, which also prevents a
    // division by zero.
    if (spacing < 1) spacing = kDefaultPostSpacing;
    return y + page.height() / spacing;
}

// Prints from the start line until the end line, a closing line or a cancel, breaking pages as
// needed. A y at or above the page top means that no page is open yet; the y returned lets the
// caller go on below on the same page, which is left open.
int CArticleView::PrintLineRange(PrintJobFrame& job, const QString& title, int y, uint16_t range,
                                 uint16_t content, StoredPosition start, StoredPosition end) {
    CArticleDoc& doc = *document_;
    const uint16_t last = doc.LineCount();
    uint16_t n = doc.LineFromPosition(start);
    const uint16_t endLine = end == kWholeArticlePosition ? last : doc.LineFromPosition(end);
    QByteArray record;
    // Lines count from 1, and the type is the record's second byte, so a shorter record cannot be
    // classified.
    if (n < 1 || n > last || !doc.ReadLineRecord(n, &record) || record.size() < 2) return y;
    const uint8_t firstType = uint8_t(record[1]);
    QString subtitle = title;
    if (range == kRangeHeading || (content == kContentTablesOnly && title.isEmpty()))
        subtitle = StripArticleControlCodes(ParseLineRecord(record).text).trimmed();
    const int top = Job().page.top();
    while (job.GoOn()) {
        if (std::unique_ptr<CPrintLine> line = CreatePrintLine(record)) {
            const bool fits = line->FitsOnPage(y);
            // A line in error prints nothing and opens no page, yet AfterPrint still runs for it.
            if (line->Error() == 0) {
                // A line that does not fit closes the page and sets y to 0, which the next test
                // turns into a new page with a header. With no page open yet, that same test
                // starts the first one.
                if (!fits) {
                    job.Device().EndPage();
                    y = 0;
                }
                if (y <= top) y = PrintPageHeader(job, subtitle, QString());
                y = line->Print(y);
            }
            line->AfterPrint();
        }
        // The article's last line ends every range.
        if (n >= last || n >= endLine) break;
        ++n;
        if (!doc.ReadLineRecord(n, &record) || record.size() < 2) break;
        // Tested before the record is printed, so the closing line itself stays out. The first
        // line is not tested, or it would end its own range: after a heading of type 4, other
        // types print until the next 4 or 1.
        const uint8_t type = uint8_t(record[1]);
        // A table runs to its end line; the next heading or a line of the first line's type ends
        // only a heading's text.
        if (content == kContentTablesOnly) {
            if (type == 10) break;
        } else if (range == kRangeHeading && (type == 1 || type == firstType)) {
            break;
        }
    }
    return y;
}

// Prints one figure on a page of its own and ends that page. The job state and a JobRaster must
// exist. The image stays with the provider until ImageDelete, so a new way out after the
// extraction has to call it too.
void CArticleView::PrintFigurePage(PrintJobFrame& job, const QString& path, const QString& subtitle,
                                   const QString& extra, bool screenOnly) {
    const int kind = GetFigureKind(path);
    if (kind == kFigureVector) {
        platform::MessageBox(this, QStringLiteral("Vector graphics printing not yet implemented"), QString(),
                             platform::MB_OK);
        return;
    }
    CRasterLibrary* library = PrintLines().raster;
    if (kind == kFigureNoKind || !library) return;
    platform::RasterHandle image = 0;
    FigureSize size;
    const int result = ExtractFigureGraphic(*library, path, &image, &size);
    // Success needs all three: the result code, a handle and a valid image. A failed extraction
    // reports its own code; a bad image after a good code reports kFigureCorrupted. No page has
    // been started yet, so a failed figure leaves none.
    if (result != kFigureExtracted || !image || !library->ImageIsValid(image)) {
        ReportError(uint32_t(result != kFigureExtracted ? result : int(kFigureCorrupted)),
                    kSourceImageLibrary, QStringLiteral("Unable to render the figure"), ZOV_HERE);
        if (image) library->ImageDelete(image);
        return;
    }
    QRect area = Job().page;
    area.setTop(PrintPageHeader(job, subtitle, extra));
    library->DisplayAspectRatioSet(image, 1);
    library->DisplayStretchSet(image, 0);
    // Screen only: the part of the figure that the figure window shows.
    CFigureFrame* frame = GetFigureFrame();
    if (CFigureView_Raster* shown = frame ? frame->RasterView() : nullptr;
        screenOnly && shown && shown->HasImage()) {
        const QRect visible = shown->GetVisibleImageRect();
        // From here ImageRectGet gives this part's size, so the visible part alone is scaled to
        // the page.
        library->ImageRectSet(image, &visible);
    }
    QRect part;
    library->ImageRectGet(image, &part);
    const int w = part.width(), h = part.height();
    // Keeps zero sizes out of the divisions and skips the drawing when the header leaves no
    // height; the page with its header still comes out.
    if (w > 0 && h > 0 && area.width() > 0 && area.height() > 0) {
        // The smaller ratio fits both ways: a part of 400 x 800 in an area of 2000 x 1200 gives 5
        // and 1.5, so it prints as 600 x 1200, moved right by (2000 - 600) / 2 = 700.
        const double s = std::min(double(area.width()) / w, double(area.height()) / h);
        const int left = area.left() + int((area.width() - w * s) / 2);
        const QRect device(left, area.top(), int(w * s), int(h * s));
        library->DeviceRectSet(image, &device);
        library->DisplayDesktopPatternSet(image, 0, nullptr, nullptr, 0);
        library->PrintImage(image, job.Device().Painter(), 0);
    }
    job.Device().EndPage();
    library->ImageDelete(image);
}

// Drops the page, fonts and fitted title so that the next job starts empty, and unlocks the
// windows; UnlockOnExit then finds nothing left to do.
void CArticleView::EndPrintJob() {
    Job() = {};
    SetPrintInProgress(false);
}
