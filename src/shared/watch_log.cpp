#include "shared/watch_log.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <optional>

#include "platform/binary_reader.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "shared/dos_file.h"

namespace {

constexpr unsigned kWatchOpenFlags = platform::OF_READWRITE | platform::OF_SHARE_EXCLUSIVE;
constexpr int kDefaultMaxRecords = 3400;
constexpr int kHighestWatchType = 99;
constexpr int kPointerWatchType = 99;
constexpr int kPointerVersion = 5;

// Another workstation holds the file for the time of one record; a few short waits outlast it.
constexpr int kOpenAttempts = 10;
constexpr int kOpenRetryMs = 10;

// Column widths of a record line.
constexpr int kYearWidth = 4;
constexpr int kNameWidth = 24;  // make, model, section
constexpr int kTitleWidth = 26;
constexpr int kFileNameWidth = 8;
constexpr int kCaptionWidth = 26;

// Offsets in the pointer slot: the version digits, a blank, then the next slot's number.
constexpr int kVersionOffset = 132;
constexpr int kVersionBlankOffset = 134;
constexpr int kNextSlotOffset = 135;
constexpr int kNextSlotDigits = 5;

QString g_hostDirectory;
uint16_t g_maxRecords = kDefaultMaxRecords;

// Cut and padded to the column; control characters would break the line, so they become blanks.
QString Column(const QString& text, int width) {
    QString column = text.left(width);
    for (QChar& c : column) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    }
    return column.leftJustified(width, u' ');
}

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString ComposeLine(int type, const QDateTime& when, const CWatchRecord& r) {
    const QStringList fields = {
        Quoted(QString::asprintf("%02d", type)),
        Quoted(when.toString(QStringLiteral("MM/dd/yy"))),
        Quoted(when.toString(QStringLiteral("HH:mm:ss"))),
        Quoted(Column(r.fileName, kFileNameWidth)),
        Quoted(Column(r.year, kYearWidth)),
        Quoted(Column(r.make, kNameWidth)),
        Quoted(Column(r.model, kNameWidth)),
        Quoted(Column(r.section, kNameWidth)),
        Quoted(Column(r.title, kTitleWidth)),
        Quoted(Column(r.caption, kCaptionWidth)),
    };
    return fields.join(u',');
}

QString HeaderText(int slotLength) {
    static const char* const kColumns[] = {"WatchType", "Date",  "Time",    "FileName", "Year",
                                           "Make",      "Model", "Section", "Title",    "Caption"};
    QStringList names;
    for (const char* name : kColumns)
        names << Quoted(QString::fromLatin1(name));
    return names.join(u',').leftJustified(slotLength - 2, u' ');
}

QString PointerText(uint16_t nextSlot) {
    CWatchRecord pointer;
    pointer.title = QString::asprintf("WATCH%.2d %5.5u", kPointerVersion, unsigned{nextSlot});
    return ComposeLine(kPointerWatchType, platform::Clock::Now(), pointer);
}

// The bytes of one slot: the text filled with NUL (or cut) to slotLength - 2, then CR LF.
QByteArray SlotBytes(const QByteArray& text, int slotLength) {
    QByteArray slot = text.left(slotLength - 2);
    slot.append(slotLength - 2 - slot.size(), '\0');
    slot.append("\r\n");
    return slot;
}

bool WriteSlot(CDosFile& file, uint16_t slot, const QByteArray& text, int slotLength) {
    const QByteArray bytes = SlotBytes(text, slotLength);
    const uint32_t offset = uint32_t{slot} * static_cast<uint32_t>(slotLength);
    return file.Seek(static_cast<int32_t>(offset), platform::kSeekSet) &&
           file.Write(bytes.constData(), static_cast<uint16_t>(bytes.size()));
}

bool IsEmpty(CDosFile& file) {
    char byte = 0;
    bool atEnd = false;
    return file.Seek(0, platform::kSeekSet) && file.Read(&byte, 1, &atEnd) && atEnd;
}

// An empty file is a log that its creator has not written yet (or that we just created).
bool GiveEmptyFileItsHeader(CDosFile& file, int slotLength) {
    return !IsEmpty(file) || WriteWatchHeader(file, kWatchFirstRecordSlot, slotLength);
}

bool IsDigit(uint8_t byte) {
    return byte >= '0' && byte <= '9';
}

}  // namespace

void InitWatchLog(const QString& zovIniPath, const QString& hostDirectory) {
    g_hostDirectory = hostDirectory;
    const int maxRecords = platform::GetProfileInt(zovIniPath, QStringLiteral("Watch"),
                                                   QStringLiteral("MaxRecords"), kDefaultMaxRecords);
    g_maxRecords = static_cast<uint16_t>(maxRecords);
}

void StripPathAndExtension(QString& text) {
    if (text.isEmpty()) return;
    text = text.mid(text.lastIndexOf(u'\\') + 1);
    const qsizetype dot = text.lastIndexOf(u'.');
    if (dot >= 0) text.truncate(dot);
    text = text.toUpper();
}

void WriteWatchRecord(int watchType, CWatchRecord& record) {
    if (watchType < 0 || watchType > kHighestWatchType) return;  // the column holds two digits
    const QDateTime now = platform::Clock::Now();
    StripPathAndExtension(record.fileName);
    // A longer name would lengthen the slot and wreck every slot of the log.
    record.fileName.truncate(kFileNameWidth);

    auto blankVehicleAndArticle = [&record] {
        record.title.clear();
        record.section.clear();
        record.fileName.clear();
        record.year.clear();
        record.make.clear();
        record.model.clear();
    };
    switch (watchType) {
        case 0:
        case 4:
        case 7:
        case 11:
            record.caption.clear();
            break;
        case 2:
        case 9:
            blankVehicleAndArticle();
            break;
        case 5:
            record.title.clear();
            record.fileName.clear();
            record.caption = record.helpFile;
            break;
        case 6:
            blankVehicleAndArticle();
            record.caption = record.helpFile;
            break;
        case 10:
            blankVehicleAndArticle();
            record.caption.clear();
            break;
        case kWatchNothing:
            return;
        case 13:
            record.title.clear();
            record.caption.clear();
            break;
        default:
            break;
    }
    record.caption = ComposeLine(watchType, now, record);
    AppendWatchLine(record);
}

void AppendWatchLine(CWatchRecord& record) {
    if (g_hostDirectory.isEmpty()) return;
    QString path = g_hostDirectory;
    AppendPathComponent(path, QStringLiteral("WATCH.TXT"));
    const QByteArray line = platform::ToCp1252(record.caption);
    const int slotLength = static_cast<int>(line.size()) + 2;

    CDosFile file;
    bool ready = false;
    for (int attempt = 1;; ++attempt) {
        if (file.Open(path, kWatchOpenFlags, false, true)) {
            ready = GiveEmptyFileItsHeader(file, slotLength);
            break;
        }
        if (!platform::FileExists(path)) {
            ready = CreateWatchFile(path, file, slotLength);
            if (file.IsOpen()) break;
            if (!platform::FileExists(path)) return;  // the directory cannot take it
        }
        // Held by another workstation (or not ours to write): leave it alone, lose this record.
        if (attempt == kOpenAttempts) return;
        platform::Clock::Sleep(kOpenRetryMs);
    }

    uint16_t slot = 0;
    if (!ready || !ReadWatchNextSlot(file, slotLength, &slot)) {
        // Not a log of ours (or a new one that never got its header): it begins anew with the next
        // record. Removed while still held, so that no other writer can have taken it over.
        platform::DeleteFile(path);
        file.Close();
        return;
    }
    // A record that does not fit (a full disc) is lost, and the log stays as it was: a slot written
    // in part at the end is cut off again. The pointer still names that slot, so a failed header
    // leaves nothing wrong either.
    const std::optional<qint64> size = platform::FileSize(path);
    if (!WriteSlot(file, slot, line, slotLength)) {
        if (size && qint64{slot} * slotLength >= *size) file.Truncate(*size);
        file.Close();
        return;
    }
    const uint16_t next = slot >= g_maxRecords ? kWatchFirstRecordSlot : static_cast<uint16_t>(slot + 1);
    WriteWatchHeader(file, next, slotLength);
    file.Close();
}

bool CreateWatchFile(const QString& dosPath, CDosFile& file, int slotLength) {
    if (!file.Open(dosPath, kWatchOpenFlags, true, true)) return false;
    return GiveEmptyFileItsHeader(file, slotLength);
}

bool ReadWatchNextSlot(CDosFile& file, int slotLength, uint16_t* nextSlot) {
    if (slotLength < kNextSlotOffset + kNextSlotDigits) return false;
    QByteArray bytes(slotLength, '\0');
    bool atEnd = false;
    if (!file.Seek(slotLength, platform::kSeekSet) ||
        !file.Read(bytes.data(), static_cast<uint16_t>(slotLength), &atEnd) || atEnd) {
        return false;
    }
    platform::BinaryReader slot(bytes);
    if (!bytes.startsWith("\"99\"")) return false;
    const uint8_t tens = slot.byteAtOffset(kVersionOffset);
    const uint8_t units = slot.byteAtOffset(kVersionOffset + 1);
    if (!IsDigit(tens) || !IsDigit(units) || slot.byteAtOffset(kVersionBlankOffset) != ' ') return false;
    if ((tens - '0') * 10 + (units - '0') != kPointerVersion) return false;

    unsigned value = 0;
    int digits = 0;
    for (; digits < kNextSlotDigits; ++digits) {
        const uint8_t byte = slot.byteAtOffset(kNextSlotOffset + digits);
        if (!IsDigit(byte)) break;
        value = value * 10 + (byte - '0');
    }
    if (digits == 0 || value < kWatchFirstRecordSlot || value > UINT16_MAX) return false;
    *nextSlot = static_cast<uint16_t>(value);
    return true;
}

bool WriteWatchHeader(CDosFile& file, uint16_t nextSlot, int slotLength) {
    // Both slots in one write, so that a writer killed in between leaves no log with a header alone.
    const QByteArray bytes = SlotBytes(platform::ToCp1252(HeaderText(slotLength)), slotLength) +
                             SlotBytes(platform::ToCp1252(PointerText(nextSlot)), slotLength);
    return file.Seek(0, platform::kSeekSet) &&
           file.Write(bytes.constData(), static_cast<uint16_t>(bytes.size()));
}
