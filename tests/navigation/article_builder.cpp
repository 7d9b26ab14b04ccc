/*
 * Collects an article's lines, lists and attributes in memory and turns them into the bytes of a
 * record file. Line records go in first, so a line's place follows from its number alone. Offset
 * and Position work it out with blank records, and Bytes does the same before it writes records
 * that refer to lines. A new writer is used for each build, so the builder can be written
 * repeatedly or extended between writes.
 */
#include "article_builder.h"

#include <tuple>

#include "platform/record_layout.h"
#include "record_file_writer.h"
#include "test_support.h"

namespace {

constexpr uint16_t kPageSize = 512;
constexpr uint16_t kFixedLength = 2;
constexpr int kAttributeRecordLength = 20;

samplekit::RecordFileWriter MakeWriter() {
    // The key is the first of the two fixed bytes and must allow duplicates, because all line
    // records share one key value.
    platform::RecordLayout layout;
    layout.recordLength = kFixedLength;
    layout.pageSize = kPageSize;
    layout.fileFlags = platform::kFileVariable;
    platform::KeySegment segment;
    segment.offset = 0;
    segment.length = 1;
    segment.flags = platform::kKeyDuplicates;
    platform::RecordKey key;
    key.segments = {segment};
    layout.keys = {key};
    return samplekit::RecordFileWriter(layout);
}

// Low byte first: 0x00012345 is stored as 45 23 01 00.
void AppendPosition(QByteArray& record, StoredPosition position) {
    for (int i = 0; i < 4; ++i)
        record += char((position >> (8 * i)) & 0xFF);
}

// Lays out the key, a zero byte, a two-byte count with its low byte first, and one position per
// line in the order given. A list of 300 lines has the count bytes 44 and 1. A line number outside
// the article makes at() throw.
QByteArray ListRecord(uint8_t key, const std::vector<int>& lines, const std::vector<uint32_t>& offsets) {
    QByteArray record;
    record += char(key);
    record += '\0';
    record += char(lines.size() & 0xFF);
    record += char(lines.size() >> 8);
    for (int line : lines)
        AppendPosition(record, OffsetToPosition(offsets.at(size_t(line - 1))));
    return record;
}

}  // namespace

int ArticleBuilder::AddLine(const QByteArray& text, uint8_t type) {
    lines_.push_back({type, {}, 0, text, 0});
    return LineCount();
}

int ArticleBuilder::AddLines(int count, const QByteArray& prefix) {
    for (int i = 0; i < count; ++i)
        AddLine(prefix + QByteArray::number(LineCount() + 1));
    return LineCount();
}

// The name field has a fixed width: shorter names are padded with spaces and longer ones are cut.
int ArticleBuilder::AddNamedLine(uint8_t type, const QByteArray& fileName, const QByteArray& text) {
    lines_.push_back({type, fileName.leftJustified(kArticleFileNameLength, ' ', true), 0, text, 0});
    return LineCount();
}

int ArticleBuilder::AddFigureReference(int figureLine, const QByteArray& text) {
    lines_.push_back({kFigureReferenceLine, {}, figureLine, text, 0});
    return LineCount();
}

int ArticleBuilder::AddLineOfLength(int length) {
    lines_.push_back({kTextLine, {}, 0, {}, length});
    return LineCount();
}

StoredPosition ArticleBuilder::Position(int line) const {
    return OffsetToPosition(Offset(line));
}

// The line number must be at least 1, since back() needs a record. The line itself need not have
// been added.
uint32_t ArticleBuilder::Offset(int line) const {
    samplekit::RecordFileWriter writer = MakeWriter();
    for (int i = 0; i < line; ++i)
        writer.add(QByteArray(kFixedLength, '\0'));
    return writer.positions().back();
}

QByteArray ArticleBuilder::LineRecord(const Line& line, const std::vector<uint32_t>& offsets) const {
    QByteArray record;
    record += char(kLineRecordKey);
    record += char(line.type);
    // The exact length includes the two bytes already there, so a length of 10 adds eight x
    // characters.
    if (line.exactLength > 0) return record + QByteArray(line.exactLength - record.size(), 'x');
    if (line.type == kFigureLine || line.type == kLinkLine) record += line.fileName;
    if (line.type == kFigureReferenceLine)
        AppendPosition(record,
                       line.figureLine ? OffsetToPosition(offsets.at(size_t(line.figureLine - 1))) : 0);
    return record + line.text;
}

QByteArray ArticleBuilder::Bytes() const {
    // A figure reference may name a later line, whose offset must be known before the record is
    // made. Hence a first pass with blank records, which relies on the writer placing records by
    // their fixed part.
    samplekit::RecordFileWriter writer = MakeWriter();
    for (size_t i = 0; i < lines_.size(); ++i)
        writer.add(QByteArray(kFixedLength, '\0'));
    const std::vector<uint32_t> offsets = writer.positions();

    writer = MakeWriter();
    for (const Line& line : lines_)
        writer.add(LineRecord(line, offsets));
    for (auto [wanted, key, line] : {std::tuple{writeFirstLine, kFirstLineKey, size_t(1)},
                                     std::tuple{writeLastLine, kLastLineKey, lines_.size()}}) {
        // Without lines there is no position to name, and line - 1 would wrap for the last line.
        if (!wanted || lines_.empty()) continue;
        QByteArray record;
        record += char(key);
        record += '\0';
        AppendPosition(record, OffsetToPosition(offsets.at(line - 1)));
        writer.add(record);
    }
    if (!headings.empty()) writer.add(ListRecord(kHeadingListKey, headings, offsets));
    if (!figures.empty()) writer.add(ListRecord(kFigureListKey, figures, offsets));
    if (!tables.empty()) writer.add(ListRecord(kTableListKey, tables, offsets));
    if (!anchors.empty()) writer.add(ListRecord(kAnchorListKey, anchors, offsets));
    for (uint16_t value : attributes) {
        QByteArray record(kAttributeRecordLength, '\0');
        record[0] = char(kAttributeRecordKey);
        record[2] = char(value & 0xFF);
        record[3] = char(value >> 8);
        writer.add(record);
    }
    return writer.bytes();
}

bool ArticleBuilder::Write(const QString& realPath) const {
    return testing_support::WriteFile(realPath, Bytes());
}

// Changes the image in place; all four bytes must lie inside it.
void PutStoredPosition(QByteArray& file, uint32_t offset, StoredPosition position) {
    for (int i = 0; i < 4; ++i)
        file[offset + i] = char((position >> (8 * i)) & 0xFF);
}
