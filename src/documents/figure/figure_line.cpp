/*
 * Finds out which figure a line of an article refers to, and with what caption and number. The
 * record is fetched directly by its stored position, which also sets the place in the file from
 * which the following records are read when the text runs on. The parser knows nothing of the
 * database: it asks a callback for the next text, and every call moves the file on by one record,
 * so a text must be used where it is needed before the next is asked for.
 */
#include "documents/figure/figure_line.h"

#include "data/btrieve_file.h"
#include "documents/article/article_records.h"
#include "documents/article/inline_codes.h"
#include "documents/article/link_text.h"
#include "documents/figure/figure_graphic.h"
#include "platform/record_status.h"

namespace {

constexpr int kCodeLength = 3;
constexpr int kFigureTextStart = 14;
constexpr int kContinuationTextStart = 2;
constexpr int kMaxCaptionRecords = 5;
constexpr int kKeyBufferSize = 256;
constexpr int kPositionBytes = 4;
constexpr int8_t kArticleKey = 0;

const QByteArray kLinkStartCode(
    "\xF5\x01"
    "3",
    kCodeLength);
const QByteArray kLinkEndCode(
    "\xF5\x01"
    "4",
    kCodeLength);

// Appends a blank and a continuation text, keeping the whole within one record buffer.
bool AppendContinuation(QByteArray& text, const std::optional<QByteArray>& more) {
    if (!more) return false;
    text += ' ';
    text += *more;
    text.truncate(kMaxArticleRecordLength);
    return true;
}

// Leading blanks go and inner runs shrink to one, but a blank at the end stays: "  3   4 " becomes
// "3 4 ".
QByteArray CollapseBlanks(QByteArrayView text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') {
            out += text[i];
            continue;
        }
        // Of a run of blanks the last one stays, unless the run leads the text.
        if (!out.isEmpty() && (i + 1 == text.size() || text[i + 1] != ' ')) out += ' ';
    }
    return out;
}

QByteArray Stripped(QByteArray text) {
    StripArticleControlCodes(text);
    return text;
}

// The text ends at the first NUL or at the end of the record. A record shorter than start gives an
// empty text, since mid() past the end is empty.
QByteArray TextOf(const QByteArray& record, int start) {
    const QByteArray text = record.mid(start);
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.left(nul);
}

}  // namespace

std::optional<FigureLineText> ParseFigureLineText(QByteArray text, const NextFigureText& next) {
    // Two copies run side by side: caption loses its leading codes, text keeps them. The number is
    // later looked for in text.
    QByteArray caption = text;
    while (caption.size() >= 1 && uint8_t(caption[0]) == kSwitchCode)
        caption.remove(0, kCodeLength);
    qsizetype start = caption.indexOf(kLinkStartCode);
    for (int read = 0; start < 0 && read < kMaxCaptionRecords; ++read) {
        const std::optional<QByteArray> more = next();
        if (!AppendContinuation(caption, more)) break;
        // The same record goes to both copies. Calling next() again here would skip a record.
        AppendContinuation(text, more);
        start = caption.indexOf(kLinkStartCode);
    }
    if (start < 0) return std::nullopt;

    FigureLineText result;
    result.caption = Stripped(caption.left(start));
    const qsizetype numberStart = text.indexOf(kLinkStartCode);
    if (numberStart < 1) return std::nullopt;
    QByteArray number = text.mid(numberStart + kCodeLength);
    qsizetype end = number.indexOf(kLinkEndCode);
    while (end < 0) {
        // When the records run out before the link end, the number is dropped but the caption is
        // kept: the result is still returned, with an empty number.
        if (!AppendContinuation(number, next())) {
            number.clear();
            break;
        }
        end = number.indexOf(kLinkEndCode);
    }
    if (end >= 0) number.truncate(end);
    result.number = CollapseBlanks(Stripped(number));
    return result;
}

int ResolveFigureFile(CBtrieveFile& articleFile, StoredPosition position, const QString& figureRoot,
                      QString* figurePath, QByteArray* caption, QByteArray* figureNumber) {
    QByteArray record(kArticleRecordBufferSize, '\0');
    // Get Direct expects the record's position in the first four bytes of the data buffer, low
    // byte first: 0x00012345 is stored as 45 23 01 00.
    for (int i = 0; i < kPositionBytes; ++i)
        record[i] = char((position >> (8 * i)) & 0xFF);
    QByteArray key(kKeyBufferSize, '\0');
    uint16_t length = kMaxArticleRecordLength;
    // Reading by position under a key number also sets the current place in that key's order. The
    // Get Next calls below depend on it and must use the same key number and key buffer.
    if (articleFile.Call(platform::kOpGetDirect, record.data(), &length, key.data(), kArticleKey) !=
        platform::kStatusOk)
        return -1;
    // The call has put the record's real length into length; without the cut the rest of the
    // zeroed buffer would count as record.
    record.truncate(length);
    // Byte 1 holds the kind of line, so a record needs two bytes before it can be tested.
    if (record.size() < 2 || uint8_t(record[1]) != kFigureLine) return -1;

    QString name = QString::fromLatin1(record.mid(2, kArticleFileNameLength));
    while (name.endsWith(u' ') || name.endsWith(QChar(0)))
        name.chop(1);
    if (name.isEmpty()) return -1;
    *figurePath = name;

    const NextFigureText next = [&]() -> std::optional<QByteArray> {
        QByteArray more(kArticleRecordBufferSize, '\0');
        uint16_t moreLength = kMaxArticleRecordLength;
        if (articleFile.Call(platform::kOpGetNext, more.data(), &moreLength, key.data(), kArticleKey) !=
            platform::kStatusOk)
            return std::nullopt;
        more.truncate(moreLength);
        return TextOf(more, kContinuationTextStart);
    };
    const auto parsed = ParseFigureLineText(TextOf(record, kFigureTextStart), next);
    if (!parsed) return -1;
    *caption = parsed->caption;
    *figureNumber = parsed->number;

    const QString path = BuildFigurePath(figureRoot, name);
    if (path.isEmpty()) return -1;
    *figurePath = path;
    return 0;
}
