// One record file, used through the application's binding (GetBtrieveApi). Its users own it: some
// open, read and destroy one in a single look-up, others keep one for the life of a document. A
// file is closed, open, or open without a record buffer (when Stat fails). Every result is the
// engine's status word (0 success); callers report failures themselves.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "data/btrieve_api.h"

class CBtrieveFile {
public:
    CBtrieveFile() = default;
    ~CBtrieveFile();
    CBtrieveFile(const CBtrieveFile&) = delete;
    CBtrieveFile& operator=(const CBtrieveFile&) = delete;

    // Opens the file named by the DOS path (closing this object first when it is open), then reads
    // its record length with Stat and makes the record buffer.
    int16_t Open(const QString& path, int8_t openMode);
    // Creates a file from a file specification; neither opens it nor changes the open flag.
    int16_t Create(const void* fileSpec, uint16_t specLength, const QString& path, int8_t createMode);
    int16_t Call(uint16_t operation, void* data, uint16_t* dataLength, void* key, int8_t keyNumber);
    // A call whose data length is the record length: Insert and Update send the caller's record, every
    // other operation fills the record buffer, whose address is handed back through record.
    int16_t CallRecord(uint16_t operation, uint8_t** record, void* key, int8_t keyNumber);
    // Closes when open; 0 without a call otherwise.
    int16_t Close();

    bool IsOpen() const { return open_; }
    uint16_t RecordLength() const { return recordLength_; }

private:
    int16_t CallEngine(uint16_t operation, void* data, uint16_t* dataLength, void* key, uint8_t keyLength,
                       int8_t keyNumber);

    PositionBlock position_{};
    bool open_ = false;
    std::vector<uint8_t> record_;
    uint8_t keyLength_ = 255;
    uint16_t recordLength_ = 0;
};
