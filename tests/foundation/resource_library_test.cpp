/*
 * Checks ResourceLibrary from file to lookup. The fixture reads a library built with the tests and
 * puts its bytes on the fixture's drive, and the tests then load it by DOS path and ask for
 * strings, pictures and data. The failure test works on copies of the same bytes, patched at
 * offsets read from the header, and expects a null library with an error code.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "drive_fixture.h"
#include "platform/string_table.h"

using platform::ResourceLibrary;

namespace {

// The library that the test CMake builds from tests/foundation/data/resource_library.
QByteArray BuiltLibrary() {
    QFile file(QStringLiteral(ZOV_TEST_RESOURCE_LIBRARY));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ResourceLibraryTest : public DriveFixture {
protected:
    void SetUp() override {
        // An unreadable build file arrives as an empty array, and the fatal assertion then keeps
        // the test body from running.
        DriveFixture::SetUp();
        library = BuiltLibrary();
        ASSERT_FALSE(library.isEmpty());
        Put(cRoot + QStringLiteral("/zov/testres.dll"), library);
    }
    QByteArray library;
};

// The casts through uint8_t matter where char is signed: a byte of 0x90 would otherwise widen to a
// negative value and set all the higher bits of the result.
uint32_t Be32(const QByteArray& b, qsizetype at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint8_t(b[at + 3]);
}

// Writes in place, highest byte first: i = 0 shifts by 24, i = 3 by 0. Writing to a QByteArray
// copy detaches it, so the fixture's library keeps its bytes.
void PutBe32(QByteArray& b, qsizetype at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (24 - 8 * i));
}

}  // namespace

TEST_F(ResourceLibraryTest, LoadsStringsPicturesAndData) {
    // Starts at a value that success does not give, so the 0 below proves that Load wrote it.
    int error = -1;
    auto lib = ResourceLibrary::Load(QStringLiteral("c:\\ZOV\\TESTRES.DLL"), &error);
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(lib->fileName(), QStringLiteral("C:\\ZOV\\TESTRES.DLL"));
    EXPECT_EQ(lib->string(57344), QStringLiteral("Test Product"));
    EXPECT_EQ(lib->string(100), QStringLiteral("Two\nlines"));
    EXPECT_FALSE(lib->string(22009).has_value());  // the program's own strings are not the library's

    const QImage logo = lib->bitmap(QStringLiteral("logo"));
    ASSERT_EQ(logo.size(), QSize(20, 10));
    EXPECT_EQ(logo.pixelColor(2, 5), QColor(Qt::red));
    EXPECT_EQ(logo.pixelColor(17, 5), QColor(Qt::blue));
    EXPECT_EQ(lib->bitmap(QStringLiteral("LOGO.SVG"), QSize(40, 20)).size(), QSize(40, 20));
    const QImage dot = lib->bitmap(QStringLiteral("DOT"));
    ASSERT_EQ(dot.size(), QSize(4, 2));
    EXPECT_EQ(dot.pixelColor(1, 1), QColor(Qt::green));
    // The requested size wins over the picture's shape: a 4 x 2 picture becomes 8 x 8, not 8 x 4.
    EXPECT_EQ(lib->bitmap(QStringLiteral("dot.png"), QSize(8, 8)).size(), QSize(8, 8));
    EXPECT_TRUE(lib->hasBitmap(QStringLiteral("App")));  // icons/ too
    EXPECT_FALSE(lib->hasBitmap(QStringLiteral("missing")));
    EXPECT_TRUE(lib->bitmap(QStringLiteral("missing")).isNull());

    EXPECT_EQ(lib->data(QStringLiteral("HELP\\Topic.md")), QByteArray("# Topic\n\nHelp text.\n"));
    const QByteArray longTopic = lib->data(QStringLiteral("help/long.md"));  // stored compressed
    EXPECT_EQ(longTopic.size(), 200 * 50);
    EXPECT_TRUE(longTopic.startsWith("Line 0 of a long help topic"));
    for (const char* outside : {"help/../strings.txt", "../zov/strings/errors.txt", "", "help"})
        EXPECT_TRUE(lib->data(QString::fromLatin1(outside)).isEmpty()) << outside;
    EXPECT_FALSE(lib->hasBitmap(QStringLiteral("../strings.txt")));
}

TEST_F(ResourceLibraryTest, TwoLibrariesStayApart) {
    Put(cRoot + QStringLiteral("/zov/other.dll"), library);
    auto first = ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\TESTRES.DLL"));
    auto second = ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\OTHER.DLL"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both names hold the same bytes, so dropping the first library would show up here if the
    // second leaned on its data.
    first.reset();
    EXPECT_EQ(second->string(61377), QStringLiteral("TESTPROD.INI"));
    EXPECT_FALSE(second->data(QStringLiteral("help/topic.md")).isEmpty());
}

TEST_F(ResourceLibraryTest, MissingAndDamagedFilesGiveLoadErrors) {
    int error = 0;
    EXPECT_EQ(ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\NONE.DLL"), &error), nullptr);
    EXPECT_EQ(error, 2);
    // A directory gives the same error as a missing file.
    EXPECT_EQ(ResourceLibrary::Load(QStringLiteral("C:\\ZOV"), &error), nullptr);
    EXPECT_EQ(error, 2);

    // The layout: "qres", version, tree, payload and name offsets; the tree's root node points at
    // its children by node number.
    const qsizetype tree = Be32(library, 8);
    QByteArray badVersion = library, treeOutside = library, childLoop = library, childOutside = library;
    PutBe32(badVersion, 4, 9);
    // An offset equal to the size points just past the last byte.
    PutBe32(treeOutside, 8, uint32_t(library.size()));
    // Node numbers count from the root, so 0 written as its first child leads back to it.
    PutBe32(childLoop, tree + 10, 0);         // the root is its own child
    PutBe32(childOutside, tree + 6, 100000);  // more children than nodes
    QByteArray payloadOutside = library;
    // Steps through 22-byte nodes from the tree to the end of the file. Bit 2 in the low flag byte
    // marks a directory, whose field at +10 is a child number, so only file nodes get the huge
    // payload offset.
    for (qsizetype node = tree; node + 22 <= library.size(); node += 22)
        if ((uint8_t(library[node + 5]) & 2) == 0) PutBe32(payloadOutside, node + 10, 0x7FFFFF00);

    // The 20 bytes of "header only" are the marker, the version and three offsets, four bytes
    // each.
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"not a resource file", "MZ\x90\0 an old library"},
        {"empty", ""},
        {"header only", library.first(20)},
        {"cut short", library.first(library.size() - 10)},
        {"bad version", badVersion},
        {"tree outside", treeOutside},
        {"child loop", childLoop},
        {"children outside", childOutside},
        {"payload outside", payloadOutside},
    };
    for (const auto& d : damaged) {
        Put(cRoot + QStringLiteral("/zov/bad.dll"), d.bytes);
        // Cleared on each pass, so an 11 left by the previous case cannot satisfy the check.
        error = 0;
        EXPECT_EQ(ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\BAD.DLL"), &error), nullptr) << d.what;
        EXPECT_EQ(error, 11) << d.what;
    }
}
