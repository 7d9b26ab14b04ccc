// CArticleView: the text window of the article screen. It shows the lines of its CArticleDoc one per
// row in one text font, behind a column kept for annotation icons, with a vertical scroll bar that
// is always shown. Only the rows in view are laid out and drawn, and the document's line cache holds
// exactly those lines, so a long article scrolls as fast as a short one. The user scrolls by the
// scroll bar, the keys and the wheel, marks a block of lines with the mouse or Shift and the keys,
// and steps to the previous or next article of the title list.
//
// The main frame owns the view, the document and the article tool bar; the view keeps pointers to
// the other two and owns its article set. A line that cannot be read ends the drawing at that line;
// a failed step to another article sends the frame to the previous screen (or the home screen when
// the user refused the disc).
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "documents/article/abort_search.h"
#include "documents/article/article_search.h"
#include "documents/article/article_view_colours.h"
#include "documents/article/article_view_layout.h"
#include "documents/article/article_view_marking.h"
#include "documents/article/article_view_paint.h"
#include "documents/article/stored_position.h"

class ArticleToolBar;
class CArticleDoc;
class PrintJobFrame;
struct ArticlePrintRequest;
struct FigurePrintRequest;
struct PrintRangeEntry;
namespace platform {
struct PrinterMode;
}
class CArticleLocator;
class CArticleSet;
struct CArticleLine;

// Commands of the article screen.
enum ArticleCommand : unsigned {
    kCommandViewHeadings = 707,
    kCommandFigureList = 706,
    kCommandTableList = 711,
    kCommandHomeScreen = 715,
    kCommandPreviousScreen = 716,
    kCommandSearch = 32900,
    kCommandSearchNext = 9004,
    kCommandPreviousArticle = 9005,
    kCommandNextArticle = 9006,
};

class CArticleView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Help contexts of the article screen, opened from a title list or through a link.
    static constexpr uint32_t kHelpContext = 0x20067;
    static constexpr uint32_t kLinkedHelpContext = 0x18020;

    // Takes its colours from the run's marker scheme; draws nothing until the document first
    // updates its views.
    explicit CArticleView(CArticleDoc* document, QWidget* parent = nullptr);
    ~CArticleView() override;

    CArticleDoc* GetDocument() const { return document_; }
    void SetOpenedByLink(bool openedByLink) { openedByLink_ = openedByLink; }
    // Attaches the article tool bar (or none) and hands it the colours of its title.
    void SetToolBar(ArticleToolBar* toolBar);
    // Enables the tool bar's buttons as the article set allows; with false disables them all.
    void UpdateToolBar(bool enable);

    // Shows the article that the locator names: a new article set, the document's views updated,
    // the article placed at the locator's position. False when the set could not be made.
    bool OpenArticle(const CArticleLocator& locator, bool showHeadingList);
    // The article set's current title; empty without a set.
    QString GetCurrentTitle() const;
    CArticleSet* GetArticleSet() const { return articleSet_.get(); }

    // Notes. The whole note of one line: the Annotation Dialog run on its record, then the record
    // written, updated or deleted and the icon redrawn. A failed write or delete is reported and the
    // line keeps its icon.
    void WriteAnnotation(uint16_t line);
    bool CanAnnotate() const;
    // The line picker's mode: the next press on a line annotates it.
    void EnterAnnotateMode();
    void LeaveAnnotateMode();
    bool IsAnnotateMode() const { return annotateMode_; }

    // Fonts and rows from ZOV.INI [Article Text] (the document's views were updated).
    void OnUpdate();
    void RecalcLayout();
    void GoToLine(uint16_t line, bool centre);
    void GoToPosition(StoredPosition position, bool centre);
    StoredPosition GetTopLinePosition() const;
    bool IsLineShown(uint16_t line) const { return layout_.IsLineShown(line); }

    const ArticleViewLayout& layout() const { return layout_; }
    const ArticleMark& mark() const { return marking_.mark(); }
    const ArticleViewColours& colours() const { return colours_; }
    bool IsLaidOut() const { return textFont_.has_value(); }
    const ArticleTextFont* textFont() const { return textFont_ ? &*textFont_ : nullptr; }
    // The title font: the figure window's caption bar borrows it.
    const QFont& titleFont() const { return titleFont_; }
    int titleHeight() const { return titleHeight_; }
    bool IsAutoScrolling() const { return autoScroll_.isActive(); }
    // True when Get Equal finds a special record of that key byte (any answer but "not found").
    bool HasSpecialRecord(uint8_t key) const;

    // Search. While a search runs the view neither paints nor takes input, and both commands are
    // ignored; the search goes on in steps from the event loop and ends with its message.
    bool IsSearching() const { return searching_; }
    bool HasPhrases() const { return hasPhrases_; }
    const CSearchHit& SearchHit() const { return hit_; }
    bool IsHitShown() const { return hitShown_; }
    CArticleSearch* Search() const { return search_.get(); }
    CAbortSearch* AbortBox() const;

    // Printing (documents/print): the jobs of the print dialogs and the steps they share.
    void PrintArticle(const ArticlePrintRequest& request);
    void PrintArticleRange(const QString& port, const QString& driver, const QString& device,
                           const std::vector<PrintRangeEntry>& entries);
    void PrintFigure(const FigurePrintRequest& request);
    void OpenFigurePrintDialog(const QString& path, const QString& caption, const QString& number,
                               int16_t index, QWidget* parent);
    bool IsDimensionArticle() const;
    // Whether the lines shown, the marked block (an unset end counts as the first or the last line)
    // or the lines of a stored-position range (-1: the first or the last line) hold a figure or a
    // table line.
    bool ScreenHasFigure() const;
    bool MarkHasFigure() const;
    bool RangeHasFigure(StoredPosition start, StoredPosition end) const;
    bool ScreenHasTable() const;
    bool MarkHasTable() const;
    bool RangeHasTable(StoredPosition start, StoredPosition end) const;
    // Asks for the other paper when the loaded one is not the one wanted; false when cancelled.
    bool EnsurePaperLoaded(bool legal, platform::PrinterMode* mode);
    struct FigureToPrint {
        QString path, caption, number;
        int16_t index = -1;
        QPointer<QWidget> source;  // the figure view that asked; its visible part is a "screen only" print
    };
    // Figures: the figure of a figure line (its stored position, or its line) in the figure window.
    // 1 shown, 2 the user refused the figure's disc, 0 failed (reported). The figure window stays the
    // view's until it closes or the view goes, which closes it.
    int OpenFigureAt(StoredPosition position);
    int OpenFigureAtLine(uint16_t line);

public slots:
    void OnPreviousArticle();
    void OnNextArticle();
    void OnSearch();
    void OnSearchAgain();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    enum class ScrollStep { kLineUp, kLineDown, kPageUp, kPageDown };
    void Scroll(ScrollStep step);
    void OnScrollAction(int action);
    void OnScrollValue(int value);
    // After the top line moved by lines rows: the cache follows, the pixels move when that is less
    // than a window, else everything is drawn again.
    void TopLineMoved(int lines);
    void SyncScrollBar();
    void Apply(const MarkingResult& result);
    void RepaintLines(uint16_t from, uint16_t to);
    void ShowArticlePath(const QString& caption);
    void OpenAdjacent(bool next);
    void DrawLine(QPainter& painter, CArticleLine& line, int y, int width);
    bool PressOnLinePart(uint16_t lineNumber, int x);
    // Print steps.
    void SetupPrintPage(QRect* pageRect, PrintJobFrame& job);
    int PrintPageHeader(PrintJobFrame& job, const QString& subtitle, const QString& extra);
    int PrintLineRange(PrintJobFrame& job, const QString& title, int y, uint16_t range, uint16_t content,
                       StoredPosition start, StoredPosition end);
    void PrintFigurePage(PrintJobFrame& job, const QString& path, const QString& subtitle,
                         const QString& extra, bool screenOnly);
    void PrintRangeContent(PrintJobFrame& job, uint16_t range, uint16_t content, StoredPosition start,
                           StoredPosition end, bool tablesOnPages);
    // An article job on a printer (the default one when device is empty) with legal or letter paper
    // loaded: the job, its raster library, the page and the print lines are set up around print, which
    // is also told whether tables go on pages of their own.
    void RunArticlePrintJob(const QString& device, const QString& driver, const QString& port, bool legal,
                            const std::function<void(PrintJobFrame&, bool)>& print);
    void EndPrintJob();
    void DrawAnnotationIcon(QPainter& painter, const CArticleLine& line, int y);
    void UpdateHoverCursor(const QPoint& at);
    // A press on the clickable part of a figure or figure reference line opens its figure; true then.
    bool OpenFigureLinkAt(QPoint at, uint16_t line);
    void CloseFigureWindow();
    // After the search has shown another article: the figure window stays only while the article
    // shown is the one its figure belongs to.
    void KeepFigureWindowOnlyAtItsArticle();

    // The search command (mode 0 new, 1 again) and its loop, one bounded step per timer event.
    void RunSearchCommand(int mode);
    void StartSearchLoop();
    void SearchStep();
    void ShowSearchHit();
    // kSkipped: the next article does not hold the phrase and stays closed; the next step goes on.
    enum class NextArticle { kOpened, kSkipped, kNone, kFailed };
    NextArticle SearchNextArticle(bool* aborted);
    void EndSearchWithoutHit(bool aborted);
    void FinishSearchCommand(bool aborted);
    void RestoreAfterSearch();
    void OnAbortTimer();
    void DestroyAbortBox();
    bool SearchAborted() const;
    void NewSearchObject();
    void LeaveOnFailedOpen();

    CArticleDoc* document_;
    QPointer<ArticleToolBar> toolBar_;
    std::unique_ptr<CArticleSet> articleSet_;
    ArticleViewColours colours_;
    ArticleViewLayout layout_;
    ArticleMarking marking_;
    std::optional<ArticleTextFont> textFont_;
    QFont titleFont_;
    int titleHeight_ = 0;
    QBasicTimer autoScroll_;
    QString currentTitle_;
    int wheelRemainder_ = 0;
    bool openedByLink_ = false;
    bool reuseWorkingCopy_ = false;
    bool annotateMode_ = false;
    bool annotatePending_ = false;
    bool articleSwitching_ = false;
    uint16_t printPage_ = 1;
    FigureToPrint figureToPrint_;
    QPointer<QWidget> figureFrame_;

    QStringList phrases_;
    bool hasPhrases_ = false;
    std::unique_ptr<CArticleSearch> search_;
    CSearchHit hit_;
    bool hitShown_ = false;
    bool searching_ = false;
    bool continued_ = false;
    bool searchSwitched_ = false;  // the search across articles has opened another article
    bool articleSkipped_ = false;  // the last step passed over an article without opening it
    int abortWaitSeconds_ = 5;
    QPointer<CAbortSearch> abortBox_;  // the view's; deleted by RecalcLayout
    QBasicTimer abortTimer_;
    QBasicTimer searchStepTimer_;
};
