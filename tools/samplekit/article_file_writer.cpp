/*
 * Turns a parsed article body into record file bytes in two passes. A placement writer first takes
 * one dummy record per line, which gives every line's position before any real record exists. The
 * real pass then lays out the lines with LineRecord, collects the positions the lists need on the
 * way, and adds lists, attributes and end records after the last line. The first fault stops the
 * work with empty bytes and a reason.
 */
#include "article_file_writer.h"

#include "fixed_record.h"
#include "platform/compression.h"
#include "platform/record_layout.h"
#include "record_file_writer.h"

namespace samplekit {

namespace {

constexpr int kFixedPart = 2;  // the key byte and one more; the rest of a record is its tail
constexpr int kNameWidth = 12;
constexpr int kAttributeRecordLength = 20;
constexpr uint32_t kNoFigure = 0;

platform::RecordLayout ArticleLayout() {
    platform::RecordLayout layout;
    layout.recordLength = kFixedPart;
    layout.pageSize = kArticlePageSize;
    layout.fileFlags = platform::kFileVariable;
    platform::RecordKey key;
    platform::KeySegment segment;
    segment.offset = 0;
    segment.length = 1;
    // The line records share key 0 and several attribute records may share key 3, so equal keys
    // have to be allowed.
    segment.flags = platform::kKeyDuplicates;
    key.segments.push_back(segment);
    layout.keys.push_back(key);
    return layout;
}

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

bool LineRecord(const ArticleBody& body, size_t index, const std::vector<uint32_t>& positions,
                QByteArray* record, QString* error) {
    const ArticleLine& line = body.lines[index];
    record->clear();
    record->append(char(kLineRecord));
    record->append(char(line.type));
    if (line.type == kFigureLine || line.type == kLinkLine) {
        // leftJustified pads but does not cut, so a longer name would push the text out of its
        // place. ABC.PCX has 7 bytes and gets 5 blanks; the text then starts at offset 14.
        if (line.fileName.size() > kNameWidth)
            return Fail(error, QStringLiteral("line %1: the name %2 is longer than 12 characters")
                                   .arg(index + 1)
                                   .arg(QString::fromLatin1(line.fileName)));
        record->append(line.fileName.leftJustified(kNameWidth, ' '));
    } else if (line.type == kFigureReferenceLine) {
        // The figure may stand later in the article, since positions already covers all lines. An
        // index of -1 or past the end is written as position 0 and is no fault.
        const bool valid = line.figureLine >= 0 && size_t(line.figureLine) < positions.size();
        AppendPosition(*record, valid ? positions[size_t(line.figureLine)] : kNoFigure);
    }
    record->append(line.text);
    // The limit counts the whole record: a figure line has 14 bytes before its text, which leaves
    // 8185 for the text.
    if (record->size() > kLongestArticleRecord)
        return Fail(
            error,
            QStringLiteral("line %1 needs %2 bytes, more than 8199").arg(index + 1).arg(record->size()));
    return true;
}

bool PositionList(uint8_t key, const std::vector<uint32_t>& positions, QByteArray* record, QString* error) {
    if (positions.size() > size_t(kLongestPositionList))
        return Fail(error, QStringLiteral("a list of %1 positions (list %2) is longer than 2048")
                               .arg(positions.size())
                               .arg(key));
    record->clear();
    record->append(char(key));
    // The zero fills the second fixed byte, so the count starts at offset 2 and the positions at
    // offset 4.
    record->append('\0');
    AppendU16le(*record, uint16_t(positions.size()));
    for (uint32_t position : positions)
        AppendPosition(*record, position);
    return true;
}

}  // namespace

ArticleFileBytes WriteArticleFile(const ArticleBody& body, QString* error) {
    RecordFileWriter writer(ArticleLayout());
    // Positions follow from the order alone, so the lines' positions are known before the lists.
    RecordFileWriter placement(ArticleLayout());
    // It takes exactly one add per line, and the real lines must be the first records added below;
    // otherwise the stored positions would point at other records.
    for (size_t i = 0; i < body.lines.size(); ++i)
        placement.add(QByteArray(kFixedPart, '\0'));
    const std::vector<uint32_t> positions = placement.positions();

    QByteArray record;
    std::vector<uint32_t> headings, figures, tables, anchors;
    for (size_t i = 0; i < body.lines.size(); ++i) {
        if (!LineRecord(body, i, positions, &record, error)) return {};
        writer.add(record);
        const ArticleLine& line = body.lines[i];
        if (line.type == kHeadingLine) headings.push_back(positions[i]);
        if (line.type == kFigureLine) figures.push_back(positions[i]);
        if (line.tableStart) tables.push_back(positions[i]);
        if (line.anchor) anchors.push_back(positions[i]);
    }
    const std::pair<uint8_t, const std::vector<uint32_t>*> lists[] = {
        {kHeadingList, &headings}, {kFigureList, &figures}, {kTableList, &tables}, {kAnchorList, &anchors}};
    for (const auto& [key, list] : lists) {
        if (list->empty()) continue;
        if (!PositionList(key, *list, &record, error)) return {};
        writer.add(record);
    }
    for (uint16_t value : body.attributes)
        writer.add(FixedRecord(kAttributeRecordLength).u8(0, kAttributeRecord).u16le(2, value).bytes());
    // front and back need at least one line, so a body without lines gets neither record.
    if (!positions.empty()) {
        writer.add(FixedRecord(6).u8(0, kFirstLineRecord).position(2, positions.front()).bytes());
        writer.add(FixedRecord(6).u8(0, kLastLineRecord).position(2, positions.back()).bytes());
    }
    ArticleFileBytes file;
    file.bytes = writer.bytes();
    // Empty bytes mean that the record writer failed, and its own reason is passed on.
    if (file.bytes.isEmpty()) {
        Fail(error, writer.error());
        return {};
    }
    file.linePositions = positions;
    return file;
}

QByteArray CompressArticleFile(const QByteArray& plain, QString* error) {
    QByteArray compressed;
    platform::ImplodeOptions options;
    const platform::CompressionStatus status = platform::Implode(plain, &compressed, options);
    if (status != platform::CompressionStatus::kOk) {
        Fail(error, QString::fromLatin1(platform::CompressionStatusText(status)));
        return {};
    }
    return compressed;
}

}  // namespace samplekit
