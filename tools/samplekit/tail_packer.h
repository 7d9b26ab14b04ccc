// Packs the variable-length tails of sample record files into fragment pages as real files hold
// them: fragments one after the other on a page until it is full, a tail that does not fit going on
// at the start of the next page behind a pointer. Used by the record file writer only.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <vector>

namespace samplekit {

// A fragment: page number and index on that page; no fragment when the index is negative.
struct TailRef {
    uint32_t page = 0;
    int fragment = -1;
};

// Writes a tail pointer "a b c d" (fragment d of page a * 65536 + c * 256 + b), or four 0xFF bytes.
void PutTailPointer(QByteArray& file, qsizetype at, TailRef ref);

class TailPacker {
public:
    // Fragment pages are numbered from firstPage on.
    TailPacker(int pageSize, uint32_t firstPage) : pageSize_(pageSize), firstPage_(firstPage) {}

    // Packs a tail; returns its first fragment (none for an empty tail).
    TailRef add(QByteArrayView tail);
    int pageCount() const { return int(pages_.size()); }
    // Fills in the fragment pages of a file that already has room for them and their page numbers.
    void writeInto(QByteArray& file) const;

private:
    struct Piece {
        QByteArray bytes;
        TailRef next;  // where the tail goes on, when it does
    };
    struct Page {
        std::vector<Piece> pieces;
        int used = 0;
    };
    int room(const Page& page) const;

    int pageSize_;
    uint32_t firstPage_;
    std::vector<Page> pages_;
};

}  // namespace samplekit
