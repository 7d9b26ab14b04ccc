/*
 * Runs one table of inputs through the in-place trimming helpers twice, as a char array and as a
 * QString, and holds both forms to the same expected text. Each helper starts from a fresh copy of
 * the input, because a helper overwrites its argument and the three expected columns are
 * independent of each other.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstring>

#include "data/text_trim.h"

namespace {

struct TrimCase {
    const char* input;
    const char* leading;
    const char* trailing;
    const char* backslash;
};

// Only spaces are blanks; one backslash at most goes.
const TrimCase kCases[] = {
    {"", "", "", ""},
    {"   ", "", "", "   "},
    {"  A B  ", "A B  ", "  A B", "  A B  "},
    {"\tA ", "\tA ", "\tA", "\tA "},
    {"C:\\DATA\\\\", "C:\\DATA\\\\", "C:\\DATA\\\\", "C:\\DATA\\"},
    {"\\", "\\", "\\", ""},
};

TEST(TextTrim, CharAndStringFormsAgree) {
    for (const TrimCase& c : kCases) {
        SCOPED_TRACE(c.input);
        // strcpy needs room for the input and its terminator; the longest row, with nine
        // characters, takes 10 of the 32 bytes.
        char buffer[32];
        std::strcpy(buffer, c.input);
        TrimLeadingBlanks(buffer);
        EXPECT_STREQ(buffer, c.leading);
        std::strcpy(buffer, c.input);
        TrimTrailingBlanks(buffer);
        EXPECT_STREQ(buffer, c.trailing);
        std::strcpy(buffer, c.input);
        StripTrailingBackslash(buffer);
        EXPECT_STREQ(buffer, c.backslash);

        QString text = QString::fromLatin1(c.input);
        TrimLeadingBlanks(text);
        EXPECT_EQ(text, QString::fromLatin1(c.leading));
        text = QString::fromLatin1(c.input);
        TrimTrailingBlanks(text);
        EXPECT_EQ(text, QString::fromLatin1(c.trailing));
        text = QString::fromLatin1(c.input);
        StripTrailingBackslash(text);
        EXPECT_EQ(text, QString::fromLatin1(c.backslash));
    }
}

}  // namespace
