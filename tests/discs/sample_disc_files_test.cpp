// Every file kind of a sample disc with its exact record length and count; the record files read
// back by the page-format reader.
#include <gtest/gtest.h>

#include <QHash>

#include "platform/binary_reader.h"
#include "platform/record_page_file.h"
#include "sample_fixture.h"
#include "service_index_files.h"

namespace {

using namespace samplekit;

// Builds the index files of a sample set in memory and checks them by name. Build runs
// BuildSetIndexFiles and Files merges its two lists into one lookup. Flat files are checked by
// size, as record length times count, and record files are opened with RecordPageFile to check
// their layout and number of records. The fixture set has its counts written out, while the
// repository set has them computed from the parsed sources, so the samples can grow without
// changes here.
QHash<QString, QByteArray> Files(const SetIndexFiles& files) {
    QHash<QString, QByteArray> byName;
    // Both lists share one name space: a file in promIndex would replace one of the same name from
    // index.
    for (const NamedFiles* list : {&files.index, &files.promIndex})
        for (const NamedFile& file : *list)
            byName.insert(file.name, file.bytes);
    return byName;
}

SetIndexFiles Build(const SampleSet& set) {
    QString error;
    auto files = BuildSetIndexFiles(set, &error);
    EXPECT_TRUE(files) << error.toStdString();
    // On failure the error is recorded and an empty result returned, so the tests go on and fail
    // at their first lookup.
    return files ? *files : SetIndexFiles();
}

TEST(SampleDiscFiles, FixtureFilesHaveTheirRecordsExactly) {
    QString error;
    auto set = ReadSampleSet(sample_test::FixtureSources(), &error);
    ASSERT_TRUE(set) << error.toStdString();
    const QHash<QString, QByteArray> files = Files(Build(*set));
    // Three vehicles have data; the two listed articles make six article entries (one article in
    // one section for two models, the other in two sections for two models); one bulletin with
    // one line for one vehicle.
    const struct {
        const char* name;
        int length;
        int count;
    } flat[] = {
        {"INDEX43.IDX", 256, 3}, {"INDEX5A.IDX", 6, 3}, {"INDEX7A.IDX", 5, 6},  {"INDEX3A.IDX", 64, 2},
        {"INDEX4B.IDX", 4, 3},   {"INDEX5B.IDX", 5, 3}, {"INDEX6.IDX", 19, 1},  {"INDEX5C.IDX", 6, 3},
        {"INDEX7B.IDX", 4, 1},   {"INDEX9.IDX", 5, 1},  {"INDEX10.IDX", 19, 1}, {"INDEX3B.IDX", 86, 1},
        {"QF4B.IDX", 4, 3},      {"QF3B.IDX", 86, 0},   {"TT5C.IDX", 6, 3},     {"TT3B.IDX", 86, 0},
    };
    for (const auto& file : flat) {
        // Needed besides the size check: the lookup yields an empty array for an unknown name, so
        // a missing QF3B.IDX with its 0 records would otherwise pass.
        ASSERT_TRUE(files.contains(file.name)) << file.name;
        EXPECT_EQ(files[file.name].size(), file.length * file.count) << file.name;
    }
    // The literal is split because A is a hex digit: written in one piece, \x00ALL would be read
    // as the escape \x00A followed by LL.
    EXPECT_EQ(files["INDEX20.IDX"], QByteArray("\x01\x00"
                                               "ALL\n",
                                               6));  // vehicle index 1, the text
    // The 86 bytes of this record end with the two title lines: the date takes 18 to 25, then two
    // fields of 30 characters padded with spaces run from 26 to 85.
    const QByteArray bulletin = files["INDEX3B.IDX"];
    EXPECT_EQ(bulletin.left(12), "TB950101.A A");
    EXPECT_EQ(bulletin.mid(18, 8), "95-01-01");
    EXPECT_EQ(bulletin.mid(26, 60),
              QByteArray("PUMP NOISE").leftJustified(30, ' ') + QByteArray("AT IDLE").leftJustified(30, ' '));

    const struct {
        const char* name;
        int length;
        size_t count;
    } records[] = {
        {"VEHICLE.DAT", 9, 4 + 2},  // four vehicles, two group memberships
        {"INDEX2.IDX", 45, 2 + 2 + 4 + 3 + 2 + 1 + 1 + 1},
        {"YMMLIST.DAT", 4, 1},
        {"YEARSTR.DAT", 5, 1},
        {"MAKESTR.DAT", 25, 1},
        {"MODELSTR.DAT", 42, 1},
        {"CARBIDX.IDX", 20, 0},
        {"PROMIDX.IDX", 71, 0},
        {"TSBLKUP.IDX", 30, 1},
    };
    // Files with no records, such as CARBIDX.IDX here, must still open and carry their record
    // length in the layout.
    for (const auto& file : records) {
        ASSERT_TRUE(files.contains(file.name)) << file.name;
        int16_t status = 0;
        auto read = platform::RecordPageFile::FromBytes(files[file.name], &status);
        ASSERT_TRUE(read) << file.name << " status " << status;
        EXPECT_EQ(read->layout().recordLength, file.length) << file.name;
        EXPECT_EQ(read->records().size(), file.count) << file.name;
    }
}

TEST(SampleDiscFiles, RepositorySetFilesHaveWholeRecords) {
    QString error;
    auto sources = LoadSampleSources(QStringLiteral(ZOV_SAMPLES_DIR), &error);
    ASSERT_TRUE(sources) << error.toStdString();
    auto set = ReadSampleSet(*sources, &error);
    ASSERT_TRUE(set) << error.toStdString();
    const QHash<QString, QByteArray> files = Files(Build(*set));
    // Counted per year because each year has its own files. An ECM text adds one record for each
    // of its lines, not one for the whole text.
    QHash<int, int> proms, rpos, ecmLines;
    for (const Prom& prom : set->proms)
        ++proms[prom.year];
    for (const RpoCode& rpo : set->rpoCodes)
        ++rpos[rpo.year];
    for (const EcmText& ecm : set->ecmTexts)
        ecmLines[ecm.year] += int(ecm.lines.size());
    // Only years with a PROM are visited; for such a year without RPO codes or ECM texts the count
    // is 0 and an empty file is expected.
    for (int year : proms.keys()) {
        const QString y = QString::number(year);
        EXPECT_EQ(files[y + "roms.idx"].size(), proms[year] * kPromRecordLength) << year;
        EXPECT_EQ(files[y + "rpo0.idx"].size(), rpos[year] * kRpoRecordLength) << year;
        EXPECT_EQ(files[y + "ecm0.idx"].size(), ecmLines[year] * kEcmRecordLength) << year;
    }
    // Each PROM's successor key stands at bytes 100 to 107 of its record, flagged at byte 99.
    const QByteArray first = files["1994roms.idx"].left(kPromRecordLength);
    EXPECT_EQ(first.left(8), "R0000011");
    EXPECT_EQ(first[99], 'T');
    EXPECT_EQ(first.mid(100, 8), "S0000021");

    // PROMIDX.IDX holds a record for each vehicle of each PROM: two PROMs with three and one
    // vehicles give four.
    size_t selections = 0, lookups = 0;
    for (const Prom& prom : set->proms)
        selections += prom.vehicles.size();
    // Only service bulletins enter the lookup file, once for each division; the other families add
    // 0.
    for (const Bulletin& bulletin : set->bulletins)
        lookups +=
            bulletin.family == BulletinFamily::kServiceBulletin ? size_t(bulletin.divisions.size()) : 0;
    for (const auto& [name, count] : {std::pair<const char*, size_t>{"PROMIDX.IDX", selections},
                                      {"TSBLKUP.IDX", lookups},
                                      {"CARBIDX.IDX", set->carburettors.size()}}) {
        int16_t status = 0;
        auto read = platform::RecordPageFile::FromBytes(files[name], &status);
        ASSERT_TRUE(read) << name << " status " << status;
        EXPECT_EQ(read->records().size(), count) << name;
    }
    // The bulletin lines: a vehicle index, a text of at most 38 characters and a line feed.
    for (const char* name : {"INDEX20.IDX", "QF20.IDX", "TT20.IDX"}) {
        const QByteArray& lines = files[name];
        ASSERT_FALSE(lines.isEmpty()) << name;
        for (qsizetype at = 0; at < lines.size();) {
            // The search starts behind the two index bytes, because vehicle index 10 is stored as
            // 0A 00 and its first byte would be taken for the line feed.
            const qsizetype end = lines.indexOf('\n', at + 2);
            // indexOf gives -1 when no line feed is left; stopping here keeps the loop from
            // starting again at 0 for ever.
            ASSERT_GT(end, at) << name;
            // For the fixture's line ALL, at is 0 and end is 5, which leaves 3 characters of text,
            // and the next line would start at 6.
            EXPECT_LE(end - at - 2, 38) << name;
            at = end + 1;
        }
    }
}

}  // namespace
