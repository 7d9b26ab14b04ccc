/*
 * Checks the reading of version resources, both from byte arrays put together here and from the
 * running test program itself. MakeVersionResource supplies the 16-bit form and NarrowResource the
 * 8-bit one; ParseVersionInfo must find either inside unrelated bytes and give back the numbers
 * and the text. Damaged copies show that the text can be lost while the numbers stay. The last
 * test goes through ReadVersionInfo and needs a drive mapping in machine.ini before it can name
 * the program.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/machine.h"
#include "platform/version_info.h"
#include "test_support.h"

using namespace platform;

// Puts a version block into this test program; the last test looks for it in the program's own
// file.
ZOV_EMBED_VERSION_BLOCK();

namespace {

// A version resource in the older 8-bit form: 4-byte headers, 8-bit keys and values.
QByteArray NarrowResource(uint32_t ms, uint32_t ls, const QByteArray& fileVersion) {
    auto word = [](QByteArray& b, uint32_t v) { b += char(v & 0xFF), b += char(v >> 8 & 0xFF); };
    auto dword = [&](QByteArray& b, uint32_t v) { word(b, v & 0xFFFF), word(b, v >> 16); };
    // Pads to a multiple of 4 counted from the start of the block, not of the file around it: 91
    // bytes become 92, and 92 stay as they are.
    auto pad = [](QByteArray& b) { b.append((4 - b.size() % 4) % 4, '\0'); };
    QByteArray b;
    word(b, 0), word(b, 52), b += QByteArray("VS_VERSION_INFO", 16), pad(b);
    // Thirteen values of 4 bytes make up the 52 bytes that the header announces as its value
    // length.
    for (uint32_t v : {kVersionSignature, 0x10000u, ms, ls, ms, ls, 0u, 0u, 0u, 0u, 0u, 0u, 0u})
        dword(b, v);
    const qsizetype fileInfo = b.size();
    word(b, 0), word(b, 0), b += QByteArray("StringFileInfo", 15), pad(b);
    const qsizetype table = b.size();
    word(b, 0), word(b, 0), b += QByteArray("040904E4", 9), pad(b);
    const qsizetype string = b.size();
    word(b, 0), word(b, fileVersion.size() + 1), b += QByteArray("FileVersion", 12), pad(b);
    b += fileVersion + '\0';
    // The lengths are known only now. Each inner block is the last child of its parent, so all
    // four run to the end: with "3.05" the buffer has 129 bytes, and the blocks at 0, 72, 92 and
    // 108 get the lengths 129, 57, 37 and 21.
    for (qsizetype at : {qsizetype(0), fileInfo, table, string}) {
        b[at] = char((b.size() - at) & 0xFF);
        b[at + 1] = char((b.size() - at) >> 8);
    }
    return b;
}

}  // namespace

TEST(VersionInfo, MadeResourceReadsBackInsideOtherBytes) {
    struct Case {
        uint16_t major, minor, build, revision;
        const char* text;
    };
    for (const Case& c : {Case{1, 0, 0, 0, "1.0.0.0"}, Case{6, 15, 2, 7, "6.15.2.7"},
                          Case{65535, 65535, 65535, 65535, "65535.65535.65535.65535"}}) {
        const QByteArray resource = MakeVersionResource(c.major, c.minor, c.build, c.revision);
        // A stray signature before the block (as in code that compares with it) is not taken.
        const QByteArray file = QByteArray("MZ\xBD\x04\xEF\xFE junk", 12) + QByteArray(3, 'x') + resource +
                                QByteArray(100, '\xFF');
        // The block starts at offset 15, so its padding can't be worked out from offsets in the
        // file.
        const auto info = ParseVersionInfo(file);
        ASSERT_TRUE(info.has_value()) << c.text;
        // The cast comes before the shift because 65535 << 16 would overflow an int.
        EXPECT_EQ(info->fileVersionMs, uint32_t(c.major) << 16 | c.minor);
        EXPECT_EQ(info->fileVersionLs, uint32_t(c.build) << 16 | c.revision);
        EXPECT_EQ(info->productVersionMs, info->fileVersionMs);
        EXPECT_EQ(info->productVersionLs, info->fileVersionLs);
        EXPECT_EQ(info->fileVersionText, QString::fromLatin1(c.text));
    }
}

TEST(VersionInfo, ReadsTheEightBitForm) {
    const auto info = ParseVersionInfo(QByteArray(7, '\0') + NarrowResource(0x00030005, 0x00010002, "3.05"));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->fileVersionMs, 0x00030005u);
    EXPECT_EQ(info->fileVersionLs, 0x00010002u);
    EXPECT_EQ(info->fileVersionText, QStringLiteral("3.05"));
}

TEST(VersionInfo, DamagedResourcesAreBounded) {
    const QByteArray good = MakeVersionResource(2, 1, 0, 0);
    const qsizetype signatureAt = good.indexOf("\xBD\x04\xEF\xFE");
    ASSERT_GT(signatureAt, 0);

    // No key before the signature, or a fixed block cut short: no version.
    EXPECT_FALSE(ParseVersionInfo(good.sliced(signatureAt)).has_value());
    // The fixed block takes 52 bytes from its signature on; 40 of them are not enough.
    EXPECT_FALSE(ParseVersionInfo(good.first(signatureAt + 40)).has_value());
    EXPECT_FALSE(ParseVersionInfo(QByteArray()).has_value());

    // Strings cut off, or lengths that point past the end: the numbers stay, the text is bounded.
    QByteArray longString = good;
    // The V tells this key from StringFileInfo. The key follows three 16-bit header words, so 6
    // bytes back lies the low byte of the string's length.
    longString[good.indexOf(QByteArray("F\0i\0l\0e\0V", 9)) - 6] = '\xFF';
    // Cutting 4 bytes takes the last digit and the terminator, two 16-bit characters. An outer
    // length of 65535 does no harm, but one of 16 ends the block before its strings, and the text
    // is empty.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {good.first(good.size() - 20), QString()},
        {good.first(signatureAt + 60), QString()},
        {good.first(good.size() - 4), QStringLiteral("2.1.0.")},
        {QByteArray(good).replace(0, 2, "\xFF\xFF"), QStringLiteral("2.1.0.0")},
        {QByteArray(good).replace(0, 2, QByteArray("\x10\x00", 2)), QString()},
        {longString, QStringLiteral("2.1.0.0")},
    };
    for (const auto& c : cases) {
        const auto info = ParseVersionInfo(c.bytes);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->fileVersionMs, 0x00020001u);
        EXPECT_EQ(info->fileVersionText, c.text);
    }
}

// The block embedded above, read through a drive that holds this test program.
TEST(VersionInfo, OurOwnProgramCarriesTheProjectVersion) {
    const QFileInfo self(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + QStringLiteral("/machine.ini"),
                                           "[Drives]\r\nC=c\r\nE=" + self.absolutePath().toUtf8() + "\r\n"));
    Machine::reload();
    // The name is given in upper case, so finding the file must not depend on its case.
    const auto info = ReadVersionInfo(QStringLiteral("E:\\") + self.fileName().toUpper());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->fileVersionMs, uint32_t(ZOV_VERSION_MAJOR) << 16 | ZOV_VERSION_MINOR);
    EXPECT_EQ(info->fileVersionLs, uint32_t(ZOV_VERSION_PATCH) << 16);
    EXPECT_EQ(
        info->fileVersionText,
        QStringLiteral("%1.%2.%3.0").arg(ZOV_VERSION_MAJOR).arg(ZOV_VERSION_MINOR).arg(ZOV_VERSION_PATCH));
    EXPECT_FALSE(ReadVersionInfo(QStringLiteral("E:\\NO_SUCH.EXE")).has_value());
}
