// A roms.idx record parsed field by field, from records written at their byte offsets.
#include <gtest/gtest.h>

#include <QByteArray>

#include "screens/prom/prom_record.h"

namespace {

// Starts from a record of blanks and lays the given values over it. A value replaces exactly as
// many bytes as it has, so the offsets behind it do not shift; the values must end within
// kPromRecordLength.
QByteArray Record(std::initializer_list<std::pair<int, QByteArray>> fields) {
    QByteArray raw(kPromRecordLength, ' ');
    for (const auto& [at, value] : fields)
        raw.replace(at, value.size(), value);
    return raw;
}

TEST(PromRecord, FieldsListsAndFlags) {
    // Zero bytes pad the texts up to their neighbours: the release comment at 59 takes 40 bytes
    // and ends before the flag at 99, the divisions at 109 take 15 and end before 124, the
    // transmissions at 239 take 14 and end before 253.
    const QByteArray raw = Record({{0, "S0000021"},
                                   {8, "EC100011"},
                                   {20, "AKRD"},
                                   {32, "PN110021"},
                                   {40, "0021AKRD"},
                                   {48, "4411"},
                                   {52, "941003"},
                                   {58, "S"},
                                   {59, QByteArray("  COLD START").leftJustified(40, '\0')},
                                   {99, "T"},
                                   {100, "S0000031"},
                                   {108, "T"},
                                   {109, QByteArray("H,C", 3) + QByteArray(12, '\0')},
                                   {124, QByteArray("A,,B", 4) + QByteArray(103, '\0')},
                                   {234, "-E24"},
                                   {238, "*"},
                                   {239, QByteArray("TM5,-TO4", 8) + QByteArray(6, '\0')},
                                   {253, "F/A"},
                                   {323, "S/B 95-02-02"}});
    CPromRecord prom;
    ParsePromRecord(raw, prom);
    EXPECT_EQ(prom.PromKey, "S0000021");
    EXPECT_EQ(prom.ModelYear, "1995");
    // The first letter of the key gives the year: S is 15, counted from 1980 as 0, hence 1995.
    EXPECT_EQ(prom.YearRef, 15);
    EXPECT_EQ(prom.EcmNumber, "EC100011");
    EXPECT_EQ(prom.BroadcastCode, "AKRD");
    EXPECT_EQ(prom.ExternalId, "0021AKRD");
    EXPECT_EQ(FormatCalibrationDate(prom.CalibrationDate), "94/10/03");
    EXPECT_EQ(prom.ReleaseStatus, kReleaseSupersession);
    EXPECT_EQ(prom.ReleaseComments, "COLD START");  // leading blanks removed
    EXPECT_TRUE(prom.HasSuccessor);
    EXPECT_EQ(prom.SuccessorKey, "S0000031");
    EXPECT_EQ(prom.VehicleType, kVehicleTruck);
    EXPECT_EQ(prom.Divisions, (QStringList{"H", "C"}));
    EXPECT_EQ(prom.BodyCodes, (QStringList{"A", "B"}));  // the empty piece is dropped
    EXPECT_EQ(prom.EngineRpo, "-E24");
    // Both kinds hold at once here. The list is split at its comma and keeps the minus sign of
    // -TO4, as the engine RPO does.
    EXPECT_TRUE(prom.ManualTransmission && prom.AutomaticTransmission);
    EXPECT_EQ(prom.Transmissions, (QStringList{"TM5", "-TO4"}));
    EXPECT_TRUE(prom.Federal && prom.Altitude);
    EXPECT_FALSE(prom.Nationwide || prom.California || prom.Export);
    ASSERT_EQ(prom.CommentLines.size(), 2);  // the blank second line too
    // Trimmed because the record is filled with blanks behind the text.
    EXPECT_EQ(prom.CommentLines[0].trimmed(), "S/B 95-02-02");
}

TEST(PromRecord, YearCodesBlankCommentsAndMarkets) {
    CPromRecord prom;
    // Fields left out stay blank: a blank successor flag means no successor, and a blank release
    // comment reads as "None". A single * stands for the five markets together.
    ParsePromRecord(Record({{0, "Q0000001"}, {58, "X"}, {108, "?"}, {253, "*  "}}), prom);
    EXPECT_EQ(prom.ModelYear, "0000");  // Q is no year code
    EXPECT_EQ(prom.YearRef, kNoYear);
    EXPECT_EQ(prom.ReleaseComments, "None");
    EXPECT_EQ(prom.ReleaseStatus, kReleaseUnknown);
    EXPECT_EQ(prom.VehicleType, kVehicleUnknown);
    EXPECT_FALSE(prom.HasSuccessor);
    EXPECT_TRUE(prom.Federal && prom.Nationwide && prom.California && prom.Altitude && prom.Export);

    // A year of 0 marks a character that is no year code. The digits go on after Y, from 1 for
    // 2001 to 9 for 2009.
    const struct {
        const char* code;
        int year;
    } years[] = {{"A", 1980}, {"Y", 2000}, {"1", 2001}, {"9", 2009}, {"I", 0}, {"0", 0}, {"Z", 0}};
    for (const auto& y : years) {
        SCOPED_TRACE(y.code);
        const int ref = YearRefOfCode(y.code[0]);
        EXPECT_EQ(ref == kNoYear ? 0 : kFirstModelYear + ref, y.year);
    }
    // One year outside either end of the range 1980 to 2009 has no reference.
    EXPECT_EQ(YearRefOfYear("1979"), kNoYear);
    EXPECT_EQ(YearRefOfYear("2010"), kNoYear);
    EXPECT_EQ(YearRefOfYear("1995"), 15);

    // A short buffer reads as nothing beyond its end.
    ParsePromRecord(QByteArray("T00", 3), prom);
    // The same prom object is parsed into again, so the key of the record before must be replaced,
    // here by the three bytes there are.
    EXPECT_EQ(prom.PromKey, "T00");
    EXPECT_TRUE(prom.BodyCodes.isEmpty());
}

}  // namespace
