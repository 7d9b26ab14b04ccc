/*
 * Turns the stored position of a link or figure line into a target name, a search text and a
 * title. ResolveHyperlink reads the line's record directly, then FindMarker steps over the
 * following records until the link's start and end markers have turned up. Both share one
 * RecordReader, and a step goes on from the record last read, so the searches must run in reading
 * order. The codes stay in the title until SplitLinkText has used them; only then are they
 * stripped.
 */
#include "documents/article/hyperlink_resolve.h"

#include "data/btrieve_file.h"
#include "data/disc_lib.h"
#include "data/product_list.h"
#include "documents/article/article_records.h"
#include "documents/article/inline_codes.h"
#include "documents/article/link_text.h"
#include "platform/dos_path.h"
#include "platform/record_status.h"

namespace {

constexpr int kKeyBufferSize = 256;
constexpr int8_t kArticleKey = 0;
constexpr int kNameStart = 2;
constexpr int kLinkTextStart = 14;
constexpr int kFollowingTextStart = 2;
// A link that runs on longer than this over the following records is refused.
constexpr int kMaxJoinedLength = 4000;
constexpr int kStepLimit = 1000;  // records read while looking for one marker

// The literal is split because a hex escape takes in every hex digit after it: written in one
// piece, \x01 and 3 would become the single byte 0x13.
const QByteArray kStartMarker(
    "\xF5\x01"
    "3");
const QByteArray kEndMarker(
    "\xF5\x01"
    "4");
const QByteArray kCodePrefix("\xF5\x01");
const QByteArray kHiddenEnd(
    "\xF5\x01"
    "M");

// Reads one record into the buffer, NUL-ended at its length; the record's bytes are returned.
class RecordReader {
public:
    explicit RecordReader(CBtrieveFile& file) : file_(file), buffer_(kArticleRecordBufferSize, '\0') {}

    // The position goes into the start of the data buffer, low byte first: 0x00012345 is stored as
    // 45 23 01 00. The record then overwrites it.
    bool ReadDirect(StoredPosition position, QByteArray* record) {
        buffer_.fill('\0');
        for (int i = 0; i < int(sizeof(StoredPosition)); ++i)
            buffer_[i] = char((position >> (8 * i)) & 0xFF);
        return Call(platform::kOpGetDirect, record);
    }
    bool StepNext(QByteArray* record) { return Call(platform::kOpStepNext, record); }

private:
    // The length goes in as the room in the buffer and comes back as the record's length, so it is
    // set afresh for each call. Any status but OK, the end of the file included, gives false and
    // leaves the record argument as it was.
    bool Call(uint16_t operation, QByteArray* record) {
        QByteArray key(kKeyBufferSize, '\0');
        uint16_t length = kMaxArticleRecordLength;
        if (file_.Call(operation, buffer_.data(), &length, key.data(), kArticleKey) != platform::kStatusOk)
            return false;
        *record = buffer_.left(std::min<int>(length, kMaxArticleRecordLength));
        return true;
    }

    CBtrieveFile& file_;
    QByteArray buffer_;
};

QByteArray TextFrom(const QByteArray& record, int start) {
    if (record.size() <= start) return {};
    QByteArray text = record.mid(start);
    const int nul = text.indexOf('\0');
    if (nul >= 0) text.truncate(nul);
    return text;
}

// kAppend keeps the text read so far and joins the next record to it with a blank; kReplace
// forgets it, for text in front of a marker that nobody needs.
enum class Search { kAppend, kReplace };

// The marker's index in the text, reading on over the following records; -1 when it is not found.
int FindMarker(RecordReader& reader, QByteArray& text, const QByteArray& marker, Search mode) {
    for (int steps = 0; steps < kStepLimit; ++steps) {
        const int at = text.indexOf(marker);
        if (at >= 0) return at;
        QByteArray next;
        if (!reader.StepNext(&next)) return -1;
        if (mode == Search::kAppend) {
            // Tested before joining, so the text can pass the limit by one record. kReplace never
            // grows the text; there the step limit alone ends a long search.
            if (text.size() > kMaxJoinedLength) return -1;
            text += ' ' + TextFrom(next, kFollowingTextStart);
        } else {
            text = TextFrom(next, kFollowingTextStart);
        }
    }
    return -1;
}

// The last two characters of the stem choose the directories, the last one first: AB12.PCX lies in
// root\2\1\AB12.PCX. A one-character stem has one directory level, and a name without a dot gets
// the extension.
QString FigurePath(const QString& root, const QString& name) {
    const int dot = int(name.indexOf(u'.'));
    const QString stem = dot >= 0 ? name.left(dot) : name;
    QString path = root + u'\\' + (stem.isEmpty() ? name.right(1) : stem.right(1));
    if (stem.size() >= 2) path += u'\\' + stem.mid(stem.size() - 2, 1);
    path += u'\\' + name;
    if (dot < 0) path += QStringLiteral(".vy4");
    return path;
}

// Splits the kept text of a link line into kind, hidden target text and shown title.
void SplitLinkText(const QByteArray& kept, ResolvedLink* link) {
    const int code = kept.indexOf(kCodePrefix);
    if (code < 0 || code + 2 >= kept.size()) {
        link->linkText.clear();
        link->title = kept;
        return;
    }
    // With L, N or O the hidden text is also part of the title. "See ", code L, "CHAP2", code M, "
    // now" gives the link text "CHAP2" and the title "See CHAP2 now"; with kind P the title would
    // leave out "CHAP2".
    link->kind = kept[code + 2];
    const int hiddenStart = code + 3;
    const int hiddenEnd = kept.indexOf(kHiddenEnd, hiddenStart);
    if (hiddenEnd < 0) {
        link->linkText.clear();
        link->title.clear();
        return;
    }
    link->linkText = kept.mid(hiddenStart, hiddenEnd - hiddenStart);
    QByteArray title = kept.left(code);
    if (link->kind == 'L' || link->kind == 'N' || link->kind == 'O') title += link->linkText;
    title += kept.mid(hiddenEnd + kHiddenEnd.size());
    link->title = title;
}

}  // namespace

bool IsSameArticleLink(const QString& targetName) {
    // Only the first four characters count, so the dot and disc letter added to the name do not
    // matter. The comparison is case-sensitive.
    return targetName.startsWith(QStringLiteral("SAME"));
}

QString CurrentFigureRoot() {
    DiscLibProductPaths paths;
    DiscLibGetProductPaths(GetDiscLibrary(), paths);
    return paths.figure.value_or(QString());
}

int ResolveHyperlink(CBtrieveFile& articleFile, StoredPosition position, QChar discLetter,
                     const QString& figureRoot, ResolvedLink* link) {
    *link = {};
    RecordReader reader(articleFile);
    QByteArray record;
    // A record of exactly 14 bytes passes: its line text is empty and the markers may still come
    // in the following records. On -1 the result may be partly filled, so callers use it only
    // after 0.
    if (!reader.ReadDirect(position, &record) || record.size() < kLinkTextStart) return -1;
    const uint8_t type = uint8_t(record[1]);
    if (type != kFigureLine && type != kLinkLine) return -1;

    QString name = QString::fromLatin1(record.mid(kNameStart, kArticleFileNameLength));
    const int nul = int(name.indexOf(QChar(u'\0')));
    if (nul >= 0) name.truncate(nul);
    while (name.endsWith(u' '))
        name.chop(1);
    QByteArray title = TextFrom(record, kLinkTextStart);

    if (type == kFigureLine) {
        // The name comes from the record and becomes part of a path, so anything but a plain file
        // name ends here.
        if (name.isEmpty() || !platform::IsPlainFileName(name)) return -1;
        link->targetName = FigurePath(figureRoot, name);
        QByteArray caption = title;
        const int start = FindMarker(reader, caption, kStartMarker, Search::kAppend);
        if (start < 0) return -1;
        // The caption still holds the start marker, so the search below finds it at once and reads
        // no further record.
        title = caption;
        link->linkText = caption.left(start);
        StripArticleControlCodes(link->linkText);
    } else {
        link->targetName = name + u'.' + discLetter;
    }

    const int start = FindMarker(reader, title, kStartMarker, Search::kReplace);
    if (start < 0) return -1;
    QByteArray kept = title.mid(start + kStartMarker.size());
    // Goes on from the record in which the start marker was found.
    const int end = FindMarker(reader, kept, kEndMarker, Search::kAppend);
    if (end < 0) return -1;
    kept.truncate(end);

    if (type == kLinkLine)
        SplitLinkText(kept, link);
    else
        link->title = kept;
    StripArticleControlCodes(link->title);
    return 0;
}
