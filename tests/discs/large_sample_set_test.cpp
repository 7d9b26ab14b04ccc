// The large sample disc for the speed rows has the sizes asked for, and builds quickly.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include "disc_builder.h"
#include "large_sample_set.h"
#include "platform/binary_reader.h"
#include "test_support.h"
#include "vehicle_index_files.h"

namespace {

using namespace samplekit;
namespace large = samplekit::large_set;

#ifdef __SANITIZE_ADDRESS__
constexpr qint64 kBuildLimitMs = 110000;  // the sanitize build runs several times slower
#else
// Milliseconds allowed for building the index files and writing the disc together.
constexpr qint64 kBuildLimitMs = 30000;
#endif

// The vehicle's INDEX5A entry count.
int EntryCount(const QByteArray& index5a, int vehicle) {
    // Records have a fixed length and vehicles count from 0, so the record starts at vehicle x
    // length. The count is a little-endian 16-bit number four bytes into it.
    platform::BinaryReader reader(index5a);
    reader.seek(qsizetype(vehicle) * kVehicleEntryLength + 4);
    return reader.u16le();
}

TEST(LargeSampleSet, SizesAsAsked) {
    const SampleSet set = LargeSampleSet();
    ASSERT_EQ(set.vehicles.size(), size_t(large::kVehicles));
    EXPECT_EQ(set.vehicleCount(), large::kVehicles);

    // Started after the set has been made in memory, so only index building and disc writing are
    // measured.
    QElapsedTimer timer;
    timer.start();
    const QString root = testing_support::Home() + QStringLiteral("/LARGE");
    QString error;
    auto files = BuildSetIndexFiles(set, &error);
    ASSERT_TRUE(files) << error.toStdString();
    ASSERT_TRUE(WriteDisc(set, *files, 1, root, &error)) << error.toStdString();
    EXPECT_LT(timer.elapsed(), kBuildLimitMs);

    const QString index = root + QStringLiteral("/INDEX/");
    // One block for each vehicle; the cast comes first so that the product is computed in 64 bits.
    EXPECT_EQ(QFileInfo(index + "INDEX43.IDX").size(), qint64(large::kVehicles) * kCategoryBlockLength);
    QFile file(index + "INDEX5A.IDX");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray index5a = file.readAll();
    // Must hold before the entry counts are read, as EntryCount finds its records by
    // multiplication alone.
    ASSERT_EQ(index5a.size(), large::kVehicles * kVehicleEntryLength);
    // Every vehicle has its three common titles besides its own.
    EXPECT_EQ(EntryCount(index5a, large::kManyTitlesVehicle), large::kManyTitles + 3);
    EXPECT_EQ(EntryCount(index5a, large::kTenthTitlesVehicle), large::kTenthTitles + 3);
    EXPECT_EQ(EntryCount(index5a, large::kSectionVehicle), large::kSectionArticles + 3);
    // Two titles of its own and the three common ones, 5 in all. The last vehicle, checked next,
    // has just the common ones.
    EXPECT_EQ(EntryCount(index5a, large::kLongArticlesVehicle), 2 + 3);
    EXPECT_EQ(EntryCount(index5a, large::kVehicles - 1), 3);

    int longSection = 0;
    // Adds 1 for an entry whose only section is 1; an entry listing sections 1 and 2 does not
    // count.
    for (const ArticleEntry& entry : set.articles)
        longSection += entry.sections == std::vector<uint8_t>{1};
    EXPECT_EQ(longSection, large::kLongSectionTitles);
    // Articles are listed by their line count between the two notice lines.
    int sectionArticles = 0;
    bool longest = false, longArticle = false;
    for (const ArticleFile& article : set.files) {
        // Converted to int before the subtraction, so a body without lines would give -2 and not
        // wrap to a huge unsigned number.
        const int lines = int(article.body.lines.size()) - 2;
        sectionArticles += article.name.startsWith("LSEC") && lines == large::kSectionArticleLines;
        longest = longest || lines == large::kLongestArticleLines;
        longArticle = longArticle || lines == large::kLongArticleLines;
        // Articles of at least this length must also have a .vyz file on the disc, in the folder
        // that SpreadPath derives from the stem.
        if (lines >= large::kLongArticleLines) {
            EXPECT_TRUE(QFile::exists(root + "/TEXT/" + SpreadPath(article.stem(), article.stem() + ".vyz")));
        }
    }
    EXPECT_EQ(sectionArticles, large::kSectionArticles);
    EXPECT_TRUE(longest);
    EXPECT_TRUE(longArticle);

    QFile figure(root + "/FIGURES/0/0/LFIG3400.VY4");
    ASSERT_TRUE(figure.open(QIODevice::ReadOnly));
    const QByteArray header = figure.read(64);
    // The header holds its numbers as padded text in 12-character fields. The width is stored as
    // an eighth of its value, hence the factor of 8; text that is no number would read as 0 and
    // fail.
    EXPECT_EQ(header.mid(8, 12).trimmed().toInt() * 8, large::kFigureWidth);
    EXPECT_EQ(header.mid(20, 12).trimmed().toInt(), large::kFigureHeight);
}

}  // namespace
