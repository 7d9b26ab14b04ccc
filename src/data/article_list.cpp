#include "data/article_list.h"

#include <algorithm>
#include <cstring>

#include "data/vehicle_lists.h"

namespace {

bool g_largeList = false;
bool g_appending = false;

// Entries of the list that a count may name.
size_t Usable(uint16_t count) {
    return std::min<size_t>(count, g_pArticleList.size());
}

// By title without regard to case, then by number, then by the title's bytes: only identical
// entries are equal, so the order of a list does not depend on how it was sorted.
bool TitleOrder(const ArticleTitleEntry& a, const ArticleTitleEntry& b) {
    const int order = CompareNamesNoCase(a.title.data(), b.title.data(), kArticleTitleLength);
    if (order != 0) return order < 0;
    if (a.articleNumber != b.articleNumber) return a.articleNumber < b.articleNumber;
    return a.title < b.title;
}

}  // namespace

void AllocLargeArticleList(size_t entries) {
    std::vector<ArticleTitleEntry>(entries).swap(g_pArticleList);
    g_largeList = true;
}

bool IsLargeArticleList() {
    return g_largeList;
}

void FreeLargeArticleList() {
    if (!g_largeList) return;
    std::vector<ArticleTitleEntry>().swap(g_pArticleList);
    g_largeList = false;
}

size_t LargeArticleListSize() {
    return g_largeList ? g_pArticleList.size() : 0;
}

void SetLargeArticleNumber(size_t index, uint32_t number) {
    if (index < LargeArticleListSize()) g_pArticleList[index].articleNumber = number;
}

void SetLargeArticleTitle(size_t index, QByteArrayView title) {
    if (index >= LargeArticleListSize()) return;
    auto& field = g_pArticleList[index].title;
    field.fill('\0');
    std::memcpy(field.data(), title.data(), std::min<size_t>(title.size(), field.size()));
}

void SetArticleListAppending() {
    g_appending = true;
}
void ClearArticleListAppending() {
    g_appending = false;
}
bool IsArticleListAppending() {
    return g_appending;
}

void SortArticleTitles(uint16_t count) {
    SortAddedArticleTitles(0, count);
}

void SortAddedArticleTitles(uint16_t sorted, uint16_t count) {
    const auto begin = g_pArticleList.begin();
    const auto end = begin + Usable(count);
    const auto added = begin + std::min<size_t>(sorted, Usable(count));
    std::sort(added, end, TitleOrder);
    // Merging keeps a list built section by section linear in its length at each step.
    if (std::is_sorted(begin, added, TitleOrder)) {
        std::inplace_merge(begin, added, end, TitleOrder);
    } else {
        std::sort(begin, end, TitleOrder);
    }
}

void RemoveDuplicateTitles(uint16_t& count) {
    ArticleTitleEntry previous;
    previous.title.fill('\xFF');
    previous.articleNumber = 0xFFFFFFFFu;
    const auto begin = g_pArticleList.begin();
    const auto end = begin + Usable(count);
    auto kept = begin;
    for (auto it = begin; it != end; ++it) {
        if (*it == previous) continue;
        previous = *it;
        *kept++ = *it;
    }
    count = uint16_t(kept - begin);
    if (!g_largeList) g_pArticleList.resize(count);
}
