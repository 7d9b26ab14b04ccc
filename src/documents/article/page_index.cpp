/*
 * Builds and queries a table of an article's pages, so that line numbers and stored positions
 * convert by arithmetic. WalkArticlePages opens the file and gives Build a function that reads one
 * next-page position; Build follows the chain from the first page to the one that holds the last
 * line. PositionFromLine and LineFromPosition then work on the entries alone, without the file.
 * Offsets are used for all arithmetic; stored positions are converted on the way in and out.
 */
#include "documents/article/page_index.h"

#include <algorithm>
#include <unordered_set>

#include "platform/binary_reader.h"
#include "platform/file_handle.h"

namespace {

constexpr int kPositionLength = 4;
constexpr int kEntryGrowth = 200;
constexpr uint32_t kMaxLines = 0xFFFF;

}  // namespace

// An index from an earlier walk is dropped first. When first is kNoStoredPosition and last lies
// inside the file, the result is an empty index without a fault.
PageWalkFault ArticlePageIndex::Build(StoredPosition first, StoredPosition last, int64_t fileSize,
                                      const PositionReader& read) {
    Clear();
    const int64_t lastOffset = PositionToOffset(last);
    std::unordered_set<uint32_t> visited;
    uint32_t lines = 0;
    PageWalkFault fault = lastOffset < fileSize ? PageWalkFault::kNone : PageWalkFault::kOutsideFile;
    for (StoredPosition page = first; page != kNoStoredPosition && fault == PageWalkFault::kNone;) {
        const uint32_t offset = PositionToOffset(page);
        if (offset >= fileSize) {
            fault = PageWalkFault::kOutsideFile;
            break;
        }
        // Each offset may be entered once; without this a chain that closes on itself would run on
        // until the line count overflowed.
        if (!visited.insert(offset).second) {
            fault = PageWalkFault::kLoop;
            break;
        }
        if (entries_.size() == entries_.capacity()) entries_.reserve(entries_.size() + kEntryGrowth);
        // The number fits 16 bits: lines is a multiple of 36 here, and the largest that passes the
        // limit is 65520, so the highest first line is 65521.
        entries_.push_back({page, uint16_t(lines + 1)});
        // True when the last line starts behind this page's last slot. For a page at 1000, a last
        // line at 1490 is still on it, as its 36th line (490 / 14 + 1); one at 1504 is not.
        if (int64_t(offset) + kLastSlotDistance < lastOffset) {
            lines += kLinesPerPage;
            if (lines > kMaxLines)
                fault = PageWalkFault::kTooManyLines;
            else if (int64_t(offset) + kNextPageLinkDistance + kPositionLength > fileSize)
                fault = PageWalkFault::kOutsideFile;
            else if (!read(offset + kNextPageLinkDistance, &page))
                fault = PageWalkFault::kReadFailed;
            else if (page == kNoStoredPosition)
                fault = PageWalkFault::kOutsideFile;  // the chain ends before the last line's page
        } else {
            // The page of the last line: the last line must lie on it, inside the file.
            const int64_t distance = lastOffset - offset;
            if (distance < 0) fault = PageWalkFault::kOutsideFile;
            lines += uint32_t(distance / kLineSlotLength + 1);
            if (lines > kMaxLines) fault = PageWalkFault::kTooManyLines;
            page = kNoStoredPosition;
        }
    }
    // A walk that broke off leaves no partial index behind.
    if (fault != PageWalkFault::kNone) {
        Clear();
        return fault;
    }
    lineCount_ = uint16_t(lines);
    return fault;
}

void ArticlePageIndex::Clear() {
    entries_.clear();
    lineCount_ = 0;
}

StoredPosition ArticlePageIndex::PositionFromLine(uint16_t line) const {
    if (entries_.empty()) return kNoStoredPosition;
    // Lines grow from page to page, so the last page not beyond the line is found by bisection.
    auto after =
        std::upper_bound(entries_.begin(), entries_.end(), line,
                         [](uint16_t value, const ArticlePageEntry& entry) { return value < entry.line; });
    const ArticlePageEntry& entry = after == entries_.begin() ? entries_.front() : *(after - 1);
    const uint32_t offset =
        PositionToOffset(entry.position) + uint32_t(kLineSlotLength * (int(line) - entry.line));
    return OffsetToPosition(offset);
}

uint16_t ArticlePageIndex::LineFromPosition(StoredPosition position) const {
    if (entries_.empty()) return 0;
    // Offsets need not grow from page to page (a publisher may reuse pages), so search from the back.
    const uint32_t offset = PositionToOffset(position);
    const ArticlePageEntry* entry = &entries_.front();
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (PositionToOffset(it->position) <= offset) {
            entry = &*it;
            break;
        }
    }
    const int32_t distance = int32_t(offset - PositionToOffset(entry->position));
    return uint16_t(entry->line + distance / kLineSlotLength);
}

PageWalkFault WalkArticlePages(const QString& dosPath, StoredPosition first, StoredPosition last,
                               ArticlePageIndex* index, int* osError) {
    *osError = 0;
    platform::FileHandle file;
    if (!file.open(dosPath, platform::OF_READ | platform::OF_SHARE_DENY_WRITE)) {
        *osError = file.lastError();
        index->Clear();
        return PageWalkFault::kReadFailed;
    }
    const int64_t size = file.size();
    // The function holds references to the file and osError, which is enough because Build uses it
    // only during this call. Build has checked the four bytes against the file size before it asks
    // for them.
    return index->Build(first, last, size, [&](uint32_t offset, StoredPosition* position) {
        char bytes[kPositionLength];
        if (file.seek(offset, platform::kSeekSet) != offset ||
            file.read(bytes, kPositionLength) != kPositionLength) {
            *osError = file.lastError();
            return false;
        }
        *position = platform::BinaryReader(QByteArrayView(bytes, kPositionLength)).u32le();
        return true;
    });
}
