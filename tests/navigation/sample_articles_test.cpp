// The sample discs' articles, written by the sample builder, read back through the article document.
#include <QDir>

#include "article_file_writer.h"
#include "article_fixture.h"
#include "article_markup.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_name.h"

namespace {

// Builds each article text source into file bytes with samplekit, writes them to the article
// folder and opens them through CArticleDoc, so writer and reader are checked against each other.
// The parsed source supplies the expected line types, texts and file names, and the writer's own
// line offsets supply the expected positions. Headings, figures and tables are counted during the
// walk over the lines and compared with the document's lists at the end.
class SampleArticlesTest : public ArticleFixture {};

TEST_F(SampleArticlesTest, EverySampleArticleOpensWithItsLinesAndLists) {
    const QStringList sources = QDir(ZOV_SAMPLE_ARTICLES).entryList({"*.txt"}, QDir::Files);
    // With no sources the loop would not run at all and the test would pass without checking
    // anything.
    ASSERT_FALSE(sources.isEmpty());
    for (const QString& sourceName : sources) {
        const QByteArray source = testing_support::ReadFile(QString(ZOV_SAMPLE_ARTICLES) + "/" + sourceName);
        QString error;
        const std::optional<samplekit::ArticleSource> parsed = samplekit::ParseArticleSource(source, &error);
        ASSERT_TRUE(parsed) << sourceName.toStdString() << ": " << error.toStdString();
        const samplekit::ArticleBody& body = parsed->body;
        const samplekit::ArticleFileBytes file = samplekit::WriteArticleFile(body, &error);
        ASSERT_FALSE(file.bytes.isEmpty()) << sourceName.toStdString() << ": " << error.toStdString();

        // Alternate the two forms; the name's disc letter is A either way.
        const QString stem = QFileInfo(sourceName).completeBaseName();
        // Sources at even places in the listing (0, 2, ...) are stored compressed and those at odd
        // places plain, so two sources are enough to cover both forms.
        const bool compressed = sources.indexOf(sourceName) % 2 == 0;
        const QString path = ArticleFolder(stem) + stem + (compressed ? ".vyz" : ".vy2");
        ASSERT_TRUE(testing_support::WriteFile(
            path, compressed ? samplekit::CompressArticleFile(file.bytes, &error) : file.bytes));

        CArticleDoc doc(stem + ".A", Discs());
        ASSERT_EQ(doc.OpenState(), kArticleOpen)
            << sourceName.toStdString() << Boxes().join("\n").toStdString();
        ASSERT_EQ(doc.LineCount(), body.lines.size()) << sourceName.toStdString();
        size_t headings = 0, figures = 0, tables = 0;
        doc.ResetCache(uint16_t(body.lines.size()));
        for (size_t i = 0; i < body.lines.size(); ++i) {
            const samplekit::ArticleLine& line = body.lines[i];
            headings += line.type == samplekit::kHeadingLine;
            figures += line.type == samplekit::kFigureLine;
            tables += line.tableStart;
            const uint16_t number = uint16_t(i + 1);
            // This stands before the skip below, so the positions of the notice lines are checked
            // too.
            EXPECT_EQ(doc.PositionFromLine(number), OffsetToPosition(file.linePositions[i]));
            CArticleLine* got = doc.GetLine(number);
            ASSERT_TRUE(got) << sourceName.toStdString() << " " << number;
            if (number == 1 || number == doc.LineCount()) continue;  // notice lines
            EXPECT_EQ(got->type, line.type) << sourceName.toStdString() << " " << number;
            EXPECT_EQ(got->text, line.text) << sourceName.toStdString() << " " << number;
            if (line.type == samplekit::kFigureLine || line.type == samplekit::kLinkLine) {
                EXPECT_EQ(got->fileName.trimmed(), line.fileName)
                    << sourceName.toStdString() << " " << number;
            }
            if (line.type == samplekit::kFigureReferenceLine && line.figureLine >= 0) {
                EXPECT_EQ(doc.LineFromPosition(got->figurePosition), line.figureLine + 1)
                    << sourceName.toStdString();
            }
        }
        EXPECT_EQ(doc.HeadingLines().size(), headings) << sourceName.toStdString();
        EXPECT_EQ(doc.FigureLines().size(), figures) << sourceName.toStdString();
        EXPECT_EQ(doc.TableLines().size(), tables) << sourceName.toStdString();
    }
}

}  // namespace
