#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "platform/version_info.h"

using namespace platform;

ZOV_EMBED_VERSION_BLOCK();

namespace {

// A version resource in the older 8-bit form: 4-byte headers, 8-bit keys and values.
QByteArray NarrowResource(uint32_t ms, uint32_t ls, const QByteArray& fileVersion) {
    auto word = [](QByteArray& b, uint32_t v) { b += char(v & 0xFF), b += char(v >> 8 & 0xFF); };
    auto dword = [&](QByteArray& b, uint32_t v) { word(b, v & 0xFFFF), word(b, v >> 16); };
    auto pad = [](QByteArray& b) { b.append((4 - b.size() % 4) % 4, '\0'); };
    QByteArray b;
    word(b, 0), word(b, 52), b += QByteArray("VS_VERSION_INFO", 16), pad(b);
    for (uint32_t v : {kVersionSignature, 0x10000u, ms, ls, ms, ls, 0u, 0u, 0u, 0u, 0u, 0u, 0u}) dword(b, v);
    const qsizetype fileInfo = b.size();
    word(b, 0), word(b, 0), b += QByteArray("StringFileInfo", 15), pad(b);
    const qsizetype table = b.size();
    word(b, 0), word(b, 0), b += QByteArray("040904E4", 9), pad(b);
    const qsizetype string = b.size();
    word(b, 0), word(b, fileVersion.size() + 1), b += QByteArray("FileVersion", 12), pad(b);
    b += fileVersion + '\0';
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
        const auto info = ParseVersionInfo(file);
        ASSERT_TRUE(info.has_value()) << c.text;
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
    EXPECT_FALSE(ParseVersionInfo(good.first(signatureAt + 40)).has_value());
    EXPECT_FALSE(ParseVersionInfo(QByteArray()).has_value());

    // The strings cut off, or block lengths that point past the end: numbers, but no text.
    for (const QByteArray& damaged : {good.first(good.size() - 20), good.first(signatureAt + 60),
                                      QByteArray(good).replace(0, 2, "\xFF\xFF")}) {
        const auto info = ParseVersionInfo(damaged);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->fileVersionMs, 0x00020001u);
        EXPECT_TRUE(damaged.size() == good.size() || info->fileVersionText.isEmpty());
    }
    // A FileVersion string whose length runs past the block stops at the block's end.
    QByteArray longString = good;
    const qsizetype key = longString.indexOf(QByteArray("F\0i\0l\0e\0V", 9));
    longString[key - 6] = '\xFF';
    const auto info = ParseVersionInfo(longString);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->fileVersionText, QStringLiteral("2.1.0.0"));
}

TEST(VersionInfo, OurOwnProgramCarriesTheProjectVersion) {
    QFile self(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(self.open(QIODevice::ReadOnly));
    const auto info = ParseVersionInfo(self.readAll());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->fileVersionMs, uint32_t(ZOV_VERSION_MAJOR) << 16 | ZOV_VERSION_MINOR);
    EXPECT_EQ(info->fileVersionLs, uint32_t(ZOV_VERSION_PATCH) << 16);
    EXPECT_EQ(info->fileVersionText, QStringLiteral("%1.%2.%3.0")
                                         .arg(ZOV_VERSION_MAJOR)
                                         .arg(ZOV_VERSION_MINOR)
                                         .arg(ZOV_VERSION_PATCH));
}
