// Stored positions of article records: the 32-bit value that the record manager reports for a record
// (Get Position) and takes back (Get Direct), as article records store it: four bytes read as a
// little-endian number. The record manager writes the slot's file offset high word first, so the
// offset is that number with its two 16-bit halves swapped. Positions are compared and subtracted
// only as offsets.
#pragma once

#include <cstdint>

using StoredPosition = uint32_t;

// All 32 bits set: no position.
inline constexpr StoredPosition kNoStoredPosition = 0xFFFFFFFFu;

// The file offset of the slot that a stored position names.
constexpr uint32_t PositionToOffset(StoredPosition position) {
    return (position << 16) | (position >> 16);
}

// The stored position of the slot at a file offset.
constexpr StoredPosition OffsetToPosition(uint32_t offset) {
    return (offset << 16) | (offset >> 16);
}
