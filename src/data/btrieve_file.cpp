/*
 * Turns operations on one record file into engine calls that share a position block, through which
 * the engine knows the open file from call to call. Open has that block filled and then asks Stat
 * for the record length, which sizes the buffer that CallRecord uses. Close, also run by the
 * destructor, ends the use of the file.
 */
#include "data/btrieve_file.h"

#include "platform/code_page.h"

namespace {

constexpr uint16_t kOpOpen = 0;
constexpr uint16_t kOpClose = 1;
constexpr uint16_t kOpInsert = 2;
constexpr uint16_t kOpUpdate = 3;
constexpr uint16_t kOpCreate = 14;
constexpr uint16_t kOpStat = 15;
constexpr uint16_t kStatBufferLength = 256;
constexpr uint8_t kStatKeyLength = 64;
constexpr qsizetype kKeyBufferSize = 256;

// The path as the engine takes it: code page 1252, NUL-ended, in a buffer as long as the key
// length that goes with it.
QByteArray PathKey(const QString& path) {
    // The cut at 255 bytes leaves room for at least one NUL: a 5-byte path is followed by 251 of
    // them.
    QByteArray key = platform::ToCp1252(path).left(kKeyBufferSize - 1);
    key.append(kKeyBufferSize - key.size(), '\0');
    return key;
}

}  // namespace

CBtrieveFile::~CBtrieveFile() {
    Close();
}

int16_t CBtrieveFile::CallEngine(uint16_t operation, void* data, uint16_t* dataLength, void* key,
                                 uint8_t keyLength, int8_t keyNumber) {
    // The binding is fetched for each call, so a file destroyed after the binding is unregistered
    // makes no call.
    CBtrieveApi* api = GetBtrieveApi();
    return api ? api->Call(operation, position_.data(), data, dataLength, key, keyLength, keyNumber)
               : kBtrieveNotLoaded;
}

int16_t CBtrieveFile::Open(const QString& path, int8_t openMode) {
    if (open_) Close();
    QByteArray key = PathKey(path);
    uint16_t noData = 0;
    const int16_t status = CallEngine(kOpOpen, nullptr, &noData, key.data(), keyLength_, openMode);
    if (status != 0) return status;
    // Set before Stat, so that the file is still closed later when Stat fails; Open then returns 0
    // with a record length of 0.
    open_ = true;
    recordLength_ = 0;

    std::vector<uint8_t> stat(kStatBufferLength);
    std::vector<uint8_t> statKey(kStatKeyLength);
    uint16_t statLength = kStatBufferLength;
    if (CallEngine(kOpStat, stat.data(), &statLength, statKey.data(), kStatKeyLength, 0) != 0) return 0;
    // The length is the low-byte-first word at the start of the Stat data: bytes 2C 01 (hex) give
    // 300.
    recordLength_ = uint16_t(stat[0] | stat[1] << 8);
    record_.assign(recordLength_, 0);
    return 0;
}

int16_t CBtrieveFile::Create(const void* fileSpec, uint16_t specLength, const QString& path,
                             int8_t createMode) {
    QByteArray key = PathKey(path);
    uint16_t length = specLength;
    return CallEngine(kOpCreate, const_cast<void*>(fileSpec), &length, key.data(), keyLength_, createMode);
}

int16_t CBtrieveFile::Call(uint16_t operation, void* data, uint16_t* dataLength, void* key,
                           int8_t keyNumber) {
    return CallEngine(operation, data, dataLength, key, keyLength_, keyNumber);
}

int16_t CBtrieveFile::CallRecord(uint16_t operation, uint8_t** record, void* key, int8_t keyNumber) {
    // A copy, because the engine writes the returned length into it and recordLength_ must stay.
    uint16_t length = recordLength_;
    if (operation == kOpInsert || operation == kOpUpdate) {
        return CallEngine(operation, record ? *record : nullptr, &length, key, keyLength_, keyNumber);
    }
    uint8_t* buffer = record_.empty() ? nullptr : record_.data();
    // Handed back before the call, whatever its status; the buffer belongs to this object and is
    // gone after Close.
    if (record) *record = buffer;
    return CallEngine(operation, buffer, &length, key, keyLength_, keyNumber);
}

int16_t CBtrieveFile::Close() {
    if (!open_) return 0;
    uint16_t noData = 0;
    const int16_t status = CallEngine(kOpClose, nullptr, &noData, nullptr, keyLength_, 0);
    record_.clear();
    // Cleared even when the engine reports an error, so the destructor does not try again.
    open_ = false;
    return status;
}
