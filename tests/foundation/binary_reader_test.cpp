/*
 * Checks the byte reader's integer orders, its sticky failure state and its fixed-width text, each
 * on a small literal array with known offsets.
 */
#include <gtest/gtest.h>

#include "platform/binary_reader.h"

using platform::BinaryReader;

TEST(BinaryReader, ReadsEachWidthAndOrder) {
    const char bytes[] = {'\x01', '\x02', '\x03', '\x04', '\x05', '\x06', '\x07', '\x08'};
    BinaryReader reader(QByteArrayView(bytes, sizeof bytes));
    EXPECT_EQ(reader.u16le(), 0x0201);
    EXPECT_EQ(reader.u16be(), 0x0304);
    // Bytes 05 06 07 08 form the little-endian words 0x0605 and 0x0807, and the first becomes the
    // high half.
    EXPECT_EQ(reader.u32HighWordFirst(), 0x06050807u);
    EXPECT_TRUE(reader.ok());
    EXPECT_TRUE(reader.atEnd());
    reader.seek(0);
    EXPECT_EQ(reader.u32le(), 0x04030201u);
    EXPECT_EQ(reader.u32be(), 0x05060708u);
    reader.seek(2);
    EXPECT_EQ(reader.uintLe(6), 0x080706050403ull);
}

TEST(BinaryReader, ReadPastEndFailsAndKeepsPosition) {
    const char bytes[] = {'\x10', '\x20', '\x30'};
    BinaryReader reader(QByteArrayView(bytes, sizeof bytes));
    EXPECT_EQ(reader.u16le(), 0x2010);
    EXPECT_EQ(reader.u32le(), 0u);
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.pos(), 2);
    EXPECT_TRUE(reader.bytes(2).isEmpty());
    EXPECT_FALSE(reader.seek(4));
    EXPECT_EQ(reader.bytes(-1).size(), 0);
    reader.reset();
    // The failed reads left the position at 2, and reset clears the failure without rewinding, so
    // the third byte comes next.
    EXPECT_EQ(reader.u8(), 0x30);
    EXPECT_TRUE(reader.ok());
}

TEST(BinaryReader, FixedTextStopsAtNul) {
    const char bytes[] = {'A', 'B', '\0', 'x', 'C'};
    BinaryReader reader(QByteArrayView(bytes, sizeof bytes));
    // All four bytes are consumed although the text ends at the NUL, so the next read starts at C.
    EXPECT_EQ(reader.fixedText(4), QByteArray("AB"));
    EXPECT_EQ(reader.fixedText(1), QByteArray("C"));
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.fixedText(1), QByteArray());
    EXPECT_FALSE(reader.ok());
}
