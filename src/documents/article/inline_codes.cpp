/*
 * Reads the three-byte codes in article line text in two ways. DecodeArticleText walks the bytes
 * once and hands characters and codes to a PieceCollector, which gathers plain characters into
 * runs and keeps everything in text order; ShownArticleText joins the characters of those pieces.
 * StripArticleText does not decode: it copies symbol and run codes as raw bytes, so its result
 * suits comparison, not display.
 */
#include "documents/article/inline_codes.h"

#include "documents/article/article_char_map.h"

namespace {

constexpr int kCodeLength = 3;
constexpr uint8_t kMarkerReturnLow = 0xFE;
constexpr uint8_t kMarkerReturnHigh = 0xFF;

uint8_t ByteAt(QByteArrayView text, qsizetype i) {
    return uint8_t(text[i]);
}

class PieceCollector {
public:
    void AddCharacter(char c) { run_.append(c); }
    void AddRun(char c, int count) {
        if (count > 0) run_.append(count, c);
    }
    // The open run is closed first, so the characters in front of a code come before it in the
    // list.
    void Add(ArticleTextPieceKind kind, uint8_t value, QByteArray characters = {}) {
        Flush();
        pieces_.push_back({kind, value, std::move(characters)});
    }
    void Flush() {
        if (run_.isEmpty()) return;
        pieces_.push_back({ArticleTextPieceKind::kCharacters, 0, run_});
        run_.clear();
    }
    // Closes the last run and moves the list out, so it is the last call on a collector.
    std::vector<ArticleTextPiece> Take() {
        Flush();
        return std::move(pieces_);
    }

private:
    QByteArray run_;
    std::vector<ArticleTextPiece> pieces_;
};

}  // namespace

bool IsHidingAttribute(uint8_t letter) {
    return letter == 'P' || letter == 'Q' || letter == 'R';
}

bool IsColourAttribute(uint8_t letter) {
    return QByteArrayView("ADEHIK").contains(char(letter));
}

bool IsColourMarkerReturn(uint8_t marker) {
    return marker == kMarkerReturnLow || marker == kMarkerReturnHigh;
}

std::vector<ArticleTextPiece> DecodeArticleText(QByteArrayView text) {
    PieceCollector out;
    bool hidden = false;
    for (qsizetype i = 0; i < text.size();) {
        const uint8_t byte = ByteAt(text, i);
        if (byte == kRunCode) {
            if (i + kCodeLength > text.size()) break;
            // The count is a signed byte: 5 adds five characters, 0x7F adds 127, and 0 or 0x80 to
            // 0xFF add none.
            out.AddRun(text[i + 1], int8_t(ByteAt(text, i + 2)));
            i += kCodeLength;
            continue;
        }
        if (byte != kSwitchCode) {
            if (!hidden) out.AddCharacter(char(byte));
            ++i;
            continue;
        }
        // This also happens for a pair that turns out not to be a code, so such a pair still
        // splits the characters into two pieces.
        out.Flush();
        if (i + 1 >= text.size()) break;
        const uint8_t kind = ByteAt(text, i + 1);
        if (kind != kAttributeSwitch && kind != kSymbolSwitch && kind != kColourMarkerSwitch) {
            i += 2;  // not a code: its third byte is read as a character
            continue;
        }
        if (i + 2 >= text.size()) break;
        const uint8_t value = ByteAt(text, i + 2);
        i += kCodeLength;
        if (kind == kAttributeSwitch) {
            // Hiding lasts until kHiddenOff or the end of this text. Attributes and colour markers
            // are passed on even while hidden, so the colours are right when text shows again.
            if (IsHidingAttribute(value)) hidden = true;
            if (value == kHiddenOff) hidden = false;
            out.Add(ArticleTextPieceKind::kAttribute, value);
        } else if (kind == kSymbolSwitch) {
            if (!hidden)
                out.Add(ArticleTextPieceKind::kSymbol, value, QByteArray(1, char(MapArticleCharCode(value))));
        } else {
            out.Add(ArticleTextPieceKind::kColourMarker, value);
        }
    }
    return out.Take();
}

QByteArray ShownArticleText(QByteArrayView text) {
    QByteArray shown;
    for (const ArticleTextPiece& piece : DecodeArticleText(text))
        shown += piece.characters;
    return shown;
}

QByteArray StripArticleText(QByteArrayView text) {
    QByteArray out;
    out.reserve(text.size());
    bool lastWasBlank = false;
    for (qsizetype i = 0; i < text.size();) {
        const uint8_t byte = ByteAt(text, i);
        if (byte == kRunCode ||
            (byte == kSwitchCode && i + 1 < text.size() && ByteAt(text, i + 1) == kSymbolSwitch)) {
            // A code cut short by the end of the text is copied as far as it goes; the step of
            // three then ends the loop.
            out += text.sliced(i, qMin<qsizetype>(kCodeLength, text.size() - i)).toByteArray();
            lastWasBlank = false;
            i += kCodeLength;
        } else if (byte == kSwitchCode) {
            // Unlike in the decoder, the third byte goes even when the pair is no known code.
            // lastWasBlank is left alone, so blank, switch, blank still comes out as one blank.
            i += kCodeLength;
        } else {
            const bool blank = byte == ' ';
            if (!(blank && lastWasBlank)) out += char(byte);
            lastWasBlank = blank;
            ++i;
        }
    }
    return out;
}
