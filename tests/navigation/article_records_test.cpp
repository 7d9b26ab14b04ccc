/*
 * Feeds hand-built byte records to the article record parsers. Byte 0 is the key and, in line
 * records, byte 1 is the type; what follows depends on them. Much of the checking concerns records
 * that end early, where a parser has to return what is there or an empty value and not read past
 * the end.
 */
#include "documents/article/article_records.h"

#include <gtest/gtest.h>

namespace {

QByteArray Record(std::initializer_list<int> bytes, const QByteArray& rest = {}) {
    QByteArray record;
    for (int b : bytes)
        record += char(b);
    return record + rest;
}

TEST(ArticleRecords, LineRecordsByType) {
    // The explicit length of 12 carries the inner zero and the junk into the record, which shows
    // that the text ends at the first zero.
    ArticleLineRecord text = ParseLineRecord(Record({0, kHeadingLine}, QByteArray("Heading\0junk", 12)));
    EXPECT_EQ(text.type, kHeadingLine);
    EXPECT_EQ(text.text, "Heading");
    EXPECT_TRUE(text.fileName.isEmpty());

    // The file name is a fixed field of 12 characters and keeps its padding blanks; the text
    // starts right after it.
    ArticleLineRecord figure = ParseLineRecord(Record({0, kFigureLine}, "FIG00123.A  See figure"));
    EXPECT_EQ(figure.fileName, "FIG00123.A  ");
    EXPECT_EQ(figure.text, "See figure");

    ArticleLineRecord link = ParseLineRecord(Record({0, kLinkLine}, "SAME        Go"));
    EXPECT_EQ(link.fileName, "SAME        ");
    EXPECT_EQ(link.text, "Go");

    // The position is stored low byte first: 0x06 + (0x04 << 8) + (0x02 << 16) gives 0x00020406.
    ArticleLineRecord reference =
        ParseLineRecord(Record({0, kFigureReferenceLine, 0x06, 0x04, 0x02, 0x00}, "(Fig 1)"));
    EXPECT_EQ(reference.figurePosition, 0x00020406u);
    EXPECT_EQ(reference.text, "(Fig 1)");

    for (int type : {3, 5, 6, 10, 13})
        EXPECT_EQ(ParseLineRecord(Record({0, type}, "Row")).text, "Row") << type;

    // Records too short for their fields give what they hold.
    EXPECT_EQ(ParseLineRecord(Record({0, kLinkLine}, "SHORT")).fileName, "SHORT");
    EXPECT_TRUE(ParseLineRecord(Record({0, kLinkLine}, "SHORT")).text.isEmpty());
    // One of the four position bytes is not enough, so the position is 0 and not 1.
    EXPECT_EQ(ParseLineRecord(Record({0, kFigureReferenceLine, 1})).figurePosition, 0u);
    EXPECT_EQ(ParseLineRecord(Record({0})).type, kTextLine);
}

TEST(ArticleRecords, ListCountsAreHeldToTheRecord) {
    const QByteArray two = Record({kHeadingListKey, 0, 2, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_EQ(ParsePositionList(two), (std::vector<StoredPosition>{1, 2}));
    // A count that claims more than the record holds.
    const QByteArray claims = Record({kFigureListKey, 0, 0xFF, 0xFF, 7, 0, 0, 0, 8, 0});
    // Six bytes follow the count: one whole position, 7, and two bytes of another, which are
    // dropped.
    EXPECT_EQ(ParsePositionList(claims), (std::vector<StoredPosition>{7}));
    EXPECT_TRUE(ParsePositionList(Record({kTableListKey, 0, 5})).empty());
    EXPECT_TRUE(ParsePositionList(Record({kTableListKey, 0, 0, 0})).empty());
    // The longest record holds 2048 positions.
    QByteArray longest = Record({kAnchorListKey, 0, 0x00, 0x10});
    longest += QByteArray(kMaxArticleRecordLength - longest.size(), '\1');
    EXPECT_EQ(ParsePositionList(longest).size(), 2048u);
}

TEST(ArticleRecords, BoundsAttributesAndNotice) {
    EXPECT_EQ(ParseLineBoundRecord(Record({kFirstLineKey, 0, 6, 4, 1, 0})), 0x00010406u);
    EXPECT_EQ(ParseLineBoundRecord(Record({kLastLineKey, 0, 6})), 0u);
    EXPECT_EQ(ParseAttributeValue(Record({kAttributeRecordKey, 0, 2, 0})), kDimensionAttribute);
    // A cut attribute gives no value at all, whereas a cut line bound gives 0.
    EXPECT_FALSE(ParseAttributeValue(Record({kAttributeRecordKey, 0, 2})));
    // The literal is split because D is a hex digit: written in one piece, the escape \x01 would
    // swallow it.
    EXPECT_TRUE(
        ArticleNoticeText(false).startsWith("\xF5\x01"
                                            "D\xA9 "));
    EXPECT_NE(ArticleNoticeText(true), ArticleNoticeText(false));
}

}  // namespace
