// The two forms of the title list g_pArticleList (vehicle_lists.h): the ordinary list, which grows
// with its count, and the large list, made once for a known number of entries by the all-sections
// build and by the bulletin title builder. The appending flag makes the article-list builder add
// into the large list instead of replacing the list.
#pragma once

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

// Replaces the title list by a large list of that many cleared entries.
void AllocLargeArticleList(size_t entries);
bool IsLargeArticleList();
// Empties the list when it is the large one.
void FreeLargeArticleList();
size_t LargeArticleListSize();
// Write entry index of the large list; an index at or beyond its size is ignored. The title is cut
// at 90 characters and NUL-padded.
void SetLargeArticleNumber(size_t index, uint32_t number);
void SetLargeArticleTitle(size_t index, QByteArrayView title);

void SetArticleListAppending();
void ClearArticleListAppending();
bool IsArticleListAppending();

// Sorts the first count entries by title without regard to case (equal titles by number, so that
// repeated entries end up side by side).
void SortArticleTitles(uint16_t count);
// The same, when the first `sorted` entries are already in that order and the rest were added.
void SortAddedArticleTitles(uint16_t sorted, uint16_t count);
// Reduces every run of consecutive entries identical in title and number to one, lowering count.
// The ordinary list is cut to the new count.
void RemoveDuplicateTitles(uint16_t& count);
