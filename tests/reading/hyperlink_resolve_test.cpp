// Resolving link lines: the six kinds, "SAME", links that run over the following records and the
// limits of that walk, figure lines, and the plain text of marked-up titles.
#include "documents/article/hyperlink_resolve.h"

#include "article_fixture.h"
#include "documents/article/article_doc.h"
#include "documents/article/link_text.h"

namespace {

// The literal is split because a hex escape takes in all hex digits that follow: written in one
// piece, \x01 and the 3 would be read as a single escape.
const QByteArray kStart(
    "\xF5\x01"
    "3");
const QByteArray kEnd(
    "\xF5\x01"
    "4");
// Begins the hidden part of a link; kHiddenEnd closes it. What stands between them is the target
// text.
QByteArray Kind(char kind) {
    return QByteArray("\xF5\x01") + kind;
}
const QByteArray kHiddenEnd(
    "\xF5\x01"
    "M");

// Keeps the document as a member, so that after Resolve a test can resolve further lines of the
// same article without writing it again. Each call writes LINKS1 anew, and tests that call it
// twice release the document first.
class HyperlinkResolveTest : public ArticleFixture {
protected:
    // Opens an article whose lines are given; answers the resolution of line `line`.
    int Resolve(ArticleBuilder& article, int line, ResolvedLink* link) {
        PutPlain("LINKS1", article);
        doc = std::make_unique<CArticleDoc>(QStringLiteral("LINKS1.A"), Discs());
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns int.
        EXPECT_EQ(doc->OpenState(), kArticleOpen);
        return ResolveHyperlink(*doc->ArticleFile(), doc->PositionFromLine(uint16_t(line)),
                                doc->CurrentDiscLetter(), QStringLiteral("C:\\FIG"), link);
    }
    std::unique_ptr<CArticleDoc> doc;
};

TEST_F(HyperlinkResolveTest, EachKindGivesItsTargetTextAndTitle) {
    struct Case {
        char kind;
        const char* title;  // the shown text of "See <target> now"
    };
    // L, N and O show the target text in the title; P, Q and R hide it.
    const Case cases[] = {{'L', "See PUMP now"}, {'N', "See PUMP now"}, {'O', "See PUMP now"},
                          {'P', "See  now"},     {'Q', "See  now"},     {'R', "See  now"}};
    for (const Case& c : cases) {
        ArticleBuilder article;
        article.AddLine("first");
        // The name field is filled with blanks to twelve characters; they are cut off and ".A" is
        // added, giving "HBR20011.A". "Go " and " later" lie outside the start and end codes and
        // so stay out of the title. Where the target is hidden, the blanks on both sides of it
        // remain, hence the two in "See  now".
        const int line = article.AddNamedLine(
            kLinkLine, "HBR20011    ",
            "Go " + kStart + "See " + Kind(c.kind) + "PUMP" + kHiddenEnd + " now" + kEnd + " later");
        article.AddLine("last");
        ResolvedLink link;
        ASSERT_EQ(Resolve(article, line, &link), 0) << c.kind;
        EXPECT_EQ(link.targetName, "HBR20011.A") << c.kind;
        EXPECT_EQ(link.kind, c.kind);
        EXPECT_EQ(link.linkText, "PUMP") << c.kind;
        EXPECT_EQ(link.title, c.title) << c.kind;
        doc.reset();
    }
}

TEST_F(HyperlinkResolveTest, LinksWithoutKindOrHiddenEndAndSameLinks) {
    ArticleBuilder article;
    article.AddLine("first");
    // With no kind code the whole text between start and end is the title, the target text is
    // empty and the kind is 0.
    const int plain = article.AddNamedLine(kLinkLine, "SAME        ", kStart + "the top" + kEnd);
    const int open = article.AddNamedLine(kLinkLine, "ABC12345    ", kStart + "x" + Kind('L') + "TOP" + kEnd);
    const int text = article.AddLine("no link here");
    article.AddLine("last");
    ResolvedLink link;
    ASSERT_EQ(Resolve(article, plain, &link), 0);
    EXPECT_TRUE(IsSameArticleLink(link.targetName));
    EXPECT_EQ(link.linkText, "");
    EXPECT_EQ(link.title, "the top");
    EXPECT_EQ(link.kind, 0);
    // A kind without the end of its hidden text leaves both texts empty.
    ASSERT_EQ(ResolveHyperlink(*doc->ArticleFile(), doc->PositionFromLine(uint16_t(open)), 'A', {}, &link),
              0);
    EXPECT_EQ(link.linkText, "");
    EXPECT_EQ(link.title, "");
    // An ordinary text line has no link to resolve: the answer is -1, against 0 for success.
    EXPECT_EQ(ResolveHyperlink(*doc->ArticleFile(), doc->PositionFromLine(uint16_t(text)), 'A', {}, &link),
              -1);
}

TEST_F(HyperlinkResolveTest, ALinkRunsOnOverTheFollowingRecords) {
    ArticleBuilder article;
    article.AddLine("first");
    // The title is gathered over four records and joined with one blank at each line break. It
    // begins after the start code in the first and stops at the end code in the last, so "For" and
    // "come first." are left out.
    const int line = article.AddNamedLine(kLinkLine, "HBR10041    ", "For " + kStart + "the belt");
    article.AddLine("routing of the");
    article.AddLine("front cover");
    article.AddLine("and its steps" + kEnd + " come first.");
    article.AddLine("last");
    ResolvedLink link;
    ASSERT_EQ(Resolve(article, line, &link), 0);
    EXPECT_EQ(link.title, "the belt routing of the front cover and its steps");
}

TEST_F(HyperlinkResolveTest, TheWalkStopsAtTheEndOfTheFileAndAtItsLengthLimit) {
    {
        ArticleBuilder article;
        article.AddLine("first");
        article.AddLine("last");
        // The link stands in the last record, so the walk runs out of records before it meets an
        // end code.
        const int line = article.AddNamedLine(kLinkLine, "HBR10041    ", kStart + "never ends");
        ResolvedLink link;
        EXPECT_EQ(Resolve(article, line, &link), -1);
        doc.reset();
    }
    ArticleBuilder article;
    article.AddLine("first");
    const int line = article.AddNamedLine(kLinkLine, "HBR10041    ", kStart + "long");
    // The end code does exist here, but behind 5000 characters of text. The walk gives up before
    // reaching it and answers as for a link that does not end.
    for (int i = 0; i < 50; ++i)
        article.AddLine(QByteArray(100, 'x'));
    article.AddLine("end" + kEnd);
    article.AddLine("last");
    ResolvedLink link;
    EXPECT_EQ(Resolve(article, line, &link), -1);
}

TEST_F(HyperlinkResolveTest, FigureLinesNameTheirFileUnderTheFigureRoot) {
    ArticleBuilder article;
    article.AddLine("first");
    const int figure =
        article.AddNamedLine(kFigureLine, "FIG00042    ", "Figure 1 " + kStart + "(view" + kEnd + ")");
    // A name with path parts would lead out of the figure root; it is refused with -1 instead of
    // being made into a path.
    const int escape = article.AddNamedLine(kFigureLine, "..\\..\\X.VY4", "Figure 2 " + kStart + kEnd);
    article.AddLine("last");
    ResolvedLink link;
    ASSERT_EQ(Resolve(article, figure, &link), 0);
    // The two folders come from the last two digits of the name, the last one first: FIG00042 lies
    // under 2 and then 4.
    EXPECT_EQ(link.targetName, "C:\\FIG\\2\\4\\FIG00042.vy4");
    // For a figure the link text is what stands before the start code, without its trailing blank.
    EXPECT_EQ(link.linkText, "Figure 1");
    EXPECT_EQ(link.title, "(view");
    EXPECT_EQ(ResolveHyperlink(*doc->ArticleFile(), doc->PositionFromLine(uint16_t(escape)), 'A',
                               QStringLiteral("C:\\FIG"), &link),
              -1);
}

TEST(StripArticleControlCodesTest, DropsCodesAndEndsAtALinkStart) {
    struct Case {
        QByteArray in;
        QByteArray out;
    };
    // A run goes as a whole, its repeated character included: "a", the run of five dashes and "b"
    // leave "ab". The explicit length 9 carries the zero byte into the array, where a plain
    // literal would end at it; the text is then cut at that byte.
    const Case cases[] = {
        {"plain  ", "plain"},
        {"a\xF4-\x05"
         "b",
         "ab"},
        {"a\xF5\x01"
         "Ab\xF5\x03\x07"
         "c",
         "ab\x07"
         "c"},
        {"see\xF5\x01"
         "3link",
         "see"},
        {"sym\xF5\x02\x10!", "sym\x10!"},  // 0xF5 and a byte other than 1: the third byte stays
        {QByteArray("cut\0after", 9), "cut"},
        {"   ", ""},
        {"end\xF5", "end"},
    };
    for (const Case& c : cases) {
        // The function works in place, so it gets a copy and the input stays intact for the
        // failure message, which prints it in hex because the codes are not printable.
        QByteArray text = c.in;
        StripArticleControlCodes(text);
        EXPECT_EQ(text, c.out) << c.in.toHex().toStdString();
    }
}

}  // namespace
