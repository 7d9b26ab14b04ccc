#include "platform/code_page.h"

#include <array>

namespace platform {

namespace {

constexpr unsigned char kFirstHighByte = 0x80;
constexpr char kUnmappable = '?';

// 0x80 to 0x9F of code page 1252; the five unassigned bytes stay the C1 controls of the same number.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// Code page 437 as a font shows it: the control bytes are the glyphs of the display adapter.
constexpr std::array<char16_t, 32> kCp437Low = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
};
constexpr unsigned char kCp437House = 0x7F;
constexpr char16_t kHouseSign = 0x2302;

constexpr std::array<char16_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

QChar Cp1252ToUnicode(unsigned char byte) {
    if (byte >= kFirstHighByte && byte < kFirstHighByte + kCp1252High.size())
        return QChar(kCp1252High[byte - kFirstHighByte]);
    return QChar(char16_t(byte));  // ASCII and Latin-1 agree with Unicode
}

// The byte of a character, or -1 when code page 1252 has none.
int UnicodeToCp1252(char16_t unit) {
    if (unit < kFirstHighByte || (unit >= 0xA0 && unit <= 0xFF)) return unit;
    for (size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == unit) return int(kFirstHighByte + i);
    }
    return -1;
}

}  // namespace

QString FromCp1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes)
        *out++ = Cp1252ToUnicode(static_cast<unsigned char>(byte));
    return text;
}

QByteArray ToCp1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the first plane is one '?', not one per half of its pair.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        const int byte = UnicodeToCp1252(c.unicode());
        bytes.append(byte < 0 ? kUnmappable : char(byte));
    }
    return bytes;
}

QChar Cp437ToUnicode(unsigned char byte) {
    if (byte < kCp437Low.size()) return QChar(kCp437Low[byte]);
    if (byte == kCp437House) return QChar(kHouseSign);
    if (byte >= kFirstHighByte) return QChar(kCp437High[byte - kFirstHighByte]);
    return QChar(char16_t(byte));
}

QString FromCp437(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes)
        *out++ = Cp437ToUnicode(static_cast<unsigned char>(byte));
    return text;
}

QByteArray ToCp437(QStringView text, char missing) {
    QByteArray bytes(text.size(), missing);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Plain ASCII stands for itself; the rest is looked up among the table font's characters.
        if (c >= 0x20 && c < kCp437House) {
            bytes[i] = char(c);
            continue;
        }
        for (int byte = 1; byte < 256; ++byte) {
            if (Cp437ToUnicode(static_cast<unsigned char>(byte)).unicode() == c) {
                bytes[i] = char(byte);
                break;
            }
        }
    }
    return bytes;
}

}  // namespace platform
