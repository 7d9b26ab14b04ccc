// The record manager that the programs reach through BTRCALLID: every operation on record files,
// with the status words the programs and their data expect (record_status.h). Disc files in the
// page format are read-only (disc_record_source.h); the files the program creates are SQLite
// databases (created_record_file.h); both answer the same operations.
//
// A position block (128 bytes, the caller's) holds only an id into this module's table of open
// files; a stale or garbage block gives status 3. The table owns the open files until Close or
// Stop. Calls may come from several threads; they run one at a time.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kPositionBlockSize = 128;
constexpr int kClientIdSize = 16;

// One call. dataLength is in: the data buffer's size, out: the bytes returned. The key buffer of
// Open and Create holds the DOS path, NUL-ended, in code page 1252; for Open the key number is the
// open mode, for Create the create mode. Get calls return the record's key in the key buffer.
int16_t BtrCall(uint16_t operation, uint8_t* positionBlock, void* data, uint16_t* dataLength, void* key,
                uint8_t keyLength, int8_t keyNumber, const uint8_t* clientId);

}  // namespace platform
