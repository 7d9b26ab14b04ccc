// CHyperlink: the links followed in one run, from the first link until the main frame drops them.
// It keeps the article the first link was followed from (the origin), the current target and the
// back-stack file. One object of the run at most: the article document makes it at the first link
// (GetHyperlink / MakeHyperlink), the main frame frees it when it leaves the article and link context
// (FreeHyperlink), which deletes the back-stack file.
//
// Without a back-stack (it could not be made) Follow, Back and Home answer false and do nothing.
#pragma once

#include <memory>

#include "documents/article/article_locator.h"

class CLinkHistory;

class CHyperlink {
public:
    CHyperlink();
    ~CHyperlink();
    CHyperlink(const CHyperlink&) = delete;
    CHyperlink& operator=(const CHyperlink&) = delete;

    // The first call fixes the origin; the source is pushed, the target becomes the current one.
    // True with a back-stack, also when the push failed (the link is followed anyway).
    bool Follow(const CArticleLocator& source, const CArticleLocator& target);
    // The newest entry; when that empties the stack, the origin with all its fields.
    bool Back(CArticleLocator* locator);
    // The origin, at its position; the back-stack goes (and the file with it).
    bool Home(CArticleLocator* locator);

    const CArticleLocator& GetTarget() const { return target_; }
    // 1 while the back-stack holds an entry.
    int GetDepth() const;

private:
    std::unique_ptr<CLinkHistory> history_;
    CArticleLocator target_;
    CArticleLocator origin_;
    bool started_ = false;
};

// The run's link object, or null.
CHyperlink* GetHyperlink();
// Makes the run's link object when there is none; null when it cannot be made.
CHyperlink* MakeHyperlink();
// Deletes the link object when there is one.
void FreeHyperlink();
