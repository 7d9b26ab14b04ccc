/*
 * Opens an article as a chain of steps that each need the one before: locate the file, make the
 * working copy, open it, read the first and last line positions, number the pages, then load the
 * lists and the notes. Special records are fetched by a one-byte key through GetEqual, and the
 * positions in them become line numbers through the page index. The open state turns to
 * kArticleOpen only at the very end, so a step that fails leaves the state LocateArticle set.
 */
#include "documents/article/article_doc.h"

#include "data/btrieve_api.h"
#include "data/btrieve_file.h"
#include "data/current_vehicle.h"
#include "data/product_list.h"
#include "documents/annotation/annotation_file.h"
#include "documents/annotation/annotation_record.h"
#include "documents/article/article_name.h"
#include "documents/article/article_records.h"
#include "platform/record_status.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

namespace {

constexpr uint32_t kCannotAccessFile = 37;
constexpr int kKeyBufferSize = 256;
constexpr int8_t kArticleKey = 0;  // the one key of article files

// File exception numbers of a damaged page chain.
constexpr uint32_t kUnspecifiedFileError = 1;
constexpr uint32_t kSeekError = 25;
constexpr uint32_t kReadFault = 30;

uint32_t FileErrorOf(PageWalkFault fault) {
    switch (fault) {
        case PageWalkFault::kReadFailed:
            return kReadFault;
        case PageWalkFault::kOutsideFile:
            return kSeekError;
        default:
            return kUnspecifiedFileError;
    }
}

}  // namespace

CArticleDoc::CArticleDoc(std::unique_ptr<ArticleDiscs> discs) : discs_(std::move(discs)) {}

// The result of the open is dropped here; the caller has to look at OpenState().
CArticleDoc::CArticleDoc(const QString& articleName, std::unique_ptr<ArticleDiscs> discs)
    : CArticleDoc(std::move(discs)) {
    OnOpenDocument(articleName);
}

CArticleDoc::~CArticleDoc() = default;

// The old article is released before any check, so a failed open never leaves its lines behind.
// The disc answers depend on order: IsDataAvailable selects the data source that TextPath then
// names.
std::optional<ArticleFileChoice> CArticleDoc::LocateArticle(const QString& articleName) {
    openState_ = kArticleNotOpen;
    closedForLink_ = false;
    ReleaseArticleFile();
    articleName_ = articleName;

    const QChar letter = ArticleDiscLetter(articleName, g_nDataSetMask, g_nVehicleDataSets);
    if (letter.isNull()) return std::nullopt;
    discLetter_ = letter;
    const uint8_t disc = ArticleDiscNumber(letter);
    const int answer = discs_->EnsureProductDisc(disc);
    // Only a refusal gets its own state; a disc that is merely not available leaves
    // kArticleNotOpen.
    if (answer == kDiscRefused) openState_ = kArticleDiscRefused;
    if (answer != kDiscPresent || !discs_->IsDataAvailable(disc)) return std::nullopt;

    basePath_ = ArticleBasePath(discs_->TextPath(), articleName);
    std::optional<ArticleFileChoice> file = FindArticleFile(basePath_);
    if (!file) ReportError(kCannotAccessFile, kSourceProgram, MissingArticleMessage(basePath_), ZOV_HERE);
    return file;
}

bool CArticleDoc::OnOpenDocument(const QString& articleName) {
    const std::optional<ArticleFileChoice> file = LocateArticle(articleName);
    if (!file) return false;
    if (!PrepareWorkingCopy(file->path, file->compressed, &workingCopy_)) return false;

    // Without a loaded binding every call would answer 0 without being made.
    const CBtrieveApi* api = GetBtrieveApi();
    articleFile_ = std::make_unique<CBtrieveFile>();
    const int16_t status = api && api->IsLoaded() ? articleFile_->Open(workingCopy_, platform::kOpenNormal)
                                                  : platform::kStatusFileNotOpen;
    if (status != platform::kStatusOk) {
        articleFile_.reset();
        // The status goes through uint16_t first so that a negative one is not sign-extended: -1
        // is reported as 65535, not 4294967295.
        ReportError(uint32_t(uint16_t(status)), kSourceDatabase, workingCopy_, ZOV_HERE);
        return false;
    }

    StoredPosition first = 0;
    StoredPosition last = 0;
    // The walk needs both bounds, and ReadLists below needs the page index the walk fills.
    if (!ReadLineBound(kFirstLineKey, &first) || !ReadLineBound(kLastLineKey, &last) ||
        !WalkPages(first, last)) {
        articleFile_.reset();
        return false;
    }
    ReadLists(first, last);
    makerNotice_ = HasMakerNotice();
    OpenAnnotations();

    if (ShellLink* shell = Shell()) shell->AddPendingTitleToViewed();
    openState_ = kArticleOpen;
    return true;
}

// Leaves the paths and the held-copy entries alone, so that opening again on the same document can
// still reuse a working copy.
void CArticleDoc::ReleaseArticleFile() {
    ResetCache(0);
    articleFile_.reset();
    annotations_.reset();
    pages_.Clear();
    headingLines_.clear();
    figureLines_.clear();
    tableLines_.clear();
}

// Goes further than ReleaseArticleFile: with the held-copy entries emptied, the next open has to
// make its working copy anew.
void CArticleDoc::DeleteContents() {
    ReleaseArticleFile();
    headingListMeaningful_ = false;
    basePath_.clear();
    articleName_.clear();
    workingCopy_.clear();
    discMissing_ = false;
    makerNotice_ = false;
    openState_ = kArticleNotOpen;
    numberedCopy_ = {};
    linkCopy_ = {};
}

// A missing record leaves the position 0; a file that cannot answer is damaged.
bool CArticleDoc::ReadLineBound(uint8_t key, StoredPosition* position) {
    QByteArray record;
    const int16_t status = GetEqual(key, &record);
    if (status == platform::kStatusOk) *position = ParseLineBoundRecord(record);
    if (status == platform::kStatusOk || status == platform::kStatusKeyNotFound) return true;
    ReportError(uint32_t(uint16_t(status)), kSourceDatabase, workingCopy_, ZOV_HERE);
    return false;
}

bool CArticleDoc::WalkPages(StoredPosition first, StoredPosition last) {
    int osError = 0;
    const PageWalkFault fault = WalkArticlePages(workingCopy_, first, last, &pages_, &osError);
    if (fault == PageWalkFault::kNone) return true;
    ReportError(FileErrorOf(fault), kSourceFileException, workingCopy_, ZOV_HERE);
    return false;
}

// The key buffer is zero except for its first byte, the key. The length goes in as the room
// offered and comes back as the record's size, to which the buffer is cut. On any other status the
// caller's record stays untouched.
int16_t CArticleDoc::GetEqual(uint8_t key, QByteArray* record) {
    if (!articleFile_) return platform::kStatusFileNotOpen;
    QByteArray buffer(kArticleRecordBufferSize, '\0');
    QByteArray keyBuffer(kKeyBufferSize, '\0');
    keyBuffer[0] = char(key);
    uint16_t length = kMaxArticleRecordLength;
    const int16_t status =
        articleFile_->Call(platform::kOpGetEqual, buffer.data(), &length, keyBuffer.data(), kArticleKey);
    if (status == platform::kStatusOk) {
        buffer.truncate(length);
        *record = buffer;
    }
    return status;
}

// A missing list record and a failed read both give an empty list, and nothing is reported.
std::vector<uint16_t> CArticleDoc::ReadLineList(uint8_t key) {
    QByteArray record;
    std::vector<uint16_t> lines;
    if (GetEqual(key, &record) != platform::kStatusOk) return lines;
    for (StoredPosition position : ParsePositionList(record))
        lines.push_back(LineFromPosition(position));
    return lines;
}

void CArticleDoc::ReadLists(StoredPosition first, StoredPosition last) {
    headingLines_ = ReadLineList(kHeadingListKey);
    const uint16_t firstLine = LineFromPosition(first);
    const uint16_t lastLine = LineFromPosition(last);
    // A list of nothing but the first or the last line, or of both, says nothing worth offering.
    const size_t count = headingLines_.size();
    headingListMeaningful_ =
        !(count == 0 || (count == 1 && (headingLines_[0] == firstLine || headingLines_[0] == lastLine)) ||
          (count == 2 && headingLines_[0] == firstLine && headingLines_[1] == lastLine));
    figureLines_ = ReadLineList(kFigureListKey);
    tableLines_ = ReadLineList(kTableListKey);
}

// Without annot.dat the article simply has no notes.
void CArticleDoc::OpenAnnotations() {
    annotations_ = std::make_unique<AnnotationFile>();
    // A failed open drops the object, so Annotations() is then null and callers should ask
    // AnnotationsAvailable() first.
    if (!annotations_->Open()) annotations_.reset();
    annotationStem_ = ::AnnotationStem(articleName_);
}

bool CArticleDoc::AnnotationsAvailable() const {
    return annotations_ && annotations_->IsOpen();
}

// Looks at the first attribute record only, unlike IsDimensionArticle, which goes through them
// all.
bool CArticleDoc::HasMakerNotice() {
    QByteArray record;
    if (GetEqual(kAttributeRecordKey, &record) != platform::kStatusOk) return false;
    return ParseAttributeValue(record) == kMakerNoticeAttribute;
}

// Get Next continues from the record that Get Equal found, so no other call on the article file
// may come between them. The loop ends at the first record with a different key byte, at the end
// of the file or on an error. Without an article file GetEqual fails and the loop is never
// entered, so articleFile_ is set inside it.
bool CArticleDoc::IsDimensionArticle() {
    QByteArray record;
    int16_t status = GetEqual(kAttributeRecordKey, &record);
    while (status == platform::kStatusOk && !record.isEmpty() && uint8_t(record[0]) == kAttributeRecordKey) {
        if (ParseAttributeValue(record) == kDimensionAttribute) return true;
        QByteArray buffer(kArticleRecordBufferSize, '\0');
        QByteArray keyBuffer(kKeyBufferSize, '\0');
        uint16_t length = kMaxArticleRecordLength;
        status =
            articleFile_->Call(platform::kOpGetNext, buffer.data(), &length, keyBuffer.data(), kArticleKey);
        // A failed call leaves an empty record, so nothing stale is parsed.
        record = buffer.first(status == platform::kStatusOk ? length : 0);
    }
    return false;
}

// The last heading has no following one to bound it and gives false. With headings at 10 and 40, a
// figure at 25 counts, one at 10 or 40 does not.
bool CArticleDoc::HeadingHasFigure(int headingIndex) const {
    if (headingIndex < 0 || size_t(headingIndex) + 1 >= headingLines_.size()) return false;
    const uint16_t from = headingLines_[size_t(headingIndex)];
    const uint16_t to = headingLines_[size_t(headingIndex) + 1];
    for (uint16_t figure : figureLines_) {
        // Stopping here relies on figureLines_ being in ascending order.
        if (figure > to) break;
        if (figure > from && figure < to) return true;
    }
    return false;
}
