// Offsets and constants of the 5.x page format of disc record files, shared by the reader
// (record_page_file.h) and the writer of sample files. Longs in this format are two little-endian
// words, the high word first.
#pragma once

#include <cstdint>

namespace platform::page_format {

constexpr int kMinPageSize = 512;
constexpr int kMaxPageSize = 4096;

// Every page: its own number, then a word whose bit 15 marks data pages (the rest is a change stamp).
constexpr int kPageNumber = 0x00;
constexpr int kPageWord = 0x04;
constexpr uint16_t kDataPageBit = 0x8000;
constexpr int kFirstSlot = 0x06;

// Header (page 0).
constexpr int kVersion = 0x06;
constexpr int kPageSize = 0x08;
constexpr int kFirstFreePage = 0x0C;
constexpr int kFirstDeleted = 0x10;
constexpr int kKeyCount = 0x14;
constexpr int kRecordLength = 0x16;
constexpr int kSlotLength = 0x18;
constexpr int kLiveRecords = 0x1A;
constexpr int kFillingPage = 0x1E;
constexpr int kConsistency = 0x22;  // 0xFFFF: left inconsistent
constexpr int kAlwaysOne = 0x24;
constexpr int kPageCount = 0x26;
constexpr int kUnusedBytes = 0x2A;
constexpr int kVariableMark = 0x38;
constexpr int kFragmentWithRoom = 0x39;
constexpr int kCollatingName = 0x3C;
constexpr int kFileFlags = 0x106;
constexpr int kVariableThreshold = 0x108;
constexpr int kCollatingPage = 0x10A;
constexpr int kFirstKeyEntry = 0x110;

constexpr uint16_t kInconsistent = 0xFFFF;
constexpr uint8_t kVariable = 0xFF;
constexpr uint8_t kVariableTruncated = 0xFD;
constexpr int kVersionWritten = 0x0400;
constexpr int kThresholdDivisor = 20;

// Key segment entries, one after the other from kFirstKeyEntry. The fields marked "key" are set in
// a key's first entry only.
constexpr int kKeyEntrySize = 30;
constexpr int kEntryRootPage = 0;  // key
constexpr int kEntryDistinct = 4;  // key
constexpr int kEntryFlags = 8;
constexpr int kEntryKeyLength = 10;    // key
constexpr int kEntryIndexEntry = 12;   // key: key length + 8, or + 12 with duplicates
constexpr int kEntryPerPage = 14;      // key: (page size - 12) / index entry size
constexpr int kEntryHalfPerPage = 16;  // key
constexpr int kEntryLinkOffset = 18;   // key: duplicate links within the slot
constexpr int kEntryOffset = 20;
constexpr int kEntryLength = 22;
constexpr int kEntryType = 28;
constexpr int kEntryNullValue = 29;
constexpr int kIndexEntryExtra = 8;
constexpr int kIndexEntryDuplicatesExtra = 12;
constexpr int kIndexPageHeader = 12;
constexpr int kRootPageEmptyMark = 8;  // four 0xFF bytes in an empty root page
constexpr int kFreePageNext = 8;       // a free page names the next free page here
constexpr int kTailPointerSize = 4;
constexpr int kLinkSize = 8;  // previous and next position

// Collating page: a mark, the sequence's name and the table.
constexpr int kCollatingMarkOffset = 6;
constexpr uint8_t kCollatingMark = 0xAC;
constexpr int kCollatingNameOffset = 7;
constexpr int kCollatingNameSize = 8;
constexpr int kCollatingTableOffset = 15;

// Fragment pages: fragments packed from kFragmentData, a table of count + 1 words growing down from
// the end of the page. Bit 15 of an entry: the fragment starts with the pointer to the rest.
constexpr int kFragmentMark = 6;
constexpr int kFragmentCount = 10;
constexpr int kFragmentData = 12;
constexpr uint16_t kFragmentContinues = 0x8000;
constexpr uint16_t kFragmentOffsetMask = 0x7FFF;
constexpr uint16_t kFragmentDeleted = 0xFFFF;
constexpr int kMaxFragmentIndex = 254;

}  // namespace platform::page_format
