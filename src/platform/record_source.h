// What the record manager needs of an open record file, whichever kind it is: a disc file in the
// page format (read-only) or a file the program created. Every result is a status of
// record_status.h. A key number passed in is valid and its key orderable (the manager checks), and
// a sort key passed in is one of that key (record_layout.h).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <vector>

#include "platform/record_layout.h"

namespace platform {

enum class KeySeek { Equal, Greater, GreaterOrEqual, Less, LessOrEqual, First, Last };
enum class StepTo { First, Last, Next, Previous };

struct FoundRecord {
    uint32_t position = 0;
    QByteArray data;
};

class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual const RecordLayout& layout() const = 0;
    // False for disc files and for files opened read-only: every write is refused with 46.
    virtual bool writable() const = 0;
    virtual int16_t counts(uint32_t* records, std::vector<uint32_t>* distinctPerKey) = 0;

    // The record that a key search lands on (4 when Equal finds nothing, 9 for the others).
    virtual int16_t seek(int key, KeySeek how, QByteArrayView sortKey, FoundRecord* out) = 0;
    // The record after or before a record in key order. The anchor may have been deleted since;
    // its data gives its place.
    virtual int16_t adjacent(int key, const FoundRecord& anchor, bool forward, FoundRecord* out) = 0;
    // Physical order; Next and Previous go from the anchor's position.
    virtual int16_t step(StepTo how, uint32_t anchor, FoundRecord* out) = 0;
    // 43 when no record has that position.
    virtual int16_t direct(uint32_t position, FoundRecord* out) = 0;

    virtual int16_t insert(const QByteArray& record, uint32_t* position) = 0;
    virtual int16_t update(uint32_t position, const QByteArray& record) = 0;
    virtual int16_t remove(uint32_t position) = 0;
};

}  // namespace platform
