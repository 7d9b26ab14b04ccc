/*
 * Reads and changes note records in a Btrieve file through its first key, handing the engine's
 * status codes back to the caller. Open has to succeed first. Update and Delete work on the
 * engine's current record, so a successful Read of that record has to come before them.
 */
#include "documents/annotation/annotation_file.h"

#include "data/btrieve_api.h"
#include "data/btrieve_file.h"
#include "documents/annotation/annotation_record.h"
#include "platform/record_status.h"

namespace {

constexpr int kKeyBufferSize = 256;
constexpr int8_t kNoteKey = 0;
constexpr int8_t kKeepExisting = -1;  // Create leaves a file that is there

// Call takes the key as a bare pointer without a length, so the key is copied into a zero-filled
// buffer of fixed size; a longer key is cut.
QByteArray KeyBuffer(const QByteArray& key) {
    QByteArray buffer(kKeyBufferSize, '\0');
    buffer.replace(0, int(std::min<qsizetype>(key.size(), kKeyBufferSize)), key.left(kKeyBufferSize));
    return buffer;
}

}  // namespace

AnnotationFile::AnnotationFile() : file_(std::make_unique<CBtrieveFile>()) {}

AnnotationFile::~AnnotationFile() = default;

bool AnnotationFile::Open() {
    const CBtrieveApi* api = GetBtrieveApi();
    if (!api || !api->IsLoaded()) return false;
    const QString path = AnnotationFilePath();
    if (file_->Open(path, platform::kOpenNormal) == platform::kStatusOk) return true;
    const QByteArray spec = AnnotationFileSpec();
    // The result is not checked, since the second Open decides. Keeping an existing file matters
    // because the first Open may have failed for reasons other than a missing file.
    file_->Create(spec.constData(), uint16_t(spec.size()), path, kKeepExisting);
    return file_->Open(path, platform::kOpenNormal) == platform::kStatusOk;
}

bool AnnotationFile::IsOpen() const {
    return file_->IsOpen();
}

int16_t AnnotationFile::Read(const QByteArray& key, QByteArray* record) {
    QByteArray buffer(kAnnotationBufferSize, '\0');
    QByteArray keyBuffer = KeyBuffer(key);
    // Goes in as the buffer's size and comes back as the record's length; on failure the caller's
    // record stays untouched.
    uint16_t length = kAnnotationBufferSize;
    const int16_t status =
        file_->Call(platform::kOpGetEqual, buffer.data(), &length, keyBuffer.data(), kNoteKey);
    if (status == platform::kStatusOk) *record = buffer.left(std::min<int>(length, kAnnotationBufferSize));
    return status;
}

uint8_t AnnotationFile::TypeOf(const QByteArray& key) {
    QByteArray record;
    // Any failed read gives 0, not only a missing note.
    return Read(key, &record) == platform::kStatusOk ? AnnotationTypeOf(record) : 0;
}

int16_t AnnotationFile::Insert(const QByteArray& record) {
    QByteArray data = record;
    QByteArray keyBuffer = KeyBuffer(record.left(kAnnotationKeyLength));
    uint16_t length = uint16_t(data.size());
    return file_->Call(platform::kOpInsert, data.data(), &length, keyBuffer.data(), kNoteKey);
}

int16_t AnnotationFile::Update(const QByteArray& record) {
    QByteArray data = record;
    QByteArray keyBuffer = KeyBuffer(record.left(kAnnotationKeyLength));
    uint16_t length = uint16_t(data.size());
    return file_->Call(platform::kOpUpdate, data.data(), &length, keyBuffer.data(), kNoteKey);
}

// No key is passed: the record last read is the one removed.
int16_t AnnotationFile::Delete() {
    QByteArray data(kAnnotationBufferSize, '\0');
    QByteArray keyBuffer(kKeyBufferSize, '\0');
    uint16_t length = kAnnotationBufferSize;
    return file_->Call(platform::kOpDelete, data.data(), &length, keyBuffer.data(), kNoteKey);
}
