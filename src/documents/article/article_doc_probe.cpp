// A search across articles looks into each article in memory before it opens it: most articles do
// not hold the phrase, and for them no working copy is written and no record file opened. Only what
// the ordinary open would accept is judged here; anything else goes to the ordinary open, which
// reports it as it always has.
#include <algorithm>

#include "data/btrieve_api.h"
#include "data/explode_file.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_search.h"
#include "platform/binary_reader.h"
#include "platform/compression.h"
#include "platform/created_record_file.h"
#include "platform/file_handle.h"
#include "platform/record_page_file.h"
#include "platform/record_status.h"
#include "shared/shell_link.h"

namespace {

constexpr int kPositionLength = 4;
// Key flags under which equal key bytes need not mean an equal key.
constexpr uint16_t kComparedKeyFlags =
    platform::kKeyAlternateCollating | platform::kKeyNullAll | platform::kKeyNullAny;

// The bytes the working copy would hold; empty when they cannot be had.
QByteArray ReadArticleBytes(const ArticleFileChoice& choice) {
    platform::FileHandle handle;
    if (!handle.open(choice.path, platform::OF_READ | platform::OF_SHARE_DENY_WRITE)) return {};
    const int64_t size = handle.size();
    if (size <= 0 || size > kExplodeOutputLimit) return {};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (handle.read(bytes.data(), size) != size) return {};
    if (!choice.compressed) return bytes;
    QByteArray expanded;
    if (platform::Explode(bytes, &expanded, kExplodeOutputLimit) != platform::CompressionStatus::kOk)
        return {};
    return expanded;
}

// The article key as the files hold it: the first byte of the record, compared as a plain byte.
bool IsPlainByteKey(const platform::RecordKey& key) {
    if (key.segments.size() != 1) return false;
    const platform::KeySegment& segment = key.segments.front();
    if (segment.offset != 0 || segment.length != 1 || (segment.flags & kComparedKeyFlags)) return false;
    return !(segment.flags & platform::kKeyExtendedType) || segment.type == platform::kKeyTypeString ||
           segment.type == platform::kKeyTypeUnsigned || segment.type == platform::kKeyTypeInteger;
}

// Get Equal on a key byte as the record manager answers it: the position in the one record with
// that byte, 0 without one. None when several hold it (their order would choose) or the record
// would not fit the buffer.
std::optional<StoredPosition> LineBound(const platform::RecordPageFile& file, uint8_t key) {
    const QByteArray* found = nullptr;
    for (const platform::RecordPageFile::Record& record : file.records()) {
        if (record.data.isEmpty()) return std::nullopt;
        if (uint8_t(record.data[0]) != key) continue;
        if (found) return std::nullopt;
        found = &record.data;
    }
    if (!found) return StoredPosition{0};
    if (found->size() > kMaxArticleRecordLength) return std::nullopt;
    return ParseLineBoundRecord(*found);
}

}  // namespace

CArticleDoc::PhraseProbe CArticleDoc::ProbeForPhrase(const QString& articleName, QByteArrayView upperPhrase) {
    const std::optional<ArticleFileChoice> choice = LocateArticle(articleName);
    if (!choice) return PhraseProbe::kFailed;
    const CBtrieveApi* api = GetBtrieveApi();
    if (!api || !api->IsLoaded()) return PhraseProbe::kOpenToSearch;

    const QByteArray bytes = ReadArticleBytes(*choice);
    if (bytes.isEmpty() || platform::IsCreatedRecordFile(bytes) ||
        !platform::RecordPageFile::Recognises(bytes))
        return PhraseProbe::kOpenToSearch;
    int16_t status = platform::kStatusOk;
    const std::unique_ptr<platform::RecordPageFile> file =
        platform::RecordPageFile::FromBytes(bytes, &status);
    if (!file || status != platform::kStatusOk || file->layout().keys.empty() ||
        !IsPlainByteKey(file->layout().keys.front()))
        return PhraseProbe::kOpenToSearch;
    const std::optional<StoredPosition> first = LineBound(*file, kFirstLineKey);
    const std::optional<StoredPosition> last = LineBound(*file, kLastLineKey);
    if (!first || !last) return PhraseProbe::kOpenToSearch;

    ArticlePageIndex pages;
    const PageWalkFault fault =
        pages.Build(*first, *last, bytes.size(), [&bytes](uint32_t offset, StoredPosition* position) {
            if (int64_t(offset) + kPositionLength > bytes.size()) return false;
            *position = platform::BinaryReader(QByteArrayView(bytes).sliced(offset, kPositionLength)).u32le();
            return true;
        });
    if (fault != PageWalkFault::kNone) return PhraseProbe::kOpenToSearch;

    // Every line once, as a search from the first line reads them; a record that the buffer
    // cannot take is read as an empty line there too.
    SearchMatch match;
    QByteArray visible;
    std::vector<int> columns;
    for (uint16_t line = 1; line <= pages.LineCount() && line != 0; ++line) {
        const int index = file->indexOfPosition(PositionToOffset(pages.PositionFromLine(line)));
        if (index < 0) continue;
        const QByteArray& record = file->records()[size_t(index)].data;
        if (record.size() > kMaxArticleRecordLength) continue;
        if (MatchSearchLine(SearchedLineText(record, true), upperPhrase, 0, &match, &visible, &columns))
            return PhraseProbe::kOpenToSearch;
    }
    if (ShellLink* shell = Shell()) shell->AddPendingTitleToViewed();
    return PhraseProbe::kAbsent;
}
