// Articles: a record file whose records are read as line, list and bound records, and any bytes
// read as a line's text with its inline codes (0xF4 runs, 0xF5 switches, symbols).
#include <cstdlib>

#include "documents/article/article_records.h"
#include "documents/article/inline_codes.h"
#include "fuzz_support.h"
#include "platform/record_page_file.h"

namespace {

void ReadText(QByteArrayView text) {
    qsizetype shown = 0;
    for (const ArticleTextPiece& piece : DecodeArticleText(text))
        shown += piece.characters.size();
    if (ShownArticleText(text).size() != shown) std::abort();
    (void)StripArticleText(text);
}

void ReadRecord(QByteArrayView record) {
    const ArticleLineRecord line = ParseLineRecord(record);
    ReadText(line.text);
    const std::vector<StoredPosition> positions = ParsePositionList(record);
    if (qsizetype(positions.size()) * 4 > record.size()) std::abort();
    (void)ParseLineBoundRecord(record);
    (void)ParseAttributeValue(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes = fuzz::Bytes(data, size);
    ReadRecord(bytes);
    int16_t status = 0;
    auto file = platform::RecordPageFile::FromBytes(bytes, &status);
    if (file)
        for (const auto& record : file->records())
            ReadRecord(record.data);
    return 0;
}
