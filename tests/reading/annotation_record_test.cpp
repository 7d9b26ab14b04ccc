// The bytes and names of notes: the checksum, the key, the file specification, sound names taken
// from records and the numbering of new sounds.
#include "documents/annotation/annotation_record.h"

#include <QFile>

#include "article_fixture.h"

namespace {

TEST(AnnotationRecordTest, ChecksumKeyAndSpecification) {
    EXPECT_EQ(Crc16Ccitt(QByteArray("123456789")), 0x31C3);  // the published check value
    EXPECT_EQ(Crc16Ccitt(QByteArray()), 0);
    EXPECT_NE(Crc16Ccitt(QByteArray("Remove bolt 1")), Crc16Ccitt(QByteArray("Remove bolt 2")));

    EXPECT_EQ(AnnotationStem("HBR10041.A A"), "HBR10041");
    EXPECT_EQ(AnnotationStem("AB.C"), "AB      ");
    EXPECT_EQ(AnnotationKey("AB      ", 0x01020304), QByteArray("AB      \x04\x03\x02\x01", 12));

    const QByteArray spec = AnnotationFileSpec();
    ASSERT_EQ(spec.size(), 32);
    EXPECT_EQ(spec.left(6), QByteArray("\x20\x00\x00\x04\x01\x00", 6));
    EXPECT_EQ(spec.mid(10, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(spec.mid(16, 6), QByteArray("\x01\x00\x0C\x00\x02\x00", 6));
}

TEST(AnnotationRecordTest, OnlyBareSoundNamesCount) {
    auto record = [](const QByteArray& name) {
        QByteArray bytes(40, ' ');
        bytes.replace(kSoundNameOffset, name.size(), name);
        return bytes;
    };
    EXPECT_EQ(RecordSoundName(record("ABCDEFGH.003")), "ABCDEFGH.003");
    EXPECT_EQ(RecordSoundName(record("            ")), "");
    EXPECT_EQ(RecordSoundName(record("..\\AUTOEXEC.")), "");
    EXPECT_EQ(RecordSoundName(record("C:EVIL.WAV  ")), "");
    EXPECT_EQ(RecordSoundName(record("..          ")), "");
    EXPECT_EQ(RecordSoundName(QByteArray(20, ' ')), "");  // too short to hold a name
}

class SoundNameTest : public ArticleFixture {
protected:
    void Put(const QString& name) {
        ASSERT_TRUE(testing_support::WriteFile(home + "/c/HOST/" + name, "RIFF"));
    }
};

TEST_F(SoundNameTest, ANewSoundTakesOneMoreThanTheHighestNumber) {
    EXPECT_EQ(NewSoundName("ABCDEFGH.A"), "ABCDEFGH.000");
    EXPECT_EQ(NewSoundName("AB.A"), "AB000000.000");
    for (const char* name : {"ABCDEFGH.000", "ABCDEFGH.001", "ABCDEFGH.002", "ABCDEFGH.003", "ABCDEFGH.004"})
        Put(name);
    EXPECT_EQ(NewSoundName("ABCDEFGH.A"), "ABCDEFGH.005");
    // Whatever order the directory gives: a gap below the highest number is never reused.
    QFile::remove(home + "/c/HOST/ABCDEFGH.002");
    Put("ABCDEFGH.011");
    Put("ABCDEFGH.WAV");
    EXPECT_EQ(NewSoundName("ABCDEFGH.A"), "ABCDEFGH.012");
    Put("ABCDEFGH.999");
    EXPECT_EQ(NewSoundName("ABCDEFGH.A"), "");
}

}  // namespace
