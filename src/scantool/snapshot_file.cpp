/*
 * Writes snapshots to files, reads them back, and builds zeroed buffers for real-time frames. A
 * file is a magic, a head of little-endian 16-bit numbers and counted texts, then the frames as
 * bare values in sensor order. Nothing in it labels the fields, so WriteSnapshotFile and
 * parseSnapshot must keep the same order and sizes. A read hands its snapshot over only when the
 * whole parse has succeeded.
 */
#include "platform/binary_reader.h"
#include "scantool/scan_tool_codes.h"
#include "scantool/scan_tool_snapshot.h"

#include <QFile>
#include <QSaveFile>

namespace scantool {

namespace {

constexpr char kMagic[] = "ZAV";
constexpr int kMagicSize = 3;
constexpr int kRealTimeFramesMax = 0x7fff;  // frame numbers are 16-bit
constexpr int kSensorsMax = 0xffff;
constexpr int kCountedTextMax = 0xffff - 1;  // the stored length counts the NUL

void putU16(QByteArray& out, uint16_t value) {
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

// "ABC" is stored as 04 00 41 42 43 00. A text that is too long adds nothing and returns false.
bool putText(QByteArray& out, const QByteArray& text) {
    if (text.size() > kCountedTextMax) return false;
    putU16(out, uint16_t(text.size() + 1));
    out.append(text);
    out.append('\0');
    return true;
}

// A counted text; its length must fit in what is left. The text ends at its first NUL.
bool takeText(platform::BinaryReader& reader, QByteArray& text) {
    uint16_t length = reader.u16le();
    if (!reader.ok() || length > reader.remaining()) return false;
    QByteArrayView bytes = reader.bytes(length);
    // A text without a NUL is taken whole, and a length of 0 gives an empty text. The full length
    // has been read by now, so an early NUL does not shift the next field.
    qsizetype end = bytes.indexOf('\0');
    text = (end < 0 ? bytes : bytes.first(end)).toByteArray();
    return true;
}

int parseSnapshot(platform::BinaryReader& reader, ScanToolSnapshot& snapshot) {
    QByteArrayView magic = reader.bytes(kMagicSize);
    // Comes before the comparison so that a file of under 3 bytes is reported as short, not as
    // some other kind of file.
    if (!reader.ok()) return kSnapshotFileShort;
    if (magic != QByteArrayView(kMagic, kMagicSize)) return kNotSnapshotFile;
    snapshot.kind = reader.u16le();
    snapshot.firstFrame = reader.s16le();
    snapshot.lastFrame = reader.s16le();
    uint16_t sensorCount = reader.u16le();
    if (!reader.ok() || !takeText(reader, snapshot.title)) return kSnapshotFileShort;
    snapshot.number = reader.s16le();
    if (!reader.ok() || !takeText(reader, snapshot.headerText) || !takeText(reader, snapshot.vinText))
        return kSnapshotFileShort;
    // Every name takes at least its 2-byte length.
    if (qsizetype(sensorCount) * 2 > reader.remaining()) return kSnapshotFileShort;
    // The count has been held against the bytes left, so a false one cannot reserve room for names
    // the file has no space for.
    snapshot.sensorNames.reserve(sensorCount);
    for (int i = 0; i < sensorCount; ++i) {
        QByteArray name;
        if (!takeText(reader, name)) return kSnapshotFileShort;
        snapshot.sensorNames.append(name);
    }
    // Both ends count: frames -10 to 5 make 16, and a last frame just below the first makes none,
    // which is accepted. With 3 sensors those 16 frames need 16 * 3 * 23 = 1104 bytes, checked
    // before the frames are allocated.
    qsizetype frameCount = qsizetype(snapshot.lastFrame) - snapshot.firstFrame + 1;
    qsizetype frameSize = qsizetype(sensorCount) * SensorValue::kSize;
    if (frameCount < 0 || frameCount * frameSize > reader.remaining()) return kSnapshotFileShort;
    snapshot.frames.resize(size_t(frameCount));
    for (SensorFrame& frame : snapshot.frames) {
        frame.reserve(sensorCount);
        for (int i = 0; i < sensorCount; ++i)
            frame.push_back(SensorValue::fromBytes(reader.bytes(SensorValue::kSize)));
    }
    return reader.ok() ? kOk : kSnapshotFileShort;
}

}  // namespace

int CreateRealTimeBuffer(const QList<QByteArray>& sensorNames, int frameCount,
                         std::unique_ptr<ScanToolSnapshot>& out) {
    out.reset();
    // At the limit of 32767 frames the last frame is 32766, which still fits the 16-bit field.
    if (frameCount < 1 || frameCount > kRealTimeFramesMax || sensorNames.size() > kSensorsMax)
        return kOutOfMemory;
    auto snapshot = std::make_unique<ScanToolSnapshot>();
    snapshot->firstFrame = 0;
    snapshot->lastFrame = int16_t(frameCount - 1);
    snapshot->sensorNames = sensorNames;
    // Each value starts as an integer 0 with empty texts, so its type is Integer and not the Text
    // of a cleared value.
    SensorValue zero;
    zero.setInteger(0);
    snapshot->frames.assign(size_t(frameCount), SensorFrame(size_t(sensorNames.size()), zero));
    out = std::move(snapshot);
    return kOk;
}

int WriteSnapshotFile(const QString& path, const ScanToolSnapshot& snapshot) {
    if (snapshot.sensorCount() > kSensorsMax) return kSnapshotWriteFailed;
    // The reader works out the number of frames from these two fields alone, so a snapshot that
    // disagrees with them would not read back as it was.
    if (snapshot.frameCount() != snapshot.lastFrame - snapshot.firstFrame + 1) return kSnapshotWriteFailed;
    QByteArray head(kMagic, kMagicSize);
    putU16(head, snapshot.kind);
    // A negative frame number passes through unsigned unchanged in its bits: -5 is written as FB
    // FF, and s16le reads -5 again.
    putU16(head, uint16_t(snapshot.firstFrame));
    putU16(head, uint16_t(snapshot.lastFrame));
    putU16(head, uint16_t(snapshot.sensorCount()));
    bool fits = putText(head, snapshot.title);
    putU16(head, uint16_t(snapshot.number));
    fits = fits && putText(head, snapshot.headerText) && putText(head, snapshot.vinText);
    for (const QByteArray& name : snapshot.sensorNames)
        fits = fits && putText(head, name);
    // Refused before the file is opened, so an existing file at the path stays as it was.
    if (!fits) return kSnapshotWriteFailed;

    // QSaveFile writes to a temporary file and replaces the target only on commit, so each early
    // return below keeps the old snapshot.
    QSaveFile file(path);
    // Unbuffered, so that a write that fails (a full disc) shows at once and nothing is committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return kSnapshotWriteFailed;
    bool written = file.write(head) == head.size();
    for (const SensorFrame& frame : snapshot.frames) {
        if (!written) break;
        if (int(frame.size()) != snapshot.sensorCount()) return kSnapshotWriteFailed;  // discards
        QByteArray bytes;
        bytes.reserve(qsizetype(frame.size()) * SensorValue::kSize);
        for (const SensorValue& value : frame)
            bytes.append(value.toBytes());
        written = file.write(bytes) == bytes.size();
    }
    if (!written) return kSnapshotWriteFailed;  // the temporary file is discarded
    return file.commit() ? kOk : kSnapshotWriteFailed;
}

int ReadSnapshotFile(const QString& path, std::unique_ptr<ScanToolSnapshot>& out) {
    out.reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return kSnapshotOpenFailed;
    qint64 size = file.size();
    // An empty file is not mapped; it goes on as empty data, and the parser reports it as short.
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    QByteArray contents;
    if (!mapped && size > 0) {
        contents = file.readAll();  // files that cannot be mapped (pipes, special files)
        if (contents.size() != size) return kSnapshotFileShort;
    }
    QByteArrayView data =
        mapped ? QByteArrayView(reinterpret_cast<const char*>(mapped), size) : QByteArrayView(contents);
    // The data is a view of the mapping or of contents, both of which outlast the parse. Names and
    // values are copied out of it, so the snapshot does not need the file afterwards.
    platform::BinaryReader reader(data);
    auto snapshot = std::make_unique<ScanToolSnapshot>();
    int code = parseSnapshot(reader, *snapshot);
    // After a failure out stays null, as the reset at the top has already dropped any earlier
    // snapshot.
    if (code == kOk) out = std::move(snapshot);
    return code;
}

}  // namespace scantool
