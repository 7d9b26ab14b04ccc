// Reader of disc record files in the page format of the 5.x record manager. The whole file is read
// once, through the bounds-checked reader, and checked before any record is handed out: header,
// keys and segments, the collating page, the free-page and deleted-slot lists, every data page and
// every variable-length tail with its fragment chain. Every page number, position and offset is
// checked against its bounds, and a list or chain that loops is refused. The object owns copies of
// the records and never writes a file. Positions are the slots' file offsets.
//
// Failure is a status of record_status.h: 12 the file cannot be read, 30 not this format (an empty
// or unknown file, every 6.x file, a refused option), 2 damaged structure.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/binary_reader.h"
#include "platform/record_layout.h"

namespace platform {

class RecordPageFile {
public:
    struct Record {
        uint32_t position = 0;  // file offset of the slot
        QByteArray data;        // fixed part and tail
    };

    static std::unique_ptr<RecordPageFile> Open(const QString& realPath, int16_t* status);
    static std::unique_ptr<RecordPageFile> FromBytes(QByteArrayView bytes, int16_t* status);
    // True when the first bytes are those of this format (four zero bytes, then a plausible version).
    static bool Recognises(QByteArrayView head);

    const RecordLayout& layout() const { return layout_; }
    uint16_t version() const { return version_; }
    // The live records in file order, that is by ascending position.
    const std::vector<Record>& records() const { return records_; }
    // Index of the record whose slot is at the position, or -1.
    int indexOfPosition(uint32_t position) const;
    // The links of a record for a key with linked duplicates: the previous and the next record with
    // an equal key value (kNoPosition at either end of the chain).
    std::pair<uint32_t, uint32_t> links(int record, int key) const;
    // The number of distinct key values that the header records for a key.
    uint32_t distinctValues(int key) const { return distinct_.at(size_t(key)); }

private:
    RecordPageFile() = default;
    int16_t readHeader(BinaryReader& reader, qsizetype fileSize);
    int16_t readKeys(BinaryReader& reader);
    int16_t readCollatingPage(BinaryReader& reader);
    int16_t scanRecords(BinaryReader& reader);
    int16_t readFreePages(BinaryReader& reader, std::vector<bool>& isFree) const;
    int16_t readTail(BinaryReader& reader, qsizetype pointerAt, std::string& record,
                     std::vector<uint64_t>& fragmentsSeen) const;
    bool isDataPage(BinaryReader& reader, uint32_t page) const;

    RecordLayout layout_;
    uint16_t version_ = 0;
    uint16_t slotLength_ = 0;
    uint32_t pageCount_ = 0;
    uint32_t liveCount_ = 0;
    uint32_t fillingPage_ = 0;
    uint16_t unusedBytes_ = 0;
    uint32_t firstFreePage_ = 0;
    uint32_t firstDeleted_ = 0;
    uint32_t collatingPage_ = 0;
    std::vector<uint32_t> distinct_;
    std::vector<int> linkSlot_;  // per key: index among the linked-duplicates keys, or -1
    int linkedKeys_ = 0;
    std::vector<Record> records_;
    std::vector<uint32_t> links_;  // per record, per linked key: previous, next
};

}  // namespace platform
