/*
 * Walks the lines of an article once round and looks for a phrase in the text each line shows, but
 * keeps a hit in raw columns so that it can be marked in the stored bytes. ReadLine fetches a
 * record and sets the next line, LoadLine cuts the text out of it and MatchSearchLine tests that
 * text. FindNextStep drives the three and keeps the place in the line between calls. FillHit works
 * from the last match, so it belongs after a step that answered kFound.
 */
#include "documents/article/article_search.h"

#include "documents/article/abort_search.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_records.h"
#include "documents/article/inline_codes.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

constexpr int kCodeLength = 3;
// The reverse-video switch that marks a hit.
const QByteArray kReverseSwitch("\xF5\x01\x40", kCodeLength);

// The bounds test is needed because a later copy of a run maps to the column behind its code,
// which lies past the end when the run closes the line.
bool IsCodeByte(QByteArrayView text, int column) {
    if (column < 0 || column >= text.size()) return false;
    const auto byte = uint8_t(text[column]);
    return byte == kRunCode || byte == kSwitchCode;
}

// The first place of `phrase` in `text` at or after `from`, -1 without one. A line is short and the
// phrase is new to each call, so a plain scan for the first byte beats building a skip table.
qsizetype FindIn(QByteArrayView text, QByteArrayView phrase, qsizetype from) {
    const std::string_view haystack(text.data(), size_t(text.size()));
    const size_t at = haystack.find(std::string_view(phrase.data(), size_t(phrase.size())), size_t(from));
    return at == std::string_view::npos ? -1 : qsizetype(at);
}

}  // namespace

QByteArray UpperAsciiLetters(QByteArrayView text) {
    QByteArray upper(text.data(), text.size());
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return upper;
}

bool MatchSearchLine(QByteArrayView text, QByteArrayView upperPhrase, int start, SearchMatch* match,
                     QByteArray* visible, std::vector<int>* columns) {
    const int length = int(text.size());
    if (upperPhrase.isEmpty() || start < 0 || start > length) return false;
    const auto upper = [&text](qsizetype i) {
        const char c = text[i];
        return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    };

    // Most lines hold no codes: their shown text is the text itself, column for column.
    const bool plain = !std::any_of(
        text.begin(), text.end(), [](char c) { return uint8_t(c) == kRunCode || uint8_t(c) == kSwitchCode; });
    if (plain) {
        visible->resize(length);
        char* shown = visible->data();
        for (int i = 0; i < length; ++i)
            shown[i] = upper(i);
        const qsizetype at = FindIn(*visible, upperPhrase, start);
        if (at < 0) return false;
        match->startColumn = int(at);
        const int end = int(at + upperPhrase.size() - 1);
        match->endsLine = end >= length - 1;
        match->endColumn = match->endsLine ? length - 1 : end;
        // FindNextStep adds one before it searches again, so overlapping hits count: AA is found
        // in AAA at 0 and then at 1.
        match->nextHitColumn = match->startColumn;
        return true;
    }

    // The shown text and, for each shown character, its raw column. The buffers keep their storage.
    visible->resize(0);
    columns->clear();
    for (int i = 0; i < length;) {
        const auto byte = uint8_t(text[i]);
        if (byte == kSwitchCode) {
            i += kCodeLength;
        } else if (byte == kRunCode) {
            if (i + 2 >= length) break;  // a run cut short at the end shows nothing
            // The count is the stored byte: upper-casing must not change how many copies there are.
            const int count = uint8_t(text[i + 2]);
            const char c = upper(i + 1);
            // The first copy stands for the code itself, the others for the column behind it: a
            // run of three at column 4 gives columns 4, 7, 7. A count of zero adds no entry.
            for (int k = 0; k < count; ++k) {
                visible->append(c);
                columns->push_back(k == 0 ? i : i + kCodeLength);
            }
            i += kCodeLength;
        } else {
            visible->append(upper(i));
            columns->push_back(i);
            ++i;
        }
    }

    qsizetype from = 0;
    if (start != 0) {
        from = start;
        // Turns the raw start into an index of the shown text: with a switch in columns 0 to 2 and
        // AB behind it, start 4 gives index 1. Copies that share a column resolve to the first of
        // them.
        for (size_t v = 0; v < columns->size(); ++v) {
            if ((*columns)[v] == start) {
                from = qsizetype(v);
                break;
            }
        }
    }
    if (from > visible->size()) return false;
    const qsizetype at = FindIn(*visible, upperPhrase, from);
    if (at < 0) return false;

    match->startColumn = (*columns)[size_t(at)];
    int end = (*columns)[size_t(at + upperPhrase.size() - 1)];
    if (IsCodeByte(text, end)) end += kCodeLength;
    match->endsLine = end >= length - 1;
    match->endColumn = match->endsLine ? length - 1 : end;
    match->nextHitColumn = match->startColumn + (IsCodeByte(text, match->startColumn) ? kCodeLength : 0);
    return true;
}

CArticleSearch::CArticleSearch(const QByteArray& phrase, CArticleDoc* document)
    : phrase_(phrase), upperPhrase_(UpperAsciiLetters(phrase)), document_(document) {
    const uint16_t first = document_ ? document_->CacheFirstLine() : 1;
    current_ = next_ = start_ = first == 0 ? 1 : first;
    ReadLine();
}

bool CArticleSearch::IsAborted() const {
    return abortBox_ && abortBox_->IsAborted();
}

void CArticleSearch::ReadLine() {
    if (finished_ || !document_) {
        record_.clear();
        return;
    }
    current_ = next_;
    if (!document_->ReadLineRecord(current_, &record_)) record_.clear();
    next_ = current_ >= document_->LineCount() ? 1 : uint16_t(current_ + 1);
    if (next_ == start_) finished_ = true;
}

QByteArrayView SearchedLineText(QByteArrayView record, bool cut) {
    if (record.size() < 2) return {};
    const int textStart = LineTextStart(uint8_t(record[1]));
    if (record.size() <= textStart) return {};
    QByteArrayView text = record.sliced(textStart);
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0) text.truncate(nul);
    // kRecordCut counts from the start of the record, so the bytes before the text use part of it
    // up: a text start of 2 leaves 296.
    if (cut)
        text.truncate(std::min<qsizetype>(text.size(), std::max(0, CArticleSearch::kRecordCut - textStart)));
    return text;
}

void CArticleSearch::LoadLine() {
    line_ = {};
    if (record_.size() < 2) return;
    line_.prefixLength = LineTextStart(uint8_t(record_[1])) - 2;
    const QByteArrayView full = SearchedLineText(record_, false);
    if (full.isEmpty()) return;
    // Both are copies, since the next ReadLine reuses record_. The cut text is the front part of
    // the full one, so a column found in it holds in both.
    line_.fullText = full.toByteArray();
    line_.text = SearchedLineText(record_, true).toByteArray();
}

CArticleSearch::Step CArticleSearch::FindNextStep(int lines) {
    found_ = false;
    // Only a new search moves on by a column: the initial -1 becomes 0, and later the search goes
    // on behind the start of the last hit. After kGoOn the flag is still set, so the line just
    // read is searched from column 0.
    if (!stepping_) {
        stepping_ = true;
        ++hitColumn_;
        LoadLine();
    }
    for (int read = 0; !IsAborted();) {
        if (MatchSearchLine(line_.text, upperPhrase_, hitColumn_, &match_, &visible_, &columns_)) {
            hitColumn_ = match_.nextHitColumn;
            line_.hitStartColumn = match_.startColumn;
            line_.hitEndColumn = match_.endColumn;
            line_.hitEndsLine = match_.endsLine;
            found_ = true;
            stepping_ = false;
            return Step::kFound;
        }
        // Tested after the match, so that the last line read is still searched.
        if (finished_) break;
        ReadLine();
        LoadLine();
        hitColumn_ = 0;
        // The next step begins with the line just read.
        if (++read >= lines) return Step::kGoOn;
    }
    stepping_ = false;
    return Step::kNotFound;
}

bool CArticleSearch::FindNext() {
    Step step;
    do {
        step = FindNextStep(std::numeric_limits<int>::max());
    } while (step == Step::kGoOn);
    return step == Step::kFound;
}

void CArticleSearch::FillHit(CSearchHit* hit) const {
    QByteArray marked = line_.fullText;
    // The closing switch goes in first, because the opening one shifts what follows by three
    // bytes: for a hit in columns 2 to 4 the insertions are at 5 and then at 2.
    if (!line_.hitEndsLine) marked.insert(line_.hitEndColumn + 1, kReverseSwitch);
    marked.insert(line_.hitStartColumn, kReverseSwitch);
    hit->Set(current_, marked);
}
