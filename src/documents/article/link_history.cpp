/*
 * Keeps the link back-stack in a file of fixed 105-byte records. PushLinkHistory appends a record
 * marked as on the stack; PopLinkHistory searches backwards from the end for the newest one not
 * yet popped and changes only its state byte. Each call opens the file anew, so the state bytes in
 * the file decide what is popped, while count_ only follows along for Count. The CLinkHistory
 * object must exist before the first push, since making it deletes the file.
 */
#include "documents/article/link_history.h"

#include <QByteArray>

#include "documents/article/article_locator.h"
#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace {

constexpr uint32_t kCouldNotOpen = 2;
constexpr uint32_t kCouldNotRead = 29;
constexpr uint32_t kCouldNotWrite = 110;
constexpr uint32_t kCouldNotDelete = 111;
const QString kFileName = QStringLiteral("HYPERLNK.FLE");

// The record: state at 0, name at 1 to 12, position at 13 to 16, title at 17 to 103. Byte 104
// stays NUL.
constexpr int kStateOffset = 0;
constexpr int kNameOffset = 1;
constexpr int kPositionOffset = 13;
constexpr int kTitleOffset = 17;
constexpr char kOnStack = 1;
constexpr char kPopped = 0;

void Report(uint32_t error, const QString& path) {
    ReportError(error, kSourceProgram, path, ZOV_HERE);
}

// Clears only the read-only bit and keeps the other attributes. A failure is not reported here; it
// shows when the file is opened.
void MakeWritable(const QString& path) {
    if (const auto attributes = platform::GetFileAttributes(path))
        platform::SetFileAttributes(path, *attributes & ~unsigned(platform::kAttrReadOnly));
}

// A text that fills its field has no NUL after it, so the field length is the limit and a NUL only
// shortens it.
QString FieldText(const QByteArray& record, int offset, int length) {
    QByteArray field = record.mid(offset, length);
    const int nul = field.indexOf('\0');
    if (nul >= 0) field.truncate(nul);
    return QString::fromLatin1(field);
}

// Longer text is cut to the field. Shorter text leaves the zero bytes the record was filled with,
// and FieldText stops at them.
void PutField(QByteArray& record, int offset, int length, const QString& text) {
    const QByteArray bytes = text.toLatin1().left(length);
    record.replace(offset, int(bytes.size()), bytes);
}

void DeleteHistoryFile() {
    const QString path = LinkHistoryPath();
    if (platform::FileExists(path) && !platform::DeleteFile(path)) Report(kCouldNotDelete, path);
}

}  // namespace

QString LinkHistoryPath() {
    QString path = GetWorkstationDirectory();
    AppendPathComponent(path, kFileName);
    return path;
}

CLinkHistory::CLinkHistory() {
    // A file left from an earlier run would hold entries that count_, starting at 0, knows nothing
    // of.
    DeleteHistoryFile();
}

CLinkHistory::~CLinkHistory() {
    DeleteHistoryFile();
}

bool PushLinkHistory(const CArticleLocator& locator, CLinkHistory& history) {
    const QString path = LinkHistoryPath();
    platform::FileHandle file;
    bool opened = false;
    if (platform::FileExists(path)) {
        MakeWritable(path);
        opened = file.open(path, platform::OF_READWRITE | platform::OF_SHARE_DENY_WRITE);
    } else {
        opened = file.create(path);
    }
    if (!opened) {
        Report(kCouldNotOpen, path);
        return false;
    }
    QByteArray record(kLinkRecordSize, '\0');
    record[kStateOffset] = kOnStack;
    PutField(record, kNameOffset, kLinkNameLength, locator.GetFileName());
    const StoredPosition position = locator.GetPosition();
    for (int i = 0; i < int(sizeof(position)); ++i)
        record[kPositionOffset + i] = char((position >> (8 * i)) & 0xFF);
    PutField(record, kTitleOffset, kLinkTitleLength, locator.GetTitle());
    if (file.seek(0, platform::kSeekEnd) < 0) return false;
    if (file.write(record.constData(), kLinkRecordSize) != kLinkRecordSize) {
        Report(kCouldNotWrite, path);
        return false;
    }
    // The close is checked as well, and the entry is counted only after it succeeds.
    if (!file.close()) {
        Report(kCouldNotWrite, path);
        return false;
    }
    ++history.count_;
    return true;
}

bool PopLinkHistory(CArticleLocator* locator, CLinkHistory& history) {
    const QString path = LinkHistoryPath();
    MakeWritable(path);
    platform::FileHandle file;
    if (!file.open(path, platform::OF_READWRITE | platform::OF_SHARE_DENY_WRITE)) {
        Report(kCouldNotOpen, path);
        return false;
    }
    // Only whole records count; a torn tail is passed over.
    const int64_t size = file.size();
    QByteArray record(kLinkRecordSize, '\0');
    // The start of the last whole record: 315 bytes give 210, and so do 320. An empty file gives
    // -105, which the loop reports as a read error.
    int64_t offset = size < 0 ? -1 : (size / kLinkRecordSize - 1) * kLinkRecordSize;
    for (;; offset -= kLinkRecordSize) {
        if (offset < 0 || file.seek(offset, platform::kSeekSet) != offset ||
            file.read(record.data(), kLinkRecordSize) != kLinkRecordSize) {
            Report(kCouldNotRead, path);
            return false;
        }
        // Popped records stay in the file, so they are passed over: with the states 1, 1, 0 the
        // record at 105 is taken. A later push goes behind them all and is found first.
        if (record[kStateOffset] != kPopped) break;
    }
    if (record[kStateOffset] != kOnStack) {
        Report(kCouldNotRead, path);  // a state no push writes: the file is damaged
        return false;
    }
    StoredPosition position = 0;
    // The cast to uint8_t comes first, since a signed char from 0x80 up would set all the higher
    // bits as well.
    for (int i = 0; i < int(sizeof(position)); ++i)
        position |= StoredPosition(uint8_t(record[kPositionOffset + i])) << (8 * i);
    locator->SetFileName(FieldText(record, kNameOffset, kLinkNameLength));
    locator->SetTitle(FieldText(record, kTitleOffset, kLinkTitleLength));
    locator->SetPosition(position);
    locator->SetGoToPosition();
    const char popped = kPopped;
    // Marked only after the entry has been read. When this write fails, the answer is false
    // although the locator already holds the entry.
    if (file.seek(offset + kStateOffset, platform::kSeekSet) != offset + kStateOffset ||
        file.write(&popped, 1) != 1) {
        Report(kCouldNotWrite, path);
        return false;
    }
    file.close();
    if (history.count_ > 0) --history.count_;
    return true;
}
