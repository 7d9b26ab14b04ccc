// The readable sample sources: the ones in the repository compile into a set that has what the
// sample discs must show, and faults in sources are reported with where they are.
#include <gtest/gtest.h>

#include <QSet>

#include "article_body.h"
#include "sample_fixture.h"
#include "sample_set_reader.h"
#include "service_index_files.h"

namespace {

using namespace samplekit;

SampleSet RepositorySet() {
    QString error;
    auto sources = LoadSampleSources(QStringLiteral(ZOV_SAMPLES_DIR), &error);
    EXPECT_TRUE(sources) << error.toStdString();
    auto set = sources ? ReadSampleSet(*sources, &error) : std::nullopt;
    EXPECT_TRUE(set) << error.toStdString();
    return set ? *set : SampleSet();
}

TEST(SampleSetReader, RepositorySourcesHaveWhatTheDiscsShow) {
    const SampleSet set = RepositorySet();
    ASSERT_EQ(set.discs.size(), 2u);
    EXPECT_GE(set.years.size(), 3u);
    EXPECT_GE(set.makes.size(), 3u);

    uint8_t dataSets = 0;
    for (const Vehicle& vehicle : set.vehicles)
        dataSets |= vehicle.dataSets;
    EXPECT_EQ(dataSets, kDomesticData | kImportData);
    bool generic = false, plain = false;
    for (const ModelGroup& group : set.groups)
        generic = generic || group.code >= 32000;
    EXPECT_TRUE(generic);

    bool topTen = false, carburettor = false;
    for (const CodeName& category : set.categories)
        topTen = topTen || category.name == "TOP TEN";
    for (const ArticleEntry& entry : set.articles)
        carburettor = carburettor || entry.title.startsWith("GM CARB SPEC");
    EXPECT_TRUE(topTen);
    EXPECT_TRUE(carburettor);
    EXPECT_FALSE(set.carburettors.empty());

    QSet<char> kinds;
    bool same = false, otherDisc = false, dimension = false, maker = false;
    QSet<int> discs;
    for (const ArticleFile& file : set.files) {
        plain = plain || !file.compressed;
        discs.insert(file.disc());
        for (uint16_t attribute : file.body.attributes) {
            dimension = dimension || attribute == kDimensionArticle;
            maker = maker || attribute == kMakerNotice;
        }
        QByteArray all;
        for (const ArticleLine& line : file.body.lines) {
            all += line.text;
            if (line.type != kLinkLine) continue;
            same = same || line.fileName == "SAME";
            otherDisc = otherDisc || (line.fileName.size() == 12 && line.fileName[9] != file.name[9]);
            for (char kind : QByteArray("LNOPQR"))
                if (line.text.contains(Switch(article_code::kAttribute, kind))) kinds.insert(kind);
        }
        EXPECT_TRUE(all.toUpper().contains("SAMPLE"))
            << file.origin.toStdString() << " does not say it is a sample";
    }
    EXPECT_EQ(kinds.size(), 6);
    EXPECT_TRUE(same);
    EXPECT_TRUE(otherDisc);
    EXPECT_TRUE(dimension);
    EXPECT_TRUE(maker);
    EXPECT_TRUE(plain);
    EXPECT_EQ(discs, (QSet<int>{1, 2}));

    QSet<FigureVariant> variants;
    for (const Figure& figure : set.figures)
        variants.insert(figure.variant);
    EXPECT_EQ(variants.size(), 3);
    QSet<BulletinFamily> families;
    for (const Bulletin& bulletin : set.bulletins)
        families.insert(bulletin.family);
    EXPECT_EQ(families.size(), kBulletinFamilies);

    // A supersession chain that crosses model years.
    QSet<int> chainYears;
    for (const Prom& prom : set.proms) {
        if (prom.successorKey.isEmpty()) continue;
        chainYears << prom.year;
        for (int year = kFirstModelYear; year < kFirstModelYear + 30; ++year)
            if (ModelYearCode(year) == prom.successorKey[0]) chainYears << year;
    }
    EXPECT_GE(chainYears.size(), 3);

    QString error;
    EXPECT_TRUE(BuildSetIndexFiles(set, &error)) << error.toStdString();
}

TEST(SampleSetReader, FaultsSayWhereTheyAre) {
    const struct {
        const char* file;  // "set" or an article source name
        const char* from;
        const char* to;
        const char* reason;
    } cases[] = {
        {"ENG00001.txt", "{link ENG00002.B B}", "{link NOSUCH}", "link to NOSUCH names no article"},
        {"ENG00001.txt", "{to L}PUMP CHECK", "{to L}PUMP WRONG", "has no L target PUMP WRONG"},
        {"ENG00001.txt", "@figure FIG1", "@figure FIG9", "no figure FIG9"},
        {"ENG00001.txt", "Vehicles: 1995 ALPHA *", "Vehicles: 1995 ALPHA 12",
         "no vehicle with data is 1995 ALPHA 12"},
        {"ENG00001.txt", "Sections: 1", "Sections: 9", "section 9, which is not listed"},
        {"ENG00001.txt", "Sections: 1", "Sections: 60", "special section"},
        {"ENG00002.txt", "Name: ENG00002.B B", "Name: ENG00001.B B", "the stem ENG00001 is used twice"},
        {"ENG00002.txt", "Name: ENG00002.B B", "Name: ENG00002.C C", "no STEM.D D of a disc"},
        {"set", "1995 ALPHA 11 = ALPHA TWO | domestic", "1995 ALPHA 11 = ALPHA TWO | diesel",
         "line 35: data sets are domestic"},
        {"set", "Article = TB950101.A A", "Article = TB950109.A A",
         "bulletin 95-01-01 names no article file"},
        {"set", "Symptoms = 1\n", "Symptoms = 2\n", "a category or facet without a name"},
        {"set", "2 = BRAVO", "1 = BRAVO", "line 31: key 1 is given twice"},
    };
    for (const auto& c : cases) {
        SampleSources sources = sample_test::FixtureSources();
        QByteArray* text = &sources.set;
        for (SourceFile& article : sources.articles)
            if (article.name == c.file) text = &article.text;
        ASSERT_TRUE(text->contains(c.from)) << c.from;
        text->replace(c.from, c.to);
        QString error;
        EXPECT_FALSE(ReadSampleSet(sources, &error)) << c.to;
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
    }
}

}  // namespace
