/*
 * Moves through the title list and keeps the place looked at (cursor_) apart from the article
 * shown (locator_). Steps change the cursor and the shell's pending title; the locator follows
 * when CommitCursor or CopyCursorToLocator copies the cursor, and until then ResetCursorToLocator
 * can take the cursor back. OpenAdjacentArticle runs the order for one step: empty the document,
 * move, open, commit.
 */
#include "documents/article/article_set.h"

#include <algorithm>

#include "data/navigation_state.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "documents/article/article_doc.h"
#include "shared/shell_link.h"

namespace {

int16_t g_nCurrentArticle = 0;

}  // namespace

void SetCurrentArticleIndex(int16_t index) {
    g_nCurrentArticle = index;
}

int16_t CurrentArticleIndex() {
    return g_nCurrentArticle;
}

int ArticleTitleCount() {
    // The smaller of the two counts, so that an index below it exists in the list even when
    // titleCount is larger.
    return int(std::min<size_t>(g_navigationState.titleCount, g_pArticleList.size()));
}

QString ArticleTitleAt(int index) {
    if (index < 0 || index >= ArticleTitleCount()) return {};
    return g_pArticleList[size_t(index)].titleText();
}

QString ArticleFileNameAt(int index) {
    QString name;
    if (index < 0 || index >= ArticleTitleCount()) return name;
    // A failed read gives an empty name, whatever the call left in it.
    if (ReadArticleIndexRecord(g_pArticleList[size_t(index)].articleNumber, g_navigationState.listMode,
                               name) != 0)
        name.clear();
    return name;
}

CArticleCursor::CArticleCursor(const CArticleLocator& locator)
    : start_(locator.GetListIndex()),
      current_(locator.GetListIndex()),
      fileName_(locator.GetFileName()),
      title_(locator.GetTitle()) {}

void CArticleCursor::ReadEntry() {
    fileName_ = ArticleFileNameAt(current_);
    title_ = ArticleTitleAt(current_);
}

void CArticleCursor::Next() {
    const int count = ArticleTitleCount();
    if (count == 0) return;
    current_ = int16_t(current_ + 1 >= count ? 0 : current_ + 1);
    ReadEntry();
    start_ = current_;
}

void CArticleCursor::Previous() {
    const int count = ArticleTitleCount();
    if (count == 0) return;
    // From 0 the step goes to the last title, and so does an index past the end: with five titles,
    // 9 gives 4.
    current_ = int16_t(current_ - 1 < 0 || current_ - 1 >= count ? count - 1 : current_ - 1);
    ReadEntry();
    start_ = current_;
}

// start_ stays where the search began, which is how the full circle is noticed: from 2 in a list
// of four the places are 3, 0 and 1, and the next call sets wrapped_ without reading the entry.
void CArticleCursor::NextForSearch() {
    const int count = ArticleTitleCount();
    current_ = int16_t(current_ + 1 >= count ? 0 : current_ + 1);
    wrapped_ = current_ == start_;
    if (!wrapped_) ReadEntry();
}

void CArticleCursor::Reset(int16_t index) {
    start_ = index;
    current_ = index;
}

CArticleSet::CArticleSet(const CArticleLocator& locator, bool openedByLink, int16_t currentArticleIndex)
    : cursor_(locator),
      locator_(locator),
      carbSpec_(IsCarburettorTitle(locator.GetTitle())),
      openedByLink_(openedByLink),
      topTen_(IsTopTenArticle(locator)) {
    locator_.SetLine(1);
    locator_.SetListIndex(currentArticleIndex);
}

bool CArticleSet::IsSearchAllAllowed() const {
    return !locator_.IsSingleArticle() && !carbSpec_ && !openedByLink_ && !topTen_;
}

bool CArticleSet::IsAtFirstArticle() const {
    const int index = locator_.GetListIndex();
    if (index == 0) return true;
    // Move passes over a carburettor title, so with one at 0 there is no article to step back to
    // from index 1.
    return index == 1 && IsCarburettorTitle(ArticleTitleAt(0));
}

bool CArticleSet::IsAtLastArticle() const {
    const int index = locator_.GetListIndex();
    const int count = ArticleTitleCount();
    if (index == count - 1) return true;
    return index == count - 2 && IsCarburettorTitle(ArticleTitleAt(count - 1));
}

bool CArticleSet::Move(bool forward) {
    // At most once round the list: a list of nothing but carburettor titles stops where it began.
    const int count = ArticleTitleCount();
    bool found = false;
    for (int step = 0; step < std::max(count, 1) && !found; ++step) {
        forward ? cursor_.Next() : cursor_.Previous();
        found = !IsCarburettorTitle(cursor_.GetTitle());
    }
    if (ShellLink* shell = Shell()) shell->SetPendingTitleIndex(cursor_.GetIndex());
    return found;
}

bool CArticleSet::MovePrevious() {
    return Move(false);
}

bool CArticleSet::MoveNext() {
    return Move(true);
}

void CArticleSet::AdvanceForSearch() {
    cursor_.NextForSearch();
    if (ShellLink* shell = Shell()) shell->SetPendingTitleIndex(cursor_.GetIndex());
}

void CArticleSet::CopyCursorToLocator(int16_t line) {
    locator_.SetFileName(cursor_.GetFileName());
    locator_.SetListIndex(cursor_.GetIndex());
    locator_.SetTitle(cursor_.GetTitle());
    locator_.SetLine(line);
}

void CArticleSet::CommitCursor(int16_t line) {
    if (ShellLink* shell = Shell()) shell->SetTitleListSelection(cursor_.GetIndex());
    CopyCursorToLocator(line);
    // Taken anew from the article now shown, because IsSearchAllAllowed reads it. The start set
    // below makes the next search measure its circle from here.
    carbSpec_ = IsCarburettorTitle(locator_.GetTitle());
    cursor_.SetStart(cursor_.GetIndex());
}

void CArticleSet::ResetCursorToLocator() {
    cursor_.SetTitle(locator_.GetTitle());
    cursor_.SetFileName(locator_.GetFileName());
    cursor_.Reset(locator_.GetListIndex());
}

bool CArticleSet::IsCursorAtFigureArticle() const {
    // An empty name means that no figure article was remembered. It must not match a cursor whose
    // own name is empty after a failed read.
    return !figureArticle_.isEmpty() &&
           cursor_.GetFileName().compare(figureArticle_, Qt::CaseInsensitive) == 0;
}

AdjacentArticle OpenAdjacentArticle(CArticleDoc& document, CArticleSet& set, bool next) {
    document.DeleteContents();
    SetCurrentArticleIndex(int16_t(CurrentArticleIndex() + (next ? 1 : -1)));
    next ? set.MoveNext() : set.MovePrevious();
    if (!document.OnOpenDocument(set.GetCurrentFileName()))
        return document.OpenState() == kArticleDiscRefused ? AdjacentArticle::kHomeScreen
                                                           : AdjacentArticle::kPreviousScreen;
    // Reached only after a successful open: on a failure the locator still holds the article shown
    // before, though the document has been emptied.
    set.CommitCursor(1);
    return AdjacentArticle::kOpened;
}
