// The operations of the record manager on one open file: key-ordered and physical reads, the
// positions, the writes and Stat.
#include <algorithm>
#include <cstring>

#include "platform/record_file_spec.h"
#include "platform/record_open_file.h"
#include "platform/record_status.h"

namespace platform {

namespace {

constexpr int kPositionSize = 4;

// Positions travel as record-file longs: the high word first, each word little-endian.
void PutPosition(uint8_t* out, uint32_t position) {
    // Position 0x00012A06 is written as 01 00 06 2A: high word 0x0001, then low word 0x2A06.
    out[0] = uint8_t(position >> 16);
    out[1] = uint8_t(position >> 24);
    out[2] = uint8_t(position);
    out[3] = uint8_t(position >> 8);
}

// The inverse of PutPosition: 01 00 06 2A gives 0x00012A06 again. The caller must have made sure
// of four readable bytes.
uint32_t TakePosition(const uint8_t* in) {
    return uint32_t(in[0]) << 16 | uint32_t(in[1]) << 24 | uint32_t(in[2]) | uint32_t(in[3]) << 8;
}

// Takes the code without the key-only bias, and rests on the Get codes from kOpGetEqual to
// kOpGetLast forming one range.
bool IsGet(uint16_t operation) {
    return operation >= kOpGetEqual && operation <= kOpGetLast;
}

// The record into the data buffer, as far as it goes.
int16_t Deliver(const QByteArray& bytes, const CallBuffers& call) {
    // A record of 100 bytes into a buffer of 60 copies the first 60, sets the length to 60 and
    // returns kStatusDataBufferTooShort.
    size_t count = std::min(size_t(call.capacity), size_t(bytes.size()));
    // With nothing to copy the data pointer may be null, so memcpy is skipped.
    if (count) std::memcpy(call.data, bytes.constData(), count);
    *call.dataLength = uint16_t(count);
    return size_t(bytes.size()) > count ? kStatusDataBufferTooShort : kStatusOk;
}

// Checks neither the key number nor the room in the key buffer: call it only after CheckKeyPath
// has returned kStatusOk for the same call.
void DeliverKey(const OpenRecordFile& file, const CallBuffers& call, const QByteArray& record) {
    QByteArray value = ExtractKey(file.source->layout().keys[size_t(call.keyNumber)], record);
    if (!value.isEmpty()) std::memcpy(call.key, value.constData(), size_t(value.size()));
}

// The key path of a call: 6 when there is no such key (or it cannot be ordered), 21 when the key
// buffer cannot hold its value.
int16_t CheckKeyPath(const OpenRecordFile& file, const CallBuffers& call) {
    const auto& keys = file.source->layout().keys;
    // The sign is tested first, as the key number is a signed byte that is then used as an index.
    if (call.keyNumber < 0 || size_t(call.keyNumber) >= keys.size()) return kStatusInvalidKeyNumber;
    const RecordKey& key = keys[size_t(call.keyNumber)];
    if (!IsOrderable(key)) return kStatusInvalidKeyNumber;
    return key.length() > call.keyLength ? kStatusKeyBufferTooShort : kStatusOk;
}

// Makes a record the current one and lifts the deleted mark. Callers come here only after the
// source has succeeded, so a failed operation leaves the former position in place.
void Land(OpenRecordFile& file, FoundRecord found) {
    file.hasCurrent = true;
    file.currentDeleted = false;
    file.current = std::move(found);
}

// The key-ordered reads. The call's key number picks the path, the key buffer supplies the value
// to look for where one is needed, and the source does the search on sort keys.
int16_t Get(uint16_t operation, OpenRecordFile& file, const CallBuffers& call) {
    bool keyOnly = operation > kOpKeyOnlyBias;
    uint16_t base = keyOnly ? uint16_t(operation - kOpKeyOnlyBias) : operation;
    int16_t status = CheckKeyPath(file, call);
    if (status != kStatusOk) return status;
    const RecordLayout& layout = file.source->layout();
    const RecordKey& key = layout.keys[size_t(call.keyNumber)];
    const CollatingTable* table = layout.collating ? &*layout.collating : nullptr;
    // Called only by the five comparing operations; the others ignore what the key buffer holds on
    // entry. CheckKeyPath has already ensured that the buffer has key.length() bytes.
    auto sortKey = [&] { return SortKeyOfValue(key, QByteArrayView(call.key, key.length()), table); };

    FoundRecord found;
    switch (base) {
        case kOpGetEqual:
            status = file.source->seek(call.keyNumber, KeySeek::Equal, sortKey(), &found);
            break;
        case kOpGetGreater:
            status = file.source->seek(call.keyNumber, KeySeek::Greater, sortKey(), &found);
            break;
        case kOpGetGreaterOrEqual:
            status = file.source->seek(call.keyNumber, KeySeek::GreaterOrEqual, sortKey(), &found);
            break;
        case kOpGetLess:
            status = file.source->seek(call.keyNumber, KeySeek::Less, sortKey(), &found);
            break;
        case kOpGetLessOrEqual:
            status = file.source->seek(call.keyNumber, KeySeek::LessOrEqual, sortKey(), &found);
            break;
        case kOpGetFirst:
            status = file.source->seek(call.keyNumber, KeySeek::First, {}, &found);
            break;
        case kOpGetLast:
            status = file.source->seek(call.keyNumber, KeySeek::Last, {}, &found);
            break;
        default:  // Get Next, Get Previous
            // currentDeleted is not tested, because a deleted record still marks the place to go
            // on from.
            if (!file.hasCurrent) return kStatusInvalidPositioning;
            status = file.source->adjacent(call.keyNumber, file.current, base == kOpGetNext, &found);
            break;
    }
    if (status != kStatusOk) return status;
    // The position moves before the data is delivered, so a call that ends in
    // kStatusDataBufferTooShort has still moved to the record, and Get Next continues after it.
    Land(file, std::move(found));
    DeliverKey(file, call, file.current.data);
    // A key-only read leaves the data buffer and its length untouched.
    return keyOnly ? kStatusOk : Deliver(file.current.data, call);
}

// Physical reads follow no key: the key number is not checked and the key buffer is not written.
int16_t Step(uint16_t operation, OpenRecordFile& file, const CallBuffers& call) {
    StepTo how = operation == kOpStepFirst  ? StepTo::First
                 : operation == kOpStepLast ? StepTo::Last
                 : operation == kOpStepNext ? StepTo::Next
                                            : StepTo::Previous;
    // Only the relative steps need a place to start from; as with Get Next, that place may be a
    // deleted record.
    if ((how == StepTo::Next || how == StepTo::Previous) && !file.hasCurrent)
        return kStatusInvalidPositioning;
    FoundRecord found;
    int16_t status = file.source->step(how, file.current.position, &found);
    if (status != kStatusOk) return status;
    Land(file, std::move(found));
    return Deliver(file.current.data, call);
}

int16_t GetDirect(OpenRecordFile& file, const CallBuffers& call) {
    if (call.capacity < kPositionSize) return kStatusDataBufferTooShort;
    int16_t status = CheckKeyPath(file, call);
    if (status != kStatusOk) return status;
    FoundRecord found;
    // The position is taken from the data buffer here, before Deliver writes the record over the
    // same bytes.
    status = file.source->direct(TakePosition(call.data), &found);
    if (status != kStatusOk) return status;
    Land(file, std::move(found));
    DeliverKey(file, call, file.current.data);
    return Deliver(file.current.data, call);
}

// Insert and Update: the record in the data buffer, checked against the layout.
int16_t Write(uint16_t operation, OpenRecordFile& file, const CallBuffers& call) {
    if (file.readOnly || !file.source->writable()) return kStatusAccessDenied;
    // Insert needs no current record; Update needs one that has not been deleted.
    if (operation == kOpUpdate && (!file.hasCurrent || file.currentDeleted)) return kStatusInvalidPositioning;
    // Checked before the source is changed, so a bad key number or a short key buffer cannot fail
    // a call whose record is already written.
    int16_t status = CheckKeyPath(file, call);
    if (status != kStatusOk) return status;
    const RecordLayout& layout = file.source->layout();
    QByteArray record(reinterpret_cast<const char*>(call.data), call.capacity);
    // With a fixed part of 80 bytes, a fixed-length file takes exactly 80 bytes and a
    // variable-length file takes 80 or more.
    if (record.size() < layout.recordLength || (!layout.variable() && record.size() != layout.recordLength)) {
        return kStatusDataBufferTooShort;
    }
    // Update keeps this position; Insert has it replaced by that of the new record.
    FoundRecord written{file.current.position, record};
    status = operation == kOpInsert ? file.source->insert(record, &written.position)
                                    : file.source->update(written.position, record);
    if (status != kStatusOk) return status;
    Land(file, std::move(written));
    DeliverKey(file, call, file.current.data);
    return kStatusOk;
}

// The current record is kept and only marked, so Get Next and Step Next can go on from its place
// while Update, Get Position and a second Delete are refused.
int16_t Delete(OpenRecordFile& file) {
    if (file.readOnly || !file.source->writable()) return kStatusAccessDenied;
    if (!file.hasCurrent || file.currentDeleted) return kStatusInvalidPositioning;
    int16_t status = file.source->remove(file.current.position);
    if (status == kStatusOk) file.currentDeleted = true;
    return status;
}

// Delivered like a record, so a short buffer receives the start of the specification along with
// kStatusDataBufferTooShort. The current position does not change.
int16_t Stat(OpenRecordFile& file, const CallBuffers& call) {
    uint32_t records = 0;
    std::vector<uint32_t> distinct;
    int16_t status = file.source->counts(&records, &distinct);
    if (status != kStatusOk) return status;
    return Deliver(FileSpecOf(file.source->layout(), records, distinct), call);
}

}  // namespace

bool IsFileOperation(uint16_t operation) {
    switch (operation) {
        case kOpInsert:
        case kOpUpdate:
        case kOpDelete:
        case kOpStat:
        case kOpGetPosition:
        case kOpGetDirect:
        case kOpStepNext:
        case kOpStepFirst:
        case kOpStepLast:
        case kOpStepPrevious:
            return true;
        default:
            // The bias is subtracted only from codes above it, so the unsigned result cannot wrap.
            return IsGet(operation) ||
                   (operation > kOpKeyOnlyBias && IsGet(uint16_t(operation - kOpKeyOnlyBias)));
    }
}

int16_t RunFileOperation(uint16_t operation, OpenRecordFile& file, const CallBuffers& call) {
    switch (operation) {
        case kOpInsert:
        case kOpUpdate:
            return Write(operation, file, call);
        case kOpDelete:
            return Delete(file);
        case kOpStat:
            return Stat(file, call);
        case kOpGetPosition:
            // Unlike Next and Previous, this needs a live record: a deleted one has no position to
            // hand out.
            if (!file.hasCurrent || file.currentDeleted) return kStatusInvalidPositioning;
            if (call.capacity < kPositionSize) return kStatusDataBufferTooShort;
            PutPosition(call.data, file.current.position);
            *call.dataLength = kPositionSize;
            return kStatusOk;
        case kOpGetDirect:
            return GetDirect(file, call);
        case kOpStepNext:
        case kOpStepFirst:
        case kOpStepLast:
        case kOpStepPrevious:
            return Step(operation, file, call);
        default:
            // Tested here again, so that Get, whose default branch means Next or Previous, never
            // receives an unknown code.
            return IsFileOperation(operation) ? Get(operation, file, call) : kStatusInvalidOperation;
    }
}

}  // namespace platform
