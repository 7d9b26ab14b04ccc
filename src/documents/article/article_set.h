// CArticleSet binds an article screen to the title list it was opened from (the navigation state's
// list of the data layer): which title is current, the step to the previous or next title (passing
// over carburettor-specification titles), the walk of a search across articles, and whether stepping
// across articles is allowed at all. CArticleCursor is its place in the title list.
//
// The view owns one set per opened article screen. The set's locator is the article shown; the cursor
// runs ahead of it only during a search across articles. Index records that cannot be read give an
// empty file name, whose open then fails. Steps never run away: a list of nothing but
// carburettor-specification titles ends the step where it began.
#pragma once

#include <QString>
#include <cstdint>

#include "documents/article/article_locator.h"

class CArticleDoc;

// The current article's index in the title list: the sections and bulletin lists, the main frame and
// Previous and Next Article write it; each new set takes it.
void SetCurrentArticleIndex(int16_t index);
int16_t CurrentArticleIndex();

// The title list of the navigation state, as the set reads it.
int ArticleTitleCount();
QString ArticleTitleAt(int index);
// The article's file name from the index file of the list mode; empty when it cannot be read.
QString ArticleFileNameAt(int index);

class CArticleCursor {
public:
    explicit CArticleCursor(const CArticleLocator& locator);

    // One title on, after the last the first; one title back, before the first the last. Each reads
    // the title and its file name and makes the new place the start.
    void Next();
    void Previous();
    // One title on for a search; back at the start index it only marks the cursor wrapped.
    void NextForSearch();
    void Reset(int16_t index);

    int16_t GetIndex() const { return current_; }
    const QString& GetFileName() const { return fileName_; }
    const QString& GetTitle() const { return title_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    void SetTitle(const QString& title) { title_ = title; }
    bool HasWrapped() const { return wrapped_; }
    void SetStart(int16_t index) { start_ = index; }

private:
    void ReadEntry();

    bool wrapped_ = false;
    int16_t start_ = 0;
    int16_t current_ = 0;
    QString fileName_;
    QString title_;
};

class CArticleSet {
public:
    // The locator's line becomes 1 and its list index the current article index.
    CArticleSet(const CArticleLocator& locator, bool openedByLink, int16_t currentArticleIndex);

    // Stepping and searching across articles are allowed unless the article is a single article, a
    // carburettor-specification title, reached through a link or the top-ten article.
    bool IsSearchAllAllowed() const;
    bool IsAtFirstArticle() const;
    bool IsAtLastArticle() const;

    // One step back or on, passing over carburettor-specification titles; the pending title becomes
    // the cursor's. False when every title passed was one (the cursor is then where it began).
    bool MovePrevious();
    bool MoveNext();
    void AdvanceForSearch();
    // The cursor's title becomes the list's selection and the article shown, at that line.
    void CommitCursor(int16_t line);
    void CopyCursorToLocator(int16_t line);
    void ResetCursorToLocator();
    bool HasWrapped() const { return cursor_.HasWrapped(); }

    const QString& GetCurrentTitle() const { return cursor_.GetTitle(); }
    const QString& GetCurrentFileName() const { return cursor_.GetFileName(); }
    int16_t GetCurrentIndex() const { return cursor_.GetIndex(); }
    const CArticleLocator& GetLocator() const { return locator_; }
    const QString& GetLocatorFileName() const { return locator_.GetFileName(); }
    int16_t GetLine() const { return locator_.GetLine(); }

    void SetSearchAll(bool searchAll) { searchAll_ = searchAll; }
    bool IsSearchAll() const { return searchAll_; }
    // The figure window open belongs to the article shown now.
    void RememberFigureArticle() { figureArticle_ = locator_.GetFileName(); }
    bool IsCursorAtFigureArticle() const;

private:
    bool Move(bool forward);

    CArticleCursor cursor_;
    CArticleLocator locator_;
    QString figureArticle_;
    bool carbSpec_ = false;
    bool searchAll_ = false;
    bool openedByLink_ = false;
    bool topTen_ = false;
};

// Answers of OpenAdjacentArticle: what the view then asks of the main frame.
enum class AdjacentArticle {
    kOpened,
    kHomeScreen,      // the article's disc was refused
    kPreviousScreen,  // the article could not be opened
};

// Previous or Next Article on the document and the set: empties the document, moves the current
// article index by one and the set by one title (over carburettor-specification titles), opens that
// article and commits the cursor at line 1.
AdjacentArticle OpenAdjacentArticle(CArticleDoc& document, CArticleSet& set, bool next);
