// The page index of an article: line numbers without reading the lines. Line records lie in the
// file in article order in slots of 14 bytes, 36 to a page; the four bytes 500 bytes behind a page's
// first slot hold the stored position of the next page's first line. The walk reads one position per
// page and keeps, for each page, its first line's position and number; every conversion between
// line numbers (16 bits, from 1) and stored positions is then arithmetic on the index.
//
// The file comes from a disc: a chain that loops, leaves the file, ends before it reaches the last
// line or counts more lines than 16 bits hold ends the walk with a fault, and nothing of it is kept.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "documents/article/stored_position.h"

inline constexpr int kLineSlotLength = 14;
inline constexpr int kLinesPerPage = 36;
inline constexpr int kLastSlotDistance = (kLinesPerPage - 1) * kLineSlotLength;  // 490
inline constexpr int kNextPageLinkDistance = 500;

struct ArticlePageEntry {
    StoredPosition position = 0;  // the page's first line
    uint16_t line = 0;            // its number
};

enum class PageWalkFault {
    kNone,
    kReadFailed,   // a next-page position could not be read
    kOutsideFile,  // a position lies outside the file or off the chain of pages
    kLoop,         // the chain comes back to a page it has been on
    kTooManyLines,
};

class ArticlePageIndex {
public:
    // Reads the four bytes at a file offset as a stored position; false when they cannot be read.
    using PositionReader = std::function<bool(uint32_t offset, StoredPosition* position)>;

    // Walks from the first line's position to the last line's (0 for a missing record). On a fault
    // the index is left empty.
    PageWalkFault Build(StoredPosition first, StoredPosition last, int64_t fileSize,
                        const PositionReader& read);
    void Clear();

    uint16_t LineCount() const { return lineCount_; }
    const std::vector<ArticlePageEntry>& Entries() const { return entries_; }

    // The position of a line: from the last page whose first line is not greater (the first page
    // when none is). kNoStoredPosition without an index.
    StoredPosition PositionFromLine(uint16_t line) const;
    // The line of a position: from the last page whose first line's offset is not greater (the
    // first page when none is). 0 without an index.
    uint16_t LineFromPosition(StoredPosition position) const;

private:
    std::vector<ArticlePageEntry> entries_;
    uint16_t lineCount_ = 0;
};

// Walks the pages of an article file on disc, read as plain bytes and shared with other readers.
// osError receives the system's error number when the file cannot be opened or read.
PageWalkFault WalkArticlePages(const QString& dosPath, StoredPosition first, StoredPosition last,
                               ArticlePageIndex* index, int* osError);
