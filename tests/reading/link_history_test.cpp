// The link back-stack file and the link object: records as they are written, pops from the newest,
// Back along three links to the origin, Home, and the file's place and life.
#include "documents/article/link_history.h"

#include <QFile>

#include "article_fixture.h"
#include "documents/article/article_locator.h"
#include "documents/article/hyperlink.h"

namespace {

// These cases go from the bottom up: first the push and pop functions on a bare CLinkHistory,
// checked against the raw bytes of its file, then CHyperlink, whose Follow, Back and Home are
// checked by the locators they return and the file they leave.
class LinkHistoryTest : public ArticleFixture {
protected:
    QString RealFile() const { return home + "/c/WORK/HYPERLNK.FLE"; }
    // Fills the other locator fields with fixed values. The list index, 3 here, has no place in a
    // record, so a popped locator can't be expected to bring it back.
    static CArticleLocator Place(const QString& name, StoredPosition position, const QString& title) {
        return CArticleLocator(name, 7, 3, title, position, QStringLiteral("LINK"), 'L', false);
    }
};

TEST_F(LinkHistoryTest, RecordsAreWrittenAsLaidOutAndPoppedNewestFirst) {
    CLinkHistory history;
    // Both strings test a limit: the name fills its field exactly, and the title of 100 characters
    // is longer than its field.
    ASSERT_TRUE(PushLinkHistory(Place("ABCDEFGH.A B", 0x01020304, QString(100, u'T')), history));
    ASSERT_TRUE(PushLinkHistory(Place("SHORT.A", 77, "Second"), history));
    EXPECT_EQ(history.Count(), 2);
    // In the workstation directory, not beside the program.
    EXPECT_FALSE(QFile::exists(home + "/c/ZOV/HYPERLNK.FLE"));
    // Read while the stack is still alive, so a push has to reach the disk at once and not only on
    // destruction.
    const QByteArray bytes = testing_support::ReadFile(RealFile());
    ASSERT_EQ(bytes.size(), 2 * kLinkRecordSize);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes.mid(1, 12), "ABCDEFGH.A B");  // twelve characters, no NUL behind them
    // The position is stored low byte first: 0x01020304 becomes 04 03 02 01.
    EXPECT_EQ(bytes.mid(13, 4), QByteArray("\x04\x03\x02\x01", 4));
    // The title is cut to 87 characters so that a closing NUL still fits: 1 state byte + 12 name +
    // 4 position + 87 title + 1 NUL = 105 bytes.
    EXPECT_EQ(bytes.mid(17, 87), QByteArray(87, 'T'));
    EXPECT_EQ(bytes[104], 0);

    CArticleLocator got;
    ASSERT_TRUE(PopLinkHistory(&got, history));
    EXPECT_EQ(got.GetFileName(), "SHORT.A");
    EXPECT_EQ(got.GetPosition(), 77u);
    EXPECT_TRUE(got.IsGoToPosition());
    ASSERT_TRUE(PopLinkHistory(&got, history));
    EXPECT_EQ(got.GetFileName(), "ABCDEFGH.A B");
    EXPECT_EQ(got.GetTitle(), QString(87, u'T'));
    EXPECT_EQ(got.GetPosition(), 0x01020304u);
    EXPECT_EQ(history.Count(), 0);
    // Popped records stay in the file, marked.
    const QByteArray after = testing_support::ReadFile(RealFile());
    ASSERT_EQ(after.size(), 2 * kLinkRecordSize);
    // The state byte goes from 1 to 0 on a pop, in both records.
    EXPECT_EQ(after[0], 0);
    EXPECT_EQ(after[kLinkRecordSize], 0);

    // Popping an empty stack returns false and puts up a message box, the only one in this case.
    EXPECT_FALSE(PopLinkHistory(&got, history));
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].contains("Could not read file.")) << Boxes()[0].toStdString();
}

TEST_F(LinkHistoryTest, TheFileLivesFromMakingToDestroyingTheStack) {
    // A leftover file with a state byte of 1, written before the stack is made, which has to
    // remove it.
    ASSERT_TRUE(testing_support::WriteFile(RealFile(), QByteArray(kLinkRecordSize, '\1')));
    {
        CLinkHistory history;
        EXPECT_FALSE(QFile::exists(RealFile()));  // a run of links starts without a file
        ASSERT_TRUE(PushLinkHistory(Place("A.A", 1, "A"), history));
        EXPECT_TRUE(QFile::exists(RealFile()));
    }
    EXPECT_FALSE(QFile::exists(RealFile()));
    // A damaged state byte is refused instead of opened.
    CLinkHistory history;
    // Written only now because making the stack would have deleted it.
    ASSERT_TRUE(testing_support::WriteFile(RealFile(), QByteArray(kLinkRecordSize, '\x07')));
    CArticleLocator got;
    EXPECT_FALSE(PopLinkHistory(&got, history));
    EXPECT_TRUE(got.GetFileName().isEmpty());
}

TEST_F(LinkHistoryTest, BackAlongThreeLinksEndsAtTheOriginWithAllItsFields) {
    CHyperlink link;
    const CArticleLocator a("A.A", 5, 4, "Article A", 100, QString(), 0, false);
    const CArticleLocator b("B.A", 1, 0, "Article B", 200, "TO B", 'L', false);
    const CArticleLocator c("C.A", 1, 0, "Article C", 300, "TO C", 'N', false);
    const CArticleLocator d("D.A", 1, 0, "Article D", 0, "TO D", 'O', false);
    ASSERT_TRUE(link.Follow(a, b));
    ASSERT_TRUE(link.Follow(b, c));
    ASSERT_TRUE(link.Follow(c, d));
    EXPECT_EQ(link.GetTarget().GetFileName(), "D.A");
    // Depth doesn't count the links: it is 1 after three of them, still 1 after two steps back,
    // and 0 only at the origin.
    EXPECT_EQ(link.GetDepth(), 1);

    CArticleLocator got;
    ASSERT_TRUE(link.Back(&got));
    EXPECT_EQ(got.GetFileName(), "C.A");
    EXPECT_EQ(got.GetPosition(), 300u);
    ASSERT_TRUE(link.Back(&got));
    EXPECT_EQ(got.GetFileName(), "B.A");
    EXPECT_EQ(got.GetPosition(), 200u);
    EXPECT_EQ(link.GetDepth(), 1);
    ASSERT_TRUE(link.Back(&got));
    EXPECT_EQ(got.GetFileName(), "A.A");
    EXPECT_EQ(got.GetPosition(), 100u);
    // The records hold no list index, so the origin's 4 must be kept outside the file.
    EXPECT_EQ(got.GetListIndex(), 4);
    EXPECT_TRUE(got.IsGoToPosition());
    EXPECT_EQ(link.GetDepth(), 0);
}

TEST_F(LinkHistoryTest, HomeGoesToTheOriginAndTakesTheFileAlong) {
    CHyperlink link;
    CArticleLocator got;
    EXPECT_FALSE(link.Home(&got));  // before the first link
    const CArticleLocator a("A.A", 5, 2, "Article A", 100, QString(), 0, true);
    ASSERT_TRUE(link.Follow(a, CArticleLocator("B.A", 1, 0, "B", 0, "X", 'L', false)));
    ASSERT_TRUE(link.Follow(CArticleLocator("B.A", 1, 0, "B", 50, "X", 'L', false),
                            CArticleLocator("C.A", 1, 0, "C", 0, "Y", 'L', false)));
    ASSERT_TRUE(QFile::exists(RealFile()));
    // Skips B at position 50 and goes straight to A at 100.
    ASSERT_TRUE(link.Home(&got));
    EXPECT_EQ(got.GetFileName(), "A.A");
    EXPECT_EQ(got.GetPosition(), 100u);
    EXPECT_TRUE(got.IsSingleArticle());
    EXPECT_TRUE(got.IsGoToPosition());
    // The link object is still in scope, so Home itself removed the file, not the destructor.
    EXPECT_FALSE(QFile::exists(RealFile()));
    EXPECT_EQ(link.GetDepth(), 0);
    EXPECT_FALSE(link.Back(&got));
}

}  // namespace
