#include "documents/print/print_ranges.h"

#include <algorithm>

#include "data/btrieve_file.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_records.h"
#include "documents/article/inline_codes.h"
#include "documents/print/article_print_request.h"
#include "platform/code_page.h"
#include "platform/record_status.h"
#include "shared/error_report.h"

namespace {

constexpr int kKeyBufferSize = 256;
constexpr int kArticleKeyNumber = 0;

int16_t ReadHeadingsRecord(CArticleDoc& doc, QByteArray* record) {
    CBtrieveFile* file = doc.ArticleFile();
    if (!file) return platform::kStatusFileNotOpen;
    QByteArray buffer(kArticleRecordBufferSize, '\0');
    QByteArray key(kKeyBufferSize, '\0');
    key[0] = char(kHeadingListKey);
    uint16_t length = kMaxArticleRecordLength;
    const int16_t status =
        file->Call(platform::kOpGetEqual, buffer.data(), &length, key.data(), kArticleKeyNumber);
    if (status == platform::kStatusOk) *record = buffer.left(length);
    return status;
}

}  // namespace

std::vector<PrintHeading> ReadPrintHeadings(CArticleDoc& doc) {
    QByteArray record;
    const int16_t status = ReadHeadingsRecord(doc, &record);
    const std::vector<StoredPosition> positions =
        status == platform::kStatusOk ? ParsePositionList(record) : std::vector<StoredPosition>();
    if (positions.empty()) {
        ReportError(uint32_t(status), kSourceDatabase, QStringLiteral("Unable to get headings."), ZOV_HERE);
        return {};
    }
    std::vector<PrintHeading> headings;
    for (size_t i = 0; i < positions.size(); ++i) {
        QByteArray line;
        const uint16_t number = doc.LineFromPosition(positions[i]);
        QString text;
        if (doc.ReadLineRecord(number, &line)) {
            text = platform::FromCp437(ShownArticleText(ParseLineRecord(line).text));
            while (text.startsWith(u' '))
                text.remove(0, 1);
        }
        headings.push_back({int(i), positions[i], text});
    }
    return headings;
}

std::pair<StoredPosition, StoredPosition> HeadingRange(CArticleDoc& doc,
                                                       const std::vector<PrintHeading>& headings, int i) {
    if (i < 0 || size_t(i) >= headings.size()) return {kWholeArticlePosition, kWholeArticlePosition};
    const StoredPosition start = headings[size_t(i)].position;
    if (size_t(i) + 1 >= headings.size()) return {start, kWholeArticlePosition};
    const uint16_t next = doc.LineFromPosition(headings[size_t(i) + 1].position);
    if (next <= 1) return {start, kWholeArticlePosition};
    return {start, doc.PositionFromLine(uint16_t(next - 1))};
}

bool ListHasLineIn(const std::vector<uint16_t>& lines, uint16_t first, uint16_t last) {
    if (first > last) std::swap(first, last);
    return std::any_of(lines.begin(), lines.end(),
                       [&](uint16_t line) { return line >= first && line <= last; });
}

std::pair<uint16_t, uint16_t> RangeLines(CArticleDoc& doc, StoredPosition start, StoredPosition end) {
    const uint16_t first = start == kWholeArticlePosition ? 1 : doc.LineFromPosition(start);
    const uint16_t last = end == kWholeArticlePosition ? doc.LineCount() : doc.LineFromPosition(end);
    return {first, last};
}
