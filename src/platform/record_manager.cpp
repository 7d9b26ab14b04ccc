// The table of open files and the operations that need none: Open, Close, Create, Stop, Version.
#include "platform/record_manager.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/code_page.h"
#include "platform/created_record_file.h"
#include "platform/disc_record_source.h"
#include "platform/dos_path.h"
#include "platform/record_open_file.h"
#include "platform/record_page_file.h"
#include "platform/record_status.h"

namespace platform {

namespace {

// A bound position block: a mark, the table index, and the serial of that open.
constexpr uint8_t kBlockMark[4] = {'R', 'M', 'P', 'B'};
// After the four mark bytes come a 32-bit table index at bytes 4 to 7 and a 64-bit serial at bytes
// 8 to 15; the rest of the block stays zero.
constexpr int kIndexAt = 4;
constexpr int kSerialAt = 8;
constexpr int kHeadSize = 16;  // enough to tell the two kinds of file apart
constexpr uint16_t kVersionMajor = 6;
constexpr uint16_t kVersionMinor = 15;
constexpr char kEngineType = 'W';
constexpr int kVersionSize = 5;

// An entry with a null file is free and may be taken by a later open. The serial tells successive
// users of the same entry apart.
struct Slot {
    uint64_t serial = 0;
    std::unique_ptr<OpenRecordFile> file;
};

// Guards openFiles and nextSerial. BtrCall takes it once for the whole call and it is not
// recursive, so the functions below must not lock it again.
std::mutex managerMutex;
std::vector<Slot> openFiles;
// Starts at 1 because an unused Slot has serial 0. Stop does not reset it.
uint64_t nextSerial = 1;

// The file that a block names, or null. Index, occupancy and serial must all match: a copy of a
// block bound to entry 2 with serial 5 finds nothing once entry 2 has been reopened with serial 9.
OpenRecordFile* Find(const uint8_t* block, size_t* index = nullptr) {
    if (!block || std::memcmp(block, kBlockMark, sizeof kBlockMark) != 0) return nullptr;
    uint32_t at = 0;
    uint64_t serial = 0;
    // Copied out rather than read through a cast, since the caller's block may have any alignment.
    std::memcpy(&at, block + kIndexAt, sizeof at);
    std::memcpy(&serial, block + kSerialAt, sizeof serial);
    if (at >= openFiles.size() || !openFiles[at].file || openFiles[at].serial != serial) return nullptr;
    if (index) *index = at;
    return openFiles[at].file.get();
}

// Takes the lowest free entry and grows the table only when there is none. Growth moves the Slots
// but not the OpenRecordFile objects they own.
void Bind(uint8_t* block, std::unique_ptr<OpenRecordFile> file) {
    size_t at = 0;
    while (at < openFiles.size() && openFiles[at].file)
        ++at;
    if (at == openFiles.size()) openFiles.emplace_back();
    openFiles[at] = {nextSerial++, std::move(file)};
    std::memset(block, 0, kPositionBlockSize);
    std::memcpy(block, kBlockMark, sizeof kBlockMark);
    uint32_t index = uint32_t(at);
    std::memcpy(block + kIndexAt, &index, sizeof index);
    std::memcpy(block + kSerialAt, &openFiles[at].serial, sizeof(uint64_t));
}

int16_t Close(uint8_t* block) {
    size_t at = 0;
    if (!Find(block, &at)) return kStatusFileNotOpen;
    // The entry is emptied, not erased: erasing would shift the later entries, whose indexes are
    // held in other callers' blocks. Assigning an empty Slot also destroys the file and its
    // source.
    openFiles[at] = Slot();
    std::memset(block, 0, kPositionBlockSize);
    return kStatusOk;
}

// The real path named by the NUL-ended DOS path in a key buffer; empty when it names nothing.
QString PathFromKey(const uint8_t* key, uint8_t keyLength) {
    if (!key) return {};
    size_t length = 0;
    // keyLength bounds the scan, so a path with no NUL ends where the key buffer ends.
    while (length < keyLength && key[length] != 0)
        ++length;
    QString dosPath = FromCp1252(QByteArrayView(reinterpret_cast<const char*>(key), qsizetype(length)));
    // Padding blanks are not part of the name; a buffer of blanks alone counts as no path.
    while (dosPath.endsWith(QLatin1Char(' ')))
        dosPath.chop(1);
    return dosPath.isEmpty() ? QString() : RealPath(dosPath);
}

// May be shorter than kHeadSize, and is empty when the file cannot be opened.
QByteArray Head(const QString& realPath) {
    QFile file(realPath);
    return file.open(QIODevice::ReadOnly) ? file.read(kHeadSize) : QByteArray();
}

int16_t Open(uint8_t* block, const uint8_t* key, uint8_t keyLength, int8_t mode) {
    if (!block || mode < kOpenExclusive || mode > kOpenNormal) return kStatusInvalidOperation;
    QString path = PathFromKey(key, keyLength);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return kStatusFileNotFound;
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) return kStatusFileNotFound;
    QByteArray head = probe.read(kHeadSize);
    probe.close();

    auto file = std::make_unique<OpenRecordFile>();
    // This value stands when neither kind of file recognises the head; otherwise the opener that
    // is called reports through it.
    int16_t status = kStatusNotRecordFile;
    if (IsCreatedRecordFile(head)) {
        file->readOnly = mode == kOpenReadOnly;
        file->source = OpenCreatedRecordFile(path, file->readOnly, &status);
    } else if (RecordPageFile::Recognises(head)) {
        // Set whatever mode the caller asked for, so Write and Delete refuse disc files.
        file->readOnly = true;
        file->source = OpenDiscRecordFile(path, &status);
    }
    // Returning before the block is touched means that a failed Open leaves the file it named
    // still open and bound.
    if (status != kStatusOk) return status;
    Close(block);  // a block that still names an open file: that file is done with
    Bind(block, std::move(file));
    return kStatusOk;
}

int16_t Create(const void* spec, uint16_t specLength, const uint8_t* key, uint8_t keyLength, int8_t mode) {
    QString path = PathFromKey(key, keyLength);
    if (path.isEmpty()) return kStatusCreateIoError;
    // Any mode other than kCreateNoOverwrite replaces an existing file, within the limits below.
    bool overwrite = mode != kCreateNoOverwrite;
    QFileInfo existing(path);
    if (existing.exists()) {
        if (!overwrite) return kStatusFileExists;
        if (existing.isDir()) return kStatusCreateIoError;
        // Only a file of our own making (or an empty one) is replaced; never a disc file.
        QByteArray head = Head(path);
        if (existing.size() != 0 && !IsCreatedRecordFile(head)) return kStatusAccessDenied;
    }
    QByteArrayView bytes(static_cast<const char*>(spec), spec ? specLength : 0);
    return CreateRecordFile(path, bytes, overwrite);
}

// Writes two little-endian words and the engine letter: 6.15 gives 06 00 0F 00 'W'. A null data
// buffer arrives with capacity 0 and is turned away by the size check.
int16_t Version(void* data, uint16_t capacity, uint16_t* dataLength) {
    if (capacity < kVersionSize) return kStatusDataBufferTooShort;
    uint8_t* out = static_cast<uint8_t*>(data);
    out[0] = uint8_t(kVersionMajor & 0xFF);
    out[1] = uint8_t(kVersionMajor >> 8);
    out[2] = uint8_t(kVersionMinor & 0xFF);
    out[3] = uint8_t(kVersionMinor >> 8);
    out[4] = uint8_t(kEngineType);
    *dataLength = kVersionSize;
    return kStatusOk;
}

}  // namespace

int16_t BtrCall(uint16_t operation, uint8_t* positionBlock, void* data, uint16_t* dataLength, void* key,
                uint8_t keyLength, int8_t keyNumber, const uint8_t* clientId) {
    (void)clientId;  // every client shares one table
    std::lock_guard lock(managerMutex);
    uint16_t ignoredLength = 0;
    // Gives the operations a length they can always write to, even when the caller passed none.
    if (!dataLength) dataLength = &ignoredLength;
    // With no data buffer the capacity is 0, so the size checks further down also cover the null
    // pointer. The key buffer is treated the same way.
    uint16_t capacity = data ? *dataLength : 0;
    uint8_t* keyBytes = static_cast<uint8_t*>(key);
    if (!keyBytes) keyLength = 0;

    switch (operation) {
        case kOpOpen:
            return Open(positionBlock, keyBytes, keyLength, keyNumber);
        case kOpClose:
            return Close(positionBlock);
        case kOpCreate:
            return Create(data, capacity, keyBytes, keyLength, keyNumber);
        case kOpStop:
            // The callers' blocks are not cleared; they stop matching because their entries are
            // gone and their serials are not issued again.
            openFiles.clear();
            return kStatusOk;
        case kOpVersion:
            return Version(data, capacity, dataLength);
        default:
            break;
    }
    // Tested before the block, so an unknown operation gives kStatusInvalidOperation even when no
    // file is open.
    if (!IsFileOperation(operation)) return kStatusInvalidOperation;
    OpenRecordFile* file = Find(positionBlock);
    if (!file) return kStatusFileNotOpen;
    // The capacity is carried by value because *dataLength is overwritten with the length
    // returned.
    CallBuffers call{static_cast<uint8_t*>(data), capacity, dataLength, keyBytes, keyLength, keyNumber};
    return RunFileOperation(operation, *file, call);
}

}  // namespace platform
