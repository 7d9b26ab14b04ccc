// An open record file of the record manager's table, and the operations on it. Internal to the
// record manager (record_manager.cpp, record_operations.cpp).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/record_source.h"

namespace platform {

struct OpenRecordFile {
    std::unique_ptr<RecordSource> source;
    bool readOnly = false;        // opened read-only, or a disc file
    bool hasCurrent = false;      // a record has been reached
    bool currentDeleted = false;  // ... and deleted since; its place still counts for Next
    FoundRecord current;
};

struct CallBuffers {
    uint8_t* data = nullptr;
    uint16_t capacity = 0;  // the data length passed in
    uint16_t* dataLength = nullptr;
    uint8_t* key = nullptr;
    uint8_t keyLength = 0;
    int8_t keyNumber = 0;
};

// Every operation that needs an open file (not Open, Close, Create, Stop, Version).
int16_t RunFileOperation(uint16_t operation, OpenRecordFile& file, const CallBuffers& call);

// Operation codes that RunFileOperation knows.
bool IsFileOperation(uint16_t operation);

}  // namespace platform
