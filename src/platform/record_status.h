// Operation codes and status words of the record manager (record_manager.h), numbered as the
// programs and their data expect them.
#pragma once

#include <cstdint>

namespace platform {

enum RecordOperation : uint16_t {
    kOpOpen = 0,
    kOpClose = 1,
    kOpInsert = 2,
    kOpUpdate = 3,
    kOpDelete = 4,
    kOpGetEqual = 5,
    kOpGetNext = 6,
    kOpGetPrevious = 7,
    kOpGetGreater = 8,
    kOpGetGreaterOrEqual = 9,
    kOpGetLess = 10,
    kOpGetLessOrEqual = 11,
    kOpGetFirst = 12,
    kOpGetLast = 13,
    kOpCreate = 14,
    kOpStat = 15,
    kOpGetPosition = 22,
    kOpGetDirect = 23,
    kOpStepNext = 24,
    kOpStop = 25,
    kOpVersion = 26,
    kOpStepFirst = 33,
    kOpStepLast = 34,
    kOpStepPrevious = 35,
    // Added to a Get operation (Get Equal to Get Last): return the key only, not the record.
    kOpKeyOnlyBias = 50,
};

// Status words.
constexpr int16_t kStatusOk = 0;
constexpr int16_t kStatusInvalidOperation = 1;
constexpr int16_t kStatusIoError = 2;  // also a damaged file
constexpr int16_t kStatusFileNotOpen = 3;
constexpr int16_t kStatusKeyNotFound = 4;
constexpr int16_t kStatusDuplicateKey = 5;
constexpr int16_t kStatusInvalidKeyNumber = 6;  // also a key whose type cannot be ordered
constexpr int16_t kStatusInvalidPositioning = 8;
constexpr int16_t kStatusEndOfFile = 9;
constexpr int16_t kStatusKeyNotModifiable = 10;
constexpr int16_t kStatusFileNotFound = 12;
constexpr int16_t kStatusDiskFull = 18;
constexpr int16_t kStatusKeyBufferTooShort = 21;
constexpr int16_t kStatusDataBufferTooShort = 22;
constexpr int16_t kStatusPageSizeError = 24;
constexpr int16_t kStatusCreateIoError = 25;
constexpr int16_t kStatusNumberOfKeys = 26;
constexpr int16_t kStatusInvalidKeyPosition = 27;
constexpr int16_t kStatusInvalidRecordLength = 28;
constexpr int16_t kStatusInvalidKeyLength = 29;
constexpr int16_t kStatusNotRecordFile = 30;  // unknown format, also every 6.x file
constexpr int16_t kStatusInvalidRecordAddress = 43;
constexpr int16_t kStatusAccessDenied = 46;  // any write to a disc-format file, or to a file opened read-only
constexpr int16_t kStatusFileExists = 59;

// Open modes passed as the key number of Open.
enum RecordOpenMode : int8_t {
    kOpenNormal = 0,
    kOpenAccelerated = -1,
    kOpenReadOnly = -2,
    kOpenVerify = -3,
    kOpenExclusive = -4,
};

// Create mode that keeps an existing file (status 59).
constexpr int8_t kCreateNoOverwrite = -1;

// The position of "no record" in positions, links and tail pointers.
constexpr uint32_t kNoPosition = 0xFFFFFFFFu;

}  // namespace platform
