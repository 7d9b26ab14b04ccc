// The article view's search: the Search and Search Next commands, and the search loop, which runs
// in bounded steps from the event loop so that the program stays responsive and the "Searching..."
// box can stop it. A search across articles steps the article set through the title list and
// reopens the document on each article in turn.
#include "documents/article/abort_search.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_search_dlg.h"
#include "documents/article/article_set.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/article_view.h"
#include "documents/article/search_phrases.h"
#include "platform/code_page.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

namespace {

constexpr uint32_t kNotFound = 40;
constexpr uint32_t kNoMoreOccurrences = 41;
constexpr uint32_t kSearchAborted = 42;
constexpr int kMillisecondsPerSecond = 1000;
// Lines read in one step of the loop: enough to keep the step's overhead small, few enough that
// the event loop comes round often.
constexpr int kLinesPerStep = 400;

void EnableFrameToolbar(int mode) {
    if (ShellLink* shell = Shell()) shell->EnableToolbar(mode);
}

}  // namespace

CAbortSearch* CArticleView::AbortBox() const {
    return abortBox_;
}

void CArticleView::OnSearch() {
    RunSearchCommand(0);
}

void CArticleView::OnSearchAgain() {
    RunSearchCommand(1);
}

void CArticleView::RunSearchCommand(int mode) {
    if (searching_ || !document_) return;
    if (mode == 1 && search_) {
        continued_ = true;
        StartSearchLoop();
        return;
    }
    EnableFrameToolbar(0);
    if (mode == 0 && toolBar_) toolBar_->EnableAll(false);
    if (articleSet_) articleSet_->CommitCursor(int16_t(layout_.topLine()));
    continued_ = false;
    if (LoadSearchPhrases(&phrases_)) hasPhrases_ = true;

    if (mode == 0) {
        CArticleSearchDlg dialog(this, &phrases_, articleSet_.get());
        if (dialog.exec() != QDialog::Accepted) return RestoreAfterSearch();
        SaveSearchPhrases(phrases_);
        if (!phrases_.isEmpty()) hasPhrases_ = true;
    }
    search_.reset();
    if (phrases_.isEmpty()) return RestoreAfterSearch();
    NewSearchObject();
    StartSearchLoop();
}

void CArticleView::NewSearchObject() {
    // Article text is in the table font's code page; a character it lacks matches nothing.
    search_ = std::make_unique<CArticleSearch>(platform::ToCp437(phrases_.value(0), '\0'), document_);
    if (abortBox_) search_->SetAbortBox(abortBox_);
}

void CArticleView::StartSearchLoop() {
    searching_ = true;
    searchSwitched_ = false;
    articleSkipped_ = false;
    viewport()->setCursor(Qt::WaitCursor);
    abortTimer_.start(std::max(0, abortWaitSeconds_) * kMillisecondsPerSecond, this);
    if (toolBar_) toolBar_->EnableAll(false);
    searchStepTimer_.start(0, this);
}

bool CArticleView::SearchAborted() const {
    return (abortBox_ && abortBox_->IsAborted()) || (search_ && search_->IsAborted());
}

void CArticleView::OnAbortTimer() {
    abortTimer_.stop();
    if (!searching_) return;
    if (!abortBox_) abortBox_ = new CAbortSearch(this);
    if (search_) search_->SetAbortBox(abortBox_);
}

void CArticleView::DestroyAbortBox() {
    if (!abortBox_) return;
    delete abortBox_.data();
    abortBox_ = nullptr;
    if (search_) search_->SetAbortBox(nullptr);
}

void CArticleView::SearchStep() {
    if (!search_) {
        searchStepTimer_.stop();
        searching_ = false;
        return FinishSearchCommand(false);
    }
    // After an article passed over, the search object still stands at the end of the one before.
    if (!articleSkipped_) {
        const CArticleSearch::Step step = search_->FindNextStep(kLinesPerStep);
        if (step == CArticleSearch::Step::kGoOn) return;
        hitShown_ = step == CArticleSearch::Step::kFound;
        if (hitShown_) return ShowSearchHit();
    }
    articleSkipped_ = false;

    bool aborted = SearchAborted();
    if (!aborted && articleSet_ && articleSet_->IsSearchAll()) {
        switch (SearchNextArticle(&aborted)) {
            case NextArticle::kOpened:
                return;  // the next step searches it
            case NextArticle::kSkipped:
                articleSkipped_ = true;
                return;  // the next step goes on to the article after it
            case NextArticle::kFailed:
                // The frame leaves the screen; the search ends without a message.
                searchStepTimer_.stop();
                searching_ = false;
                return FinishSearchCommand(false);
            case NextArticle::kNone:
                break;
        }
    }
    EndSearchWithoutHit(aborted);
}

void CArticleView::ShowSearchHit() {
    continued_ = true;
    search_->FillHit(&hit_);
    if (searchSwitched_) RecalcLayout();
    if (!layout_.IsLineShown(hit_.FirstLine())) GoToLine(hit_.FirstLine(), false);
    if (articleSet_) articleSet_->CopyCursorToLocator(int16_t(layout_.topLine()));
    if (searchSwitched_) KeepFigureWindowOnlyAtItsArticle();
    if (toolBar_) toolBar_->update();
    searchStepTimer_.stop();
    searching_ = false;
    RecalcLayout();
    FinishSearchCommand(false);
}

// Steps the set on to the next article that is no carburettor specification and opens it when it
// may hold the phrase; none when the list has come round to the article where the search began, or
// the user cancelled.
CArticleView::NextArticle CArticleView::SearchNextArticle(bool* aborted) {
    do {
        articleSet_->AdvanceForSearch();
        *aborted = SearchAborted();
    } while (IsCarburettorTitle(articleSet_->GetCurrentTitle()) && !articleSet_->HasWrapped() && !*aborted);
    if (articleSet_->HasWrapped() || *aborted) return NextArticle::kNone;
    document_->DeleteContents();
    searchSwitched_ = true;
    const QString name = articleSet_->GetCurrentFileName();
    switch (document_->ProbeForPhrase(name, search_->UpperPhrase())) {
        case CArticleDoc::PhraseProbe::kAbsent:
            return NextArticle::kSkipped;
        case CArticleDoc::PhraseProbe::kFailed:
            LeaveOnFailedOpen();
            return NextArticle::kFailed;
        case CArticleDoc::PhraseProbe::kOpenToSearch:
            break;
    }
    if (!document_->OnOpenDocument(name)) {
        LeaveOnFailedOpen();
        return NextArticle::kFailed;
    }
    NewSearchObject();
    return NextArticle::kOpened;
}

void CArticleView::LeaveOnFailedOpen() {
    PostCommandToFrame(document_->OpenState() == kArticleDiscRefused ? kCommandHomeScreen
                                                                     : kCommandPreviousScreen);
}

void CArticleView::EndSearchWithoutHit(bool aborted) {
    searchStepTimer_.stop();
    search_.reset();
    if (articleSet_ && articleSet_->IsSearchAll()) {
        articleSet_->SetSearchAll(false);
        if (searchSwitched_) {
            // Back to the article where the search began, or to the one of the last hit.
            document_->DeleteContents();
            if (!document_->OnOpenDocument(articleSet_->GetLocatorFileName())) {
                LeaveOnFailedOpen();
                searching_ = false;
                return FinishSearchCommand(aborted);
            }
            RecalcLayout();
        }
        hitShown_ = true;
        const uint16_t line = uint16_t(std::max<int>(1, articleSet_->GetLine()));
        if (!layout_.IsLineShown(line)) GoToLine(line, false);
        articleSet_->ResetCursorToLocator();
        KeepFigureWindowOnlyAtItsArticle();
        if (toolBar_) toolBar_->update();
    }
    searching_ = false;
    hitShown_ = true;
    RecalcLayout();
    FinishSearchCommand(aborted);
}

void CArticleView::FinishSearchCommand(bool aborted) {
    abortTimer_.stop();
    DestroyAbortBox();
    viewport()->unsetCursor();
    if (aborted) {
        ReportErrorBrief(kSearchAborted, kSourceProgram, QString(), ZOV_HERE);
    } else if (!search_ && document_ && document_->OpenState() == kArticleOpen) {
        ReportErrorBrief(continued_ ? kNoMoreOccurrences : kNotFound, kSourceProgram, QString(), ZOV_HERE);
        if (hitShown_) {
            hitShown_ = false;
            viewport()->update();
        }
    }
    RestoreAfterSearch();
}

void CArticleView::RestoreAfterSearch() {
    viewport()->unsetCursor();
    if (toolBar_) {
        EnableFrameToolbar(1);
        UpdateToolBar(true);
    }
    setFocus();
}
