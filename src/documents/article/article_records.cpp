#include "documents/article/article_records.h"

#include "platform/binary_reader.h"

namespace {

constexpr int kTypeOffset = 1;
constexpr int kDataOffset = 2;  // file name, figure position, list count, attribute value
constexpr int kListHeaderLength = 4;
constexpr int kPositionLength = 4;
constexpr int kPlainTextStart = 2;
constexpr int kNamedTextStart = kPlainTextStart + kArticleFileNameLength;
constexpr int kReferenceTextStart = kPlainTextStart + kPositionLength;

constexpr char kCopyrightInArticleFont = char(0xA9);
// The literal is split because a hex escape takes every hex digit that follows: "\x01D" would be
// read as one escape instead of byte 1 and the letter D.
const QByteArray kNoticeSwitch = QByteArrayLiteral(
    "\xF5\x01"
    "D");
const QByteArray kPublisherName = QByteArrayLiteral("ZOV Service Information");
const QByteArray kMakerName = QByteArrayLiteral("Vehicle Manufacturer");

// Answers 0 when the four bytes do not all lie within the record, so callers cannot tell a short
// record from a stored 0.
StoredPosition PositionAt(QByteArrayView record, int offset) {
    platform::BinaryReader reader(record);
    if (!reader.seek(offset)) return 0;
    const uint32_t value = reader.u32le();
    return reader.ok() ? value : 0;
}

}  // namespace

int LineTextStart(uint8_t lineType) {
    switch (lineType) {
        case kFigureLine:
        case kLinkLine:
            return kNamedTextStart;
        case kFigureReferenceLine:
            return kReferenceTextStart;
        default:
            return kPlainTextStart;
    }
}

// A record of fewer than two bytes has no type and gives the default line. The name and text are
// copied out, so the result does not depend on the record's buffer.
ArticleLineRecord ParseLineRecord(QByteArrayView record) {
    ArticleLineRecord line;
    if (record.size() <= kTypeOffset) return line;
    line.type = uint8_t(record[kTypeOffset]);
    // A record that ends inside the name field gives a shorter name, and no text. Padding in the
    // field is kept as it is.
    if (line.type == kFigureLine || line.type == kLinkLine)
        line.fileName =
            record.sliced(kDataOffset, qMin<qsizetype>(kArticleFileNameLength, record.size() - kDataOffset))
                .toByteArray();
    if (line.type == kFigureReferenceLine) line.figurePosition = PositionAt(record, kDataOffset);
    const int start = LineTextStart(line.type);
    if (record.size() > start) {
        QByteArrayView text = record.sliced(start);
        // Text ends at the first zero byte, or at the end of the record when there is none.
        const qsizetype end = text.indexOf('\0');
        line.text = (end < 0 ? text : text.first(end)).toByteArray();
    }
    return line;
}

std::vector<StoredPosition> ParsePositionList(QByteArrayView record) {
    platform::BinaryReader reader(record);
    reader.seek(kDataOffset);
    const uint16_t claimed = reader.u16le();
    if (!reader.ok()) return {};
    // The claimed count is limited to the whole positions that fit: a 14-byte record claiming 5
    // has room for (14 - 4) / 4 = 2, and its last two bytes are ignored. The successful read above
    // ensures at least 4 bytes, so the room is not negative.
    const qsizetype room = (record.size() - kListHeaderLength) / kPositionLength;
    const qsizetype count = qMin<qsizetype>(claimed, room);
    std::vector<StoredPosition> positions;
    positions.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        positions.push_back(reader.u32le());
    return positions;
}

StoredPosition ParseLineBoundRecord(QByteArrayView record) {
    return PositionAt(record, kDataOffset);
}

// Unlike the position readers, this one keeps a stored 0 apart from a record too short to hold a
// value.
std::optional<uint16_t> ParseAttributeValue(QByteArrayView record) {
    platform::BinaryReader reader(record);
    reader.seek(kDataOffset);
    const uint16_t value = reader.u16le();
    return reader.ok() ? std::optional<uint16_t>(value) : std::nullopt;
}

QByteArray ArticleNoticeText(bool vehicleMakerHoldsNotice) {
    return kNoticeSwitch + kCopyrightInArticleFont + ' ' +
           (vehicleMakerHoldsNotice ? kMakerName : kPublisherName);
}
