/*
 * Collects tails as pieces in memory, page by page, and turns them into page bytes in a second
 * step. add() fills only the last page and returns a reference the caller can store at once, since
 * page numbers and fragment indexes are settled as pieces are placed. writeInto() comes after the
 * last add(), when pageCount() tells how many pages the file must have room for.
 */
#include "tail_packer.h"

#include "platform/record_page_format.h"

namespace samplekit {

namespace pf = platform::page_format;

namespace {

// A split must carry at least one byte of the tail besides the pointer, or it would gain nothing.
constexpr int kLeastSplitPiece = pf::kTailPointerSize + 1;

void PutWord(QByteArray& file, qsizetype at, uint16_t value) {
    file[at] = char(value & 0xFF);
    file[at + 1] = char(value >> 8);
}

}  // namespace

void PutTailPointer(QByteArray& file, qsizetype at, TailRef ref) {
    if (ref.fragment < 0) {
        for (int i = 0; i < pf::kTailPointerSize; ++i)
            file[at + i] = char(0xFF);
        return;
    }
    // The low byte comes before the middle one: page 70000 (0x011170) is written as 01 70 11.
    file[at] = char(ref.page >> 16 & 0xFF);
    file[at + 1] = char(ref.page & 0xFF);
    file[at + 2] = char(ref.page >> 8 & 0xFF);
    file[at + 3] = char(ref.fragment);
}

// Bytes free for one more fragment, counting the table entry it adds.
int TailPacker::room(const Page& page) const {
    int count = int(page.pieces.size());
    if (count > pf::kMaxFragmentIndex) return 0;
    // With count fragments present, one more needs count + 1 table entries and the closing end
    // entry, so count + 2 words. The result is negative on a page filled to the last byte, which
    // add() treats as full.
    return pageSize_ - 2 * (count + 2) - pf::kFragmentData - page.used;
}

TailRef TailPacker::add(QByteArrayView tail) {
    TailRef first;
    if (tail.isEmpty()) return first;
    if (pages_.empty()) pages_.emplace_back();
    // Each round works on the last page. The loop ends only if a fresh page offers at least
    // kLeastSplitPiece bytes, so the page size must allow that.
    while (true) {
        Page& page = pages_.back();
        int free = room(page);
        TailRef here{firstPage_ + uint32_t(pages_.size() - 1), int(page.pieces.size())};
        if (tail.size() <= free) {
            page.pieces.push_back({tail.toByteArray(), TailRef()});
            page.used += int(tail.size());
            return first.fragment < 0 ? here : first;
        }
        if (free >= kLeastSplitPiece) {
            int part = free - pf::kTailPointerSize;
            // The rest is bound to be fragment 0 of the next page, because that page is opened
            // right below and the loop goes on there.
            page.pieces.push_back({tail.first(part).toByteArray(), TailRef{here.page + 1, 0}});
            page.used += free;
            tail = tail.sliced(part);
            if (first.fragment < 0) first = here;
        }
        pages_.emplace_back();
    }
}

void TailPacker::writeInto(QByteArray& file) const {
    for (size_t p = 0; p < pages_.size(); ++p) {
        qsizetype base = qsizetype(firstPage_ + p) * pageSize_;
        const Page& page = pages_[p];
        for (int i = 0; i < 4; ++i)
            file[base + pf::kFragmentMark + i] = char(0xFF);
        PutWord(file, base + pf::kFragmentCount, uint16_t(page.pieces.size()));
        int at = pf::kFragmentData;
        for (size_t i = 0; i < page.pieces.size(); ++i) {
            const Piece& piece = page.pieces[i];
            bool continues = piece.next.fragment >= 0;
            // The table grows down from the page's end while data grows up. An entry holds the
            // fragment's offset within the page, with the continuation flag in the same word.
            PutWord(file, base + pageSize_ - 2 * qsizetype(i + 1),
                    uint16_t(at | (continues ? pf::kFragmentContinues : 0)));
            if (continues) {
                PutTailPointer(file, base + at, piece.next);
                at += pf::kTailPointerSize;
            }
            file.replace(base + at, piece.bytes.size(), piece.bytes);
            at += int(piece.bytes.size());
        }
        // The closing entry marks where the last fragment ends, as the next entry's offset does
        // for the others.
        PutWord(file, base + pageSize_ - 2 * qsizetype(page.pieces.size() + 1), uint16_t(at));
    }
}

}  // namespace samplekit
