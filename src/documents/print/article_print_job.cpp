// The article view's three print jobs: an article range in copies, a list of ranges in one document
// (the dimension dialog's), and the figure of the figure window.
#include <functional>
#include <memory>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_records.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/article_view.h"
#include "documents/article/hyperlink_resolve.h"
#include "documents/article/inline_codes.h"
#include "documents/figure/figure_graphic.h"
#include "documents/figure/raster_library.h"
#include "documents/print/article_print_request.h"
#include "documents/print/load_paper.h"
#include "documents/print/print_lines.h"
#include "documents/print/printer_helpers.h"
#include "documents/print/printing_dlg.h"
#include "documents/print/screen_print_dlg.h"
#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"
#include "shared/watch_log.h"

namespace {

// Whatever way a job ends, the program's windows are unlocked.
struct UnlockOnExit {
    // Covers the early returns, such as refused paper or a printer that does not open, where
    // EndPrintJob is not reached. The jobs declare it first so that it is destroyed last, after
    // the print frame; when EndPrintJob has already cleared the flag it does nothing.
    ~UnlockOnExit() {
        if (IsPrintInProgress()) SetPrintInProgress(false);
    }
};

struct PrinterNames {
    QString device, driver, port;
};

// An empty device stands for the default printer; the three names are then asked for together, so
// that driver and port belong to that device.
PrinterNames NamesOf(const QString& device, const QString& driver, const QString& port) {
    PrinterNames names{device, driver, port};
    if (device.isEmpty()) GetDefaultPrinterParts(&names.device, &names.driver, &names.port);
    return names;
}

void LogPrint(const CArticleDoc& doc, const QString& title) {
    CWatchRecord record;
    record.year = g_currentVehicle.yearName;
    record.make = g_currentVehicle.makeName;
    record.model = g_currentVehicle.modelName;
    record.section = g_navigationState.sectionTitle;
    record.fileName = doc.ArticleName();
    record.title = title;
    WriteWatchRecord(kWatchArticlePrinted, record);
}

// What a figure page of a figures-only print shows: the figure's path, and its caption and number
// under the title. A figure line without link codes has its whole text as the caption.
struct FigurePageText {
    QString path, caption, number;
};

// Tries the line's link first (0 means resolved) and otherwise falls back to the shown text, where
// number stays empty and the path comes from a print line built only to ask its file name. False
// means that the record could not be read, and the caller then prints no page for it.
bool ReadFigurePageText(CArticleDoc& doc, uint16_t line, FigurePageText* page) {
    ResolvedLink link;
    if (doc.ArticleFile() && ResolveHyperlink(*doc.ArticleFile(), doc.PositionFromLine(line), QChar(),
                                              CurrentFigureRoot(), &link) == 0) {
        page->path = link.targetName;
        page->caption = platform::FromCp437(link.linkText).trimmed();
        page->number = platform::FromCp437(link.title).trimmed();
        return true;
    }
    QByteArray record;
    if (!doc.ReadLineRecord(line, &record)) return false;
    page->caption = platform::FromCp437(ShownArticleText(ParseLineRecord(record).text)).trimmed();
    std::unique_ptr<CPrintLine> figure = CreatePrintLine(record);
    page->path = figure ? figure->GetFileName() : QString();
    return true;
}

bool PageTablesOnly() {
    return platform::GetProfileInt(GetSharedIniName(), QStringLiteral("Printer"),
                                   QStringLiteral("PageTablesOnly"), 0) != 0;
}

// The raster library that a job's figures print through, loaded for the job.
struct JobRaster {
    CRasterLibrary library;
    JobRaster() {
        library.Load(QString());
        SetPrintLineRasterLibrary(&library);
    }
    // The destructor body runs before the member library is destroyed, so the print lines' pointer
    // is cleared while it is still valid.
    ~JobRaster() { SetPrintLineRasterLibrary(nullptr); }
};

}  // namespace

bool CArticleView::IsDimensionArticle() const {
    return document_ && document_->IsDimensionArticle();
}

// Prompts only when the loaded paper differs from the wanted one; on false the callers open no
// printer. The size put into the mode is read back from the loaded state rather than taken from
// legal. It has to run before PrintJobFrame is made, which takes the mode.
bool CArticleView::EnsurePaperLoaded(bool legal, platform::PrinterMode* mode) {
    if (legal != GetLoadedPaperIsLegal() && !PromptLoadPaper(legal)) return false;
    if (mode) mode->paperSize = GetLoadedPaperIsLegal() ? platform::kPaperLegal : platform::kPaperLetter;
    return true;
}

// Turns the range into an inclusive span of 1-based lines, then prints the content within it. The
// caller starts and ends the document; a text page is left open for the caller's EndPage, while
// figure pages close themselves.
void CArticleView::PrintRangeContent(PrintJobFrame& job, uint16_t range, uint16_t content,
                                     StoredPosition start, StoredPosition end, bool tablesOnPages) {
    CArticleDoc& doc = *document_;
    const uint16_t last = doc.LineCount();
    uint16_t first = 1, final = last;
    QString title;
    switch (range) {
        case kRangeMarkedBlock:
            first = mark().first() ? mark().first() : 1;
            final = mark().last() ? mark().last() : last;
            title = QStringLiteral("Selected Block");
            break;
        case kRangeScreen:
            first = std::max<uint16_t>(1, layout().topLine());
            final = uint16_t(std::min<int>(last, first + layout().visibleLines() - 1));
            title = QStringLiteral("Screen Printout");
            break;
        case kRangeHeading:
            first = start == kWholeArticlePosition ? 1 : doc.LineFromPosition(start);
            final = end == kWholeArticlePosition ? last : doc.LineFromPosition(end);
            title = QStringLiteral("Selected Heading");
            break;
        default:
            title = QStringLiteral("Article Text");
            break;
    }
    if (first < 1 || last < 1 || first > final) return;
    const StoredPosition from = doc.PositionFromLine(first), to = doc.PositionFromLine(final);
    switch (content) {
        case kContentFiguresOnly:
            for (const uint16_t line : doc.FigureLines()) {
                if (line < first || line > final || !job.GoOn()) continue;
                FigurePageText page;
                if (ReadFigurePageText(doc, line, &page))
                    PrintFigurePage(job, page.path, page.caption, page.number, false);
            }
            break;
        case kContentTablesOnly: {
            SetPrintFigures(false);
            int y = 0;
            // Tables that share pages need one common title. With a page for each, the empty title
            // makes PrintLineRange use the table's first line instead.
            if (!tablesOnPages) title += QStringLiteral(" - Tables Only");
            for (const uint16_t line : doc.TableLines()) {
                if (line < first || line > final || !job.GoOn()) continue;
                // y carries over, so the next table goes on below the last one without a new
                // header. A table counts when its first line is in the span, and it is cut at the
                // span's last line if it runs further.
                y = PrintLineRange(job, tablesOnPages ? QString() : title, y, range, content,
                                   doc.PositionFromLine(line), to);
                if (tablesOnPages) {
                    job.Device().EndPage();
                    // 0 tells PrintLineRange that no page is open, so the next table starts one
                    // with its own header.
                    y = 0;
                }
            }
            break;
        }
        default:
            SetPrintFigures(content == kContentTextWithFigures);
            PrintLineRange(job, title, 0, range, content, from, to);
            break;
    }
}

// The steps shared by both article jobs; print must start and end the documents itself. The order
// matters: the paper is settled before the printer opens, and the page is set up before the print
// lines get its rectangle. The mode asks for one copy, since PrintArticle loops over the copies.
void CArticleView::RunArticlePrintJob(const QString& device, const QString& driver, const QString& port,
                                      bool legal, const std::function<void(PrintJobFrame&, bool)>& print) {
    const bool tablesOnPages = PageTablesOnly();
    const PrinterNames names = NamesOf(device, driver, port);
    std::unique_ptr<platform::PrinterMode> mode = BuildPrinterDevMode(names.device, names.port, 1);
    if (!EnsurePaperLoaded(legal, mode.get())) return;
    PrintJobFrame job(names.device, names.driver, names.port, mode.get());
    if (!job.IsOpen()) return;
    JobRaster raster;
    QRect page;
    SetupPrintPage(&page, job);
    InitPrintLines();
    StartPrintLines(&job.Device(), page);
    print(job, tablesOnPages);
    EndPrintJob();
    FreePrintLineFonts();
}

// Each copy is a document of its own: 3 copies give three StartDoc and EndDoc pairs, each numbered
// from page 1. A missing mode or a count of 0 gives one copy.
void CArticleView::PrintArticle(const ArticlePrintRequest& request) {
    UnlockOnExit unlock;
    const int copies = request.mode && request.mode->copies > 0 ? request.mode->copies : 1;
    LogPrint(*document_, QString());
    RunArticlePrintJob(request.device, request.driver, request.port, GetPaperSizeIsLegal(),
                       [&](PrintJobFrame& job, bool tablesOnPages) {
                           for (int copy = 1; copy <= copies && !job.Cancelled(); ++copy) {
                               printPage_ = 1;
                               if (!job.Device().StartDoc(QStringLiteral("Article Print"))) break;
                               PrintRangeContent(job, request.range, request.content, request.start,
                                                 request.end, tablesOnPages);
                               job.Device().EndPage();
                               job.Device().EndDoc();
                           }
                       });
}

// The names come as port, driver, device, the reverse of RunArticlePrintJob; as they are all
// QString, a swapped call would still compile.
void CArticleView::PrintArticleRange(const QString& port, const QString& driver, const QString& device,
                                     const std::vector<PrintRangeEntry>& entries) {
    UnlockOnExit unlock;
    if (toolBar_) toolBar_->update();
    LogPrint(*document_, GetCurrentTitle());
    // The first entry alone can ask for legal paper, and it does so for the whole job; otherwise
    // the general paper setting decides, whatever later entries say.
    const bool legal = !entries.empty() && entries.front().legal ? true : GetPaperSizeIsLegal();
    RunArticlePrintJob(device, driver, port, legal, [&](PrintJobFrame& job, bool tablesOnPages) {
        // Set once, so page numbers run on through the entries, though each entry begins on a
        // fresh page.
        printPage_ = 1;
        if (!job.Device().StartDoc(QStringLiteral("Article Print"))) return;
        for (const PrintRangeEntry& entry : entries) {
            if (!job.GoOn()) break;
            if (job.Box()) job.Box()->update();
            PrintRangeContent(job, entry.range, entry.content, entry.start, entry.end, tablesOnPages);
            job.Device().EndPage();
        }
        job.Device().EndDoc();
    });
}

void CArticleView::PrintFigure(const FigurePrintRequest& request) {
    UnlockOnExit unlock;
    const PrinterNames names = NamesOf(request.device, request.driver, request.port);
    std::unique_ptr<platform::PrinterMode> own;
    // A copy, because EnsurePaperLoaded writes the paper size into the mode and the caller's must
    // stay as it is.
    platform::PrinterMode requested = request.mode ? *request.mode : platform::PrinterMode{};
    platform::PrinterMode* mode = &requested;
    bool legal = GetPaperSizeIsLegal();
    // For a figure index below 2 in a dimension article, a new one-copy mode on legal paper
    // replaces the requested one; a screen-only print keeps the request's.
    if (!request.screenOnly && figureToPrint_.index < 2 && IsDimensionArticle()) {
        own = BuildPrinterDevMode(names.device, names.port, 1);
        mode = own.get();
        legal = true;
    }
    if (!EnsurePaperLoaded(legal, mode)) return;
    PrintJobFrame job(names.device, names.driver, names.port, mode);
    if (!job.IsOpen()) return;
    JobRaster raster;
    QRect page;
    if (job.Device().StartDoc(QStringLiteral("Figure Print"))) {
        SetupPrintPage(&page, job);
        PrintFigurePage(job, figureToPrint_.path, figureToPrint_.caption, figureToPrint_.number,
                        request.screenOnly);
        job.Device().EndDoc();
    }
    EndPrintJob();
}

void CArticleView::OpenFigurePrintDialog(const QString& path, const QString& caption, const QString& number,
                                         int16_t index, QWidget* parent) {
    // PrintFigure reads the figure from here, not from its request, so it must be set before the
    // dialog can start a print.
    figureToPrint_ = {path, caption, number, index, parent};
    ShellLink* shell = Shell();
    if (!shell) return;
    shell->ReplaceFloatingDialog(new CScreenPrintDlg(this, parent ? parent : shell->FrameWindow()));
}
