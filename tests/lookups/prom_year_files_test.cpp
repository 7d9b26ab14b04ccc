// The open model year over the sample disc's roms.idx, rpo0.idx and ecm0.idx files, the
// supersession chain across model years, and damaged or looping files.
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "screens/prom/prom_chain.h"
#include "screens/prom/prom_year_files.h"
#include "screens/prom/rpo_ecm_index.h"

namespace {

using namespace lookup_test;

const int k1994Ref = YearRefOfYear("1994"), k1995Ref = YearRefOfYear("1995"),
          k1997Ref = YearRefOfYear("1997");

// A roms.idx record with its key and, when given, its successor.
QByteArray PromRecord(const char* key, const char* successor, const char* promNumber) {
    QByteArray raw(kPromRecordLength, ' ');
    raw.replace(0, 8, QByteArray(key));
    raw.replace(32, 8, QByteArray(promNumber).leftJustified(8, ' '));
    if (successor) {
        raw[99] = 'T';
        raw.replace(100, 8, successor);
    }
    return raw;
}

class PromYearFilesTest : public LookupTest {
protected:
    void TearDown() override {
        ClosePromYearFiles();
        LookupTest::TearDown();
    }
    static QStringList Keys(const std::vector<PromChainEntry>& chain) {
        QStringList keys;
        CPromRecord record;
        for (const PromChainEntry& entry : chain) {
            EXPECT_TRUE(LookupPromRecord(entry.recordNumber, entry.yearRef, record));
            keys << QString::fromLatin1(record.PromKey);
        }
        return keys;
    }
};

TEST_F(PromYearFilesTest, RecordsByNumberAcrossYears) {
    ASSERT_TRUE(OpenPromYearFiles("1995"));
    EXPECT_EQ(OpenPromYear(), k1995Ref);
    CPromRecord record;
    ASSERT_TRUE(LookupPromRecord(2, k1995Ref, record));
    EXPECT_EQ(record.PromKey, "S0000021");
    EXPECT_EQ(record.RecordNumber, 2u);
    EXPECT_EQ(record.ReleaseComments, "SUPERSEDES R0000011, COLD START");

    // Another year moves the PROM file there; the RPO file stays on the year opened.
    ASSERT_TRUE(LookupPromRecord(1, k1994Ref, record));
    EXPECT_EQ(record.PromKey, "R0000011");
    EXPECT_EQ(OpenPromYear(), k1994Ref);
    CRpoRecord rpo;
    EXPECT_TRUE(LookupRpo(rpo, "E31"));  // only in the 1995 file
    EXPECT_TRUE(reports().isEmpty());

    // Record 0 and a record past the end are failures that keep the target.
    EXPECT_FALSE(LookupPromRecord(0, k1994Ref, record));
    EXPECT_FALSE(LookupPromRecord(3, k1994Ref, record));
    EXPECT_EQ(record.PromKey, "R0000011");
    EXPECT_EQ(reports().size(), 2);

    // A year without a file: program error 2 with the path, and no open year after it.
    EXPECT_FALSE(LookupPromRecord(1, k1997Ref, record));
    const QStringList shown = reports();
    EXPECT_TRUE(reported(shown, "Could not open file.")) << shown.join("|").toStdString();
    EXPECT_TRUE(reported(shown, "1997roms.idx"));
    EXPECT_EQ(OpenPromYear(), kNoYear);
}

TEST_F(PromYearFilesTest, OpeningAMissingYearIsAFileException) {
    EXPECT_FALSE(OpenPromYearFiles("1993"));
    const QStringList shown = reports();
    EXPECT_TRUE(reported(shown, "The file could not be located.")) << shown.join("|").toStdString();
    EXPECT_TRUE(reported(shown, kPromDir + "\\1993roms.idx"));
    EXPECT_EQ(OpenPromYear(), kNoYear);

    // Without its ECM file the year does not open as a whole.
    QFile::remove(promFile("1996ecm0.idx"));
    EXPECT_FALSE(OpenPromYearFiles("1996"));
    EXPECT_TRUE(reported(reports(), "1996ecm0.idx"));
}

TEST_F(PromYearFilesTest, ChainAcrossModelYears) {
    ASSERT_TRUE(OpenPromYearFiles("1994"));
    // R0000011 (1994) -> S0000021 (1995) -> S0000031, which stands before it (second pass) -> T0000041.
    const auto chain = BuildSupersessionChain(1, k1994Ref);
    EXPECT_EQ(Keys(chain), (QStringList{"R0000011", "S0000021", "S0000031", "T0000041"}));
    ASSERT_EQ(chain.size(), 4u);
    EXPECT_EQ(chain[0].line, "1994\tAKRB/0011AKRB\t4401\tPN110011\t93/08/15\tEC100011\tINITIAL_RELEASE");
    EXPECT_EQ(chain[2].yearRef, k1995Ref);
    EXPECT_EQ(chain[2].recordNumber, 1u);

    // A PROM without successor shows one line; an unreadable start none.
    EXPECT_EQ(BuildSupersessionChain(2, k1994Ref).size(), 1u);
    EXPECT_TRUE(BuildSupersessionChain(9, k1994Ref).empty());
}

TEST_F(PromYearFilesTest, LoopingChainsEnd) {
    // A -> B -> C -> A, and D names itself.
    ASSERT_TRUE(testing_support::WriteFile(
        promFile("1997roms.idx"),
        PromRecord("V0000001", "V0000002", "PNA") + PromRecord("V0000002", "V0000003", "PNB") +
            PromRecord("V0000003", "V0000001", "PNC") + PromRecord("V0000004", "V0000004", "PND")));
    EXPECT_EQ(Keys(BuildSupersessionChain(1, k1997Ref)), (QStringList{"V0000001", "V0000002", "V0000003"}));
    EXPECT_EQ(Keys(BuildSupersessionChain(4, k1997Ref)), QStringList{"V0000004"});

    // Two PROMs that differ in no shown field end the list at the first.
    ASSERT_TRUE(testing_support::WriteFile(
        promFile("1997roms.idx"),
        PromRecord("V0000001", "V0000002", "PNA") + PromRecord("V0000002", nullptr, "PNA")));
    EXPECT_EQ(BuildSupersessionChain(1, k1997Ref).size(), 1u);
}

TEST_F(PromYearFilesTest, TruncatedFileIsReadOverItsWholeRecordsOnly) {
    // The third record of 1995 (S0000022) loses its end.
    truncate(promFile("1995roms.idx"), 2 * kPromRecordLength + 100);
    ASSERT_TRUE(OpenPromYearFiles("1995"));
    CPromRecord record;
    ASSERT_TRUE(LookupPromRecord(1, k1995Ref, record));
    EXPECT_FALSE(LookupPromRecord(3, k1995Ref, record));
    EXPECT_EQ(record.PromKey, "S0000031");  // never half a record
    const QStringList shown = reports();
    EXPECT_TRUE(reported(shown, "The file ends inside a record.")) << shown.join("|").toStdString();

    // A successor in the cut record is not found.
    record.HasSuccessor = true;
    record.SuccessorKey = "S0000022";
    EXPECT_FALSE(LookupPromRecordByCode(record));
    EXPECT_EQ(record.PromKey, "S0000031");
    // A successor key that names no year is not searched.
    record.SuccessorKey = "Q0000001";
    EXPECT_FALSE(LookupPromRecordByCode(record));
}

TEST_F(PromYearFilesTest, RpoAndEcmTexts) {
    ASSERT_TRUE(OpenPromYearFiles("1995"));
    CRpoRecord rpo;
    EXPECT_TRUE(LookupRpo(rpo, "TO4"));
    EXPECT_EQ(rpo.description, "4-SPEED AUTOMATIC WITH OVERDRIVE");
    EXPECT_FALSE(LookupRpo(rpo, "ZZZ"));
    EXPECT_EQ(rpo.description, "ZZZ");

    CEcmEntry ecm;
    EXPECT_TRUE(ReadEcmRecord(ecm, "EC100011"));
    EXPECT_EQ(ecm.description, "ENGINE CONTROL MODULE, 2.0L (SAMPLE)");
    EXPECT_EQ(ecm.lines, (QStringList{"CALPAK CP120031 - FUEL", "CALPAK CP120032 - SPARK",
                                      "CALPAK CP120033 - IDLE AIR"}));
    // The last entry of the file, without a description line.
    CEcmEntry last;
    EXPECT_TRUE(ReadEcmRecord(last, "EC100013"));
    EXPECT_EQ(last.description, "");
    EXPECT_EQ(last.lines, QStringList{"CALPAK CP120041 - FUEL, NO DESCRIPTION LINE"});
    CEcmEntry missing;
    EXPECT_FALSE(ReadEcmRecord(missing, "EC999999"));
    EXPECT_EQ(missing.description, "EC999999");

    // Empty files give the codes; a cut ECM record is never half read.
    ClosePromYearFiles();
    truncate(promFile("1995rpo0.idx"), 0);
    truncate(promFile("1995ecm0.idx"), 71 + 30);
    ASSERT_TRUE(OpenPromYearFiles("1995"));
    EXPECT_FALSE(LookupRpo(rpo, "TO4"));
    EXPECT_EQ(rpo.description, "TO4");
    CEcmEntry cut;
    EXPECT_TRUE(ReadEcmRecord(cut, "EC100011"));
    EXPECT_TRUE(cut.lines.isEmpty());
    EXPECT_TRUE(reports().isEmpty());
}

}  // namespace
