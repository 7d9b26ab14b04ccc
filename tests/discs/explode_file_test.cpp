/*
 * Runs ExplodeFile on real files below the test's C drive and checks the reported status, the
 * bytes of the destination and what else is left in its folder. SetUp packs a known text with
 * Implode, so each test starts from a matching plain and packed pair. Questions to the user go to
 * a scripted message box, whose answers have to be queued before the call that asks.
 */
#include "data/explode_file.h"

#include <gtest/gtest.h>

#include <QDir>

#include "platform/compression.h"
#include "platform/message_box.h"
#include "products_fixture.h"

namespace {

using platform::MessageBoxScript;

class ExplodeFileTest : public ProductsFixture {
protected:
    void SetUp() override {
        ProductsFixture::SetUp();
        // The lines differ just in a number that runs from 0 to 36 and repeats, so the packed
        // stream is full of copies as well as literals. The whole text is about 15 KB.
        for (int i = 0; i < 400; ++i)
            plain += "Remove the two bolts of bracket " + QByteArray::number(i % 37) + ".\r\n";
        ASSERT_EQ(platform::Implode(plain, &packed, {}), platform::CompressionStatus::kOk);
        ASSERT_TRUE(testing_support::WriteFile(Real("DATA/ART1.VYZ"), packed));
        MessageBoxScript::begin();
    }
    void TearDown() override { MessageBoxScript::end(); }

    ExplodeResult Run(const QString& source, const QString& destination, bool compress = false,
                      bool ask = false, int64_t limit = kExplodeOutputLimit) {
        ExplodeResult result;
        // Filled in beforehand so that a call which leaves the status unset does not pass for a
        // real result.
        result.status = 99;
        ExplodeFile(source, destination, compress, ask, &result, limit);
        return result;
    }
    // Names in the destination folder other than the destination itself: no temporary is left.
    QStringList Leftovers() const {
        QStringList names = QDir(Real("OUT")).entryList(QDir::Files);
        names.removeAll("ART1.TXT");
        return names;
    }

    QByteArray plain;
    QByteArray packed;
};

TEST_F(ExplodeFileTest, ExpandsAndCompressesWholeFiles) {
    QDir().mkpath(Real("OUT"));
    // The destination folder is given in lower case although it was made as OUT, so the path
    // lookup has to ignore case.
    ExplodeResult result = Run("C:\\DATA\\ART1.VYZ", "c:\\out\\ART1.TXT");
    EXPECT_EQ(result.status, kExplodeOk);
    EXPECT_EQ(result.direction, 0);
    EXPECT_EQ(testing_support::ReadFile(Real("OUT/ART1.TXT")), plain);

    result = Run("C:\\OUT\\ART1.TXT", "C:\\OUT\\AGAIN.VYZ", true);
    EXPECT_EQ(result.status, kExplodeOk);
    EXPECT_EQ(result.direction, 1);
    QByteArray again;
    // The new stream is judged by expanding it again, not by comparing it with packed, so the
    // compressor may choose other codes. The limit of 1 MiB is far above the size of the text.
    ASSERT_EQ(platform::Explode(testing_support::ReadFile(Real("OUT/AGAIN.VYZ")), &again, 1 << 20),
              platform::CompressionStatus::kOk);
    EXPECT_EQ(again, plain);
    EXPECT_TRUE(MessageBoxScript::shown().isEmpty());
}

TEST_F(ExplodeFileTest, DamagedTruncatedOrTooLargeStreamsFailAndKeepTheOldDestination) {
    QByteArray damaged = packed;
    damaged[0] = 7;  // no such literal mode
    QByteArray flipped = packed;
    // Starts at 2 to leave both header bytes valid, so the damage lies in the coded data and not
    // in what the bad header case already covers.
    for (int i = 2; i < flipped.size(); i += 3)
        flipped[i] = char(flipped[i] ^ 0x5A);
    const struct {
        const char* what;
        QByteArray bytes;
        int64_t limit;
    } cases[] = {
        {"bad header", damaged, kExplodeOutputLimit},
        {"flipped bits", flipped, kExplodeOutputLimit},
        {"truncated", packed.left(packed.size() / 2), kExplodeOutputLimit},
        {"empty", QByteArray(), kExplodeOutputLimit},
        {"past the limit", packed, plain.size() - 1},
    };
    // The old destination is written anew for each case, so every failure is tested against a file
    // that could be lost. The last case uses an undamaged stream with a limit one byte below its
    // expanded size, so the failure comes when nearly all output has been produced.
    for (const auto& c : cases) {
        ASSERT_TRUE(testing_support::WriteFile(Real("DATA/BAD.VYZ"), c.bytes));
        ASSERT_TRUE(testing_support::WriteFile(Real("OUT/ART1.TXT"), "old article"));
        const ExplodeResult result = Run("C:\\DATA\\BAD.VYZ", "C:\\OUT\\ART1.TXT", false, false, c.limit);
        EXPECT_EQ(result.status, kExplodeFailed) << c.what;
        EXPECT_EQ(testing_support::ReadFile(Real("OUT/ART1.TXT")), "old article") << c.what;
        EXPECT_TRUE(Leftovers().isEmpty()) << c.what << ": " << Leftovers().join(' ').toStdString();
    }
    // A new destination is not created at all.
    ASSERT_TRUE(testing_support::WriteFile(Real("DATA/BAD.VYZ"), damaged));
    EXPECT_EQ(Run("C:\\DATA\\BAD.VYZ", "C:\\OUT\\NEW.TXT").status, kExplodeFailed);
    EXPECT_FALSE(QFile::exists(Real("OUT/NEW.TXT")));
}

TEST_F(ExplodeFileTest, NamesAndDrivesAreCheckedFirst) {
    QDir().mkpath(Real("OUT"));
    // Each row but the last has one thing wrong. "1:" has no drive letter and "C\OUT:A.TXT" has
    // its colon in the wrong place, so both are bad names, while "Q:" is well formed but no such
    // drive exists. A missing folder gets the general failure status.
    const struct {
        const char* source;
        const char* destination;
        uint16_t status;
    } cases[] = {
        {"C:\\DATA\\ART1.VYZ", "", kExplodeBadOutput},
        {"", "C:\\OUT\\A.TXT", kExplodeBadInput},
        {"C:\\DATA\\NONE.VYZ", "C:\\OUT\\A.TXT", kExplodeBadInput},
        {"C:\\DATA", "C:\\OUT\\A.TXT", kExplodeBadInput},  // a folder is no input file
        {"C:\\DATA\\ART1.VYZ", "1:\\OUT\\A.TXT", kExplodeBadOutput},
        {"C:\\DATA\\ART1.VYZ", "C\\OUT:A.TXT", kExplodeBadOutput},
        {"C:\\DATA\\ART1.VYZ", "Q:\\OUT\\A.TXT", kExplodeBadDrive},
        {"C:\\DATA\\ART1.VYZ", "C:\\MISSING\\A.TXT", kExplodeFailed},
        {"C:\\DATA\\ART1.VYZ", "OUT\\B.TXT", kExplodeOk},  // the current drive
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.source, c.destination).status, c.status) << c.source << " -> " << c.destination;
    EXPECT_EQ(testing_support::ReadFile(Real("OUT/B.TXT")), plain);
}

TEST_F(ExplodeFileTest, AsksBeforeReplacingAndOnLowDiskSpace) {
    ASSERT_TRUE(testing_support::WriteFile(Real("OUT/ART1.TXT"), "old article"));
    MessageBoxScript::answer(platform::IDNO);
    EXPECT_EQ(Run("C:\\DATA\\ART1.VYZ", "c:\\out\\art1.txt", false, true).status, kExplodeUserAbort);
    ASSERT_EQ(MessageBoxScript::shown().size(), 1);
    EXPECT_EQ(MessageBoxScript::shown()[0].caption, "Decompression Warning");
    // The message shows the path in upper case although the call passed it in lower case.
    EXPECT_EQ(MessageBoxScript::shown()[0].text,
              "Destination file, C:\\OUT\\ART1.TXT, already exists.  Continue?");
    EXPECT_EQ(testing_support::ReadFile(Real("OUT/ART1.TXT")), "old article");
    MessageBoxScript::answer(platform::IDYES);
    EXPECT_EQ(Run("C:\\DATA\\ART1.VYZ", "c:\\out\\art1.txt", false, true).status, kExplodeOk);
    EXPECT_EQ(testing_support::ReadFile(Real("OUT/ART1.TXT")), plain);

    // Starts a fresh script, so the two boxes shown above do not count in the sizes checked below.
    MessageBoxScript::begin();
    ExplodeResult result;
    // The threshold itself counts as low: one byte more passes without a question, exactly
    // kLowDiskSpaceBytes asks. Refusing sets the status to user abort as well as returning false.
    EXPECT_TRUE(ConfirmFreeDiskSpace(kLowDiskSpaceBytes + 1, &result));
    EXPECT_TRUE(MessageBoxScript::shown().isEmpty());
    MessageBoxScript::answer(platform::IDYES);
    EXPECT_TRUE(ConfirmFreeDiskSpace(kLowDiskSpaceBytes, &result));
    MessageBoxScript::answer(platform::IDNO);
    EXPECT_FALSE(ConfirmFreeDiskSpace(0, &result));
    EXPECT_EQ(result.status, kExplodeUserAbort);
    ASSERT_EQ(MessageBoxScript::shown().size(), 2);
    EXPECT_EQ(MessageBoxScript::shown()[1].caption, "Disk Space Warning");
    EXPECT_EQ(MessageBoxScript::shown()[1].text, "Available disk space is below 2 MB.  Continue?");
}

}  // namespace
