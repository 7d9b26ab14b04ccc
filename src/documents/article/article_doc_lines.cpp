// Lines of the open article: the cache window and the reading of line records.
#include <algorithm>
#include <cstdlib>

#include "data/btrieve_file.h"
#include "documents/annotation/annotation_file.h"
#include "documents/annotation/annotation_record.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_name.h"
#include "documents/article/article_records.h"
#include "platform/record_status.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

namespace {

constexpr int kPositionLength = 4;
constexpr int kKeyBufferSize = 256;
constexpr int8_t kArticleKey = 0;
constexpr uint32_t kCouldNotRead = 29;
constexpr unsigned kHomeScreen = 715;
constexpr unsigned kPreviousScreen = 716;
// A record that cannot be read although its disc is back is not read again.
constexpr int kReadsAfterDiscCheck = 1;

}  // namespace

void CArticleDoc::ResetCache(uint16_t size) {
    ClearCache();
    cache_.resize(size);
    cacheFirst_ = 1;
}

void CArticleDoc::ClearCache() {
    cache_.clear();
    cacheFirst_ = 1;
}

void CArticleDoc::ScrollCache(uint16_t firstLine) {
    const int distance = int(firstLine) - int(cacheFirst_);
    if (distance == 0) return;
    cacheFirst_ = firstLine;
    const int size = int(cache_.size());
    if (std::abs(distance) >= size) {
        for (auto& slot : cache_)
            slot.reset();
    } else if (distance > 0) {
        std::rotate(cache_.begin(), cache_.begin() + distance, cache_.end());
        std::for_each(cache_.end() - distance, cache_.end(), [](auto& slot) { slot.reset(); });
    } else {
        std::rotate(cache_.begin(), cache_.end() + distance, cache_.end());
        std::for_each(cache_.begin(), cache_.begin() - distance, [](auto& slot) { slot.reset(); });
    }
}

CArticleLine* CArticleDoc::GetLine(uint16_t number) {
    if (number < cacheFirst_ || number >= cacheFirst_ + cache_.size()) return nullptr;
    std::unique_ptr<CArticleLine>& slot = cache_[number - cacheFirst_];
    if (slot) return slot.get();
    std::unique_ptr<CArticleLine> line = LoadLine(number);
    if (!line) return nullptr;
    if (number == 1 || number == LineCount()) {
        line->text = ArticleNoticeText(makerNotice_);
        line->type = kTextLine;
        line->centred = true;
    }
    slot = std::move(line);
    return slot.get();
}

bool CArticleDoc::RefreshAnnotationTypes() {
    if (!annotations_) return false;
    bool changed = false;
    for (const auto& line : cache_) {
        if (!line) continue;
        const uint8_t type = annotations_->TypeOf(AnnotationKey(annotationStem_, line->number));
        changed = changed || type != line->annotationType;
        line->annotationType = type;
    }
    return changed;
}

bool CArticleDoc::ReadLineRecord(uint16_t number, QByteArray* record) {
    return ReadRecordAt(PositionFromLine(number), record);
}

bool CArticleDoc::ReadRecordAt(StoredPosition position, QByteArray* record, int maxLength) {
    if (!articleFile_) return false;
    // The caller's buffer is used again: growing it back leaves its bytes as they are, and the
    // record manager writes the record over them.
    record->resize(kArticleRecordBufferSize);
    for (int i = 0; i < kPositionLength; ++i)
        (*record)[i] = char((position >> (8 * i)) & 0xFF);
    char key[kKeyBufferSize] = {};
    uint16_t length = uint16_t(std::clamp(maxLength, kPositionLength, int(kMaxArticleRecordLength)));
    if (articleFile_->Call(platform::kOpGetDirect, record->data(), &length, key, kArticleKey) !=
        platform::kStatusOk) {
        record->clear();
        return false;
    }
    record->truncate(length);
    return true;
}

// A record that cannot be read may be a disc that has gone: the disc library asks for it once, and
// the screen is left when it does not come back (or the record still cannot be read).
std::unique_ptr<CArticleLine> CArticleDoc::LoadLine(uint16_t number) {
    if (discMissing_ || closedForLink_) return nullptr;
    QByteArray record;
    for (int reads = 0; !ReadLineRecord(number, &record); ++reads) {
        discMissing_ = true;
        if (reads >= kReadsAfterDiscCheck) {
            ReportError(kCouldNotRead, kSourceProgram, workingCopy_, ZOV_HERE);
            PostCommandToFrame(kPreviousScreen);
            return nullptr;
        }
        const int answer = discs_->EnsureDisc(ArticleDiscNumber(discLetter_));
        if (answer == kDiscPresent) continue;
        PostCommandToFrame(answer == kDiscRefused ? kHomeScreen : kPreviousScreen);
        return nullptr;
    }
    discMissing_ = false;

    const ArticleLineRecord parsed = ParseLineRecord(record);
    auto line = std::make_unique<CArticleLine>();
    line->type = parsed.type;
    line->fileName = parsed.fileName;
    line->figurePosition = parsed.figurePosition;
    line->text = parsed.text;
    line->position = PositionFromLine(number);
    line->number = number;
    if (annotations_) line->annotationType = annotations_->TypeOf(AnnotationKey(annotationStem_, number));
    return line;
}
