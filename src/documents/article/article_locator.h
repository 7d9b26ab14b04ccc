// CArticleLocator names one article and a place in it: the main frame builds one for a title opened
// from a list, a single index article, a link target or a back-stack entry; the view opens the article
// it names and places itself on its line or stored position. A plain value, copied freely.
#pragma once

#include <QString>
#include <cstdint>

#include "documents/article/stored_position.h"

class CArticleLocator {
public:
    CArticleLocator() = default;
    CArticleLocator(const QString& fileName, int16_t line, int16_t listIndex, const QString& title,
                    StoredPosition position, const QString& linkText, char linkKind, bool singleArticle);

    const QString& GetFileName() const { return fileName_; }
    const QString& GetTitle() const { return title_; }
    // The text of the link that led here; empty when no link did.
    const QString& GetText() const { return linkText_; }
    int16_t GetLine() const { return line_; }
    int16_t GetListIndex() const { return listIndex_; }
    StoredPosition GetPosition() const { return position_; }
    // 'L', 'N', 'O', 'P', 'Q', 'R', or 0 when no link led here.
    char GetLinkKind() const { return linkKind_; }
    bool IsGoToPosition() const { return goToPosition_; }
    bool IsSingleArticle() const { return singleArticle_; }

    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    void SetTitle(const QString& title) { title_ = title; }
    void SetLine(int16_t line) { line_ = line; }
    void SetListIndex(int16_t index) { listIndex_ = index; }
    void SetPosition(StoredPosition position) { position_ = position; }
    // Opening the article then scrolls to the stored position.
    void SetGoToPosition() { goToPosition_ = true; }

private:
    QString linkText_;
    QString fileName_;
    int16_t line_ = 0;
    int16_t listIndex_ = 0;
    QString title_;
    StoredPosition position_ = 0;
    bool goToPosition_ = false;
    char linkKind_ = 0;
    bool singleArticle_ = false;
};

// True when the locator's whole title is the top-ten title, without regard to case.
bool IsTopTenArticle(const CArticleLocator& locator);
// True when the first 12 characters of a title are "GM CARB SPEC", without regard to case.
bool IsCarburettorTitle(const QString& title);
