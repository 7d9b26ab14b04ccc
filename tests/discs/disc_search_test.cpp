// The disc search over folder drives and the Change Discs prompts, answered by the test as a user
// would: it reads the prompt, changes the disc in the drive's folder and presses OK or Cancel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/swap_disc_dlg.h"
#include "disc_fixture.h"
#include "platform/file_handle.h"
#include "shared/controls.h"

namespace {

// A handler passed to OnNextDialog must be registered before the call that opens the dialog,
// because that call does not return until the prompt is answered. The library stays in handle so
// that TearDown can destroy it before the base fixture goes.
class DiscSearchTest : public DiscFixture {
protected:
    void SetUp() override {
        DiscFixture::SetUp();
        // One CD-ROM drive, D; E is a fixed drive.
        ASSERT_TRUE(
            testing_support::WriteFile(testing_support::Home() + "/machine.ini",
                                       "[Drives]\r\nC=c\r\nD=d\r\nE=e\r\n[Drive Types]\r\nD=cdrom\r\n"));
        // The new machine.ini takes effect through this reload, so it comes before anything that
        // looks at the drives. D is the one drive marked cdrom, which is why CreateLibrary expects
        // it as the sole data path.
        platform::Machine::reload();
        DataSource("VYD", "ABC", {1, 2});
        Ini(kSharedIni, "VYD", "SequenceNumber", "123");
        // These entries are the pieces of a prompt: for disc 2 they give "VYRAL 2 of 2", "ABC disc
        // 2" and "1990-1999 Cars & trucks". The text for an inserted disc ends in Domestic
        // instead, which tells the two sources apart.
        for (int disc = 1; disc <= 2; ++disc) {
            const QString section = QStringLiteral("ABCDISC%1").arg(disc);
            Ini(kDiscInfo, section, "SilkScreenID", QStringLiteral("ABC disc %1").arg(disc));
            Ini(kDiscInfo, section, "SilkScreenYears", "1990-1999");
            Ini(kDiscInfo, section, "SilkScreenDescription", "Cars & trucks");
            Ini(kDiscInfo, section, "SilkScreenProduct", "VYRAL");
            Ini(kDiscInfo, section, "SilkScreenDiscNumber", QStringLiteral("%1 of 2").arg(disc));
        }
    }
    void TearDown() override {
        DiscLibDestroy(handle);
        DiscFixture::TearDown();
    }
    void CreateLibrary() {
        handle = Create("VYD 102");
        ASSERT_NE(handle, nullptr);
        ASSERT_EQ(handle->drive->DataPaths(), QStringList({"D"}));
    }
    static void InsertDisc(int disc, const char* sequence = "123") {
        // Emptying the folder first makes this a swap, as the previous label cannot linger. The
        // default sequence equals the SequenceNumber stored for VYD in SetUp; any other value
        // stands for a different release of the set.
        ClearFolder("d");
        Put("d/QUENDRAL.TXT", LabelText("ABC", sequence, disc));
    }
    static QString Prompt(QDialog* dialog) {
        auto* text = qobject_cast<QLabel*>(FindControl(dialog, CSwapDiscDlg::kMessageId));
        return text ? text->text() : QString();
    }
    static void Press(QDialog* dialog, int id) {
        auto* button = qobject_cast<QAbstractButton*>(FindControl(dialog, id));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    // Any dialog that comes up is a failure: it is recorded and cancelled.
    void ForbidDialogs() {
        // Recording alone fails nothing, so the test has to check unexpectedDialogs at its end.
        OnNextDialog([this](QDialog* dialog) {
            unexpectedDialogs.append(dialog->windowTitle());
            dialog->reject();
        });
    }

    DiscLibHandle handle = nullptr;
    QStringList prompts;
    QStringList unexpectedDialogs;
};

TEST_F(DiscSearchTest, EnsureDiscForSearchesOnceAndRecordsWhereTheDiscWas) {
    // The seeded path leads to no label, so an untouched entry and a rewritten one can be told
    // apart: the failed search must leave it, the successful one must replace it in the ini file
    // and in the library's data source.
    Ini(kWorkstationIni, "VYD", "Disc_2", "C:\\NOWHERE");
    InsertDisc(1);
    CreateLibrary();
    ForbidDialogs();
    EXPECT_EQ(DiscLibEnsureDiscFor(handle, 2, {}, {}), 0);
    EXPECT_EQ(Value(kWorkstationIni, "VYD", "Disc_2"), "C:\\NOWHERE");

    InsertDisc(2);
    EXPECT_EQ(DiscLibEnsureDiscFor(handle, 2, {}, "VYD"), 1);
    EXPECT_EQ(Value(kWorkstationIni, "VYD", "Disc_2"), "D");
    EXPECT_EQ(handle->library->FindDataSource("VYD", 2)->root, "D");
    EXPECT_EQ(DiscLibIsDataAvailable(handle, 2), 1);
    DiscLibProductPaths paths;
    DiscLibGetProductPaths(handle, paths);
    EXPECT_EQ(paths.text.value_or("-"), "D:\\TEXT");
    // Another release of the set is not the disc.
    InsertDisc(2, "124");
    EXPECT_EQ(DiscLibEnsureDiscFor(handle, 2, {}, {}), 0);
    // No prompt at any point; the status text is the last label's.
    QApplication::processEvents();
    EXPECT_TRUE(unexpectedDialogs.isEmpty());
    QString status;
    DiscLibGetStatusText(handle, status);
    EXPECT_EQ(status, "ABC disc 2");
}

TEST_F(DiscSearchTest, PromptNamesTheRightDiscAndTheSearchGoesOnAfterTheSwap) {
    InsertDisc(1);
    CreateLibrary();
    // The handlers nest because one handler answers one dialog. The second is registered before OK
    // is pressed on the first, since the press lets the search go on and, with disc 1 still in,
    // bring up the next prompt.
    OnNextDialog([this](QDialog* dialog) {
        prompts.append(Prompt(dialog));
        // OK without changing the disc: the prompt comes again, now naming the disc that is in.
        OnNextDialog([this](QDialog* dialog) {
            prompts.append(Prompt(dialog));
            InsertDisc(2);
            Press(dialog, 1);
        });
        Press(dialog, 1);
    });
    EXPECT_EQ(DiscLibEnsureDisc(handle, 2), 1);
    ASSERT_EQ(prompts.size(), 2);
    // The first prompt names just the wanted disc, with a blank line between its parts. The second
    // names two discs, so the parts sit on adjacent lines and the blank line separates the discs.
    EXPECT_EQ(prompts[0], "Please insert disc: VYRAL 2 of 2 \n\nABC disc 2\n\n1990-1999 Cars & trucks");
    EXPECT_EQ(prompts[1],
              "You have inserted disc: VYRAL 1 of 2 \nABC disc 1\n1990-1999 Domestic\n\n"
              "Please insert disc: VYRAL 2 of 2 \nABC disc 2\n1990-1999 Cars & trucks");
    uint8_t disc = 0;
    QString product;
    EXPECT_EQ(DiscLibGetCurrentDisc(handle, &disc, &product), 1);
    EXPECT_EQ(disc, 2);
    EXPECT_EQ(product, "VYD");
}

TEST_F(DiscSearchTest, UnknownDiscsAndCancel) {
    CreateLibrary();
    // Changed in the library after it was built, so the lookup by set code finds no silk-screen
    // entries. The product name is then empty, which leaves two spaces before the 2 in the
    // expected text.
    handle->library->products[0].setCode = "XYZ";  // a set that DISCINFO.TXT does not describe
    OnNextDialog([this](QDialog* dialog) {
        prompts.append(Prompt(dialog));
        OnNextDialog([this](QDialog* dialog) {
            prompts.append(Prompt(dialog));
            Press(dialog, 2);
        });
        Press(dialog, 1);
    });
    EXPECT_EQ(DiscLibEnsureDisc(handle, 2), 0);
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[0], "Please insert disc:  2 \n\nUnknown Product");
    EXPECT_EQ(prompts[1],
              "You have inserted an  \nUnknown Product\n\nPlease insert disc:  2 \nUnknown Product");
    uint8_t disc = 0;
    EXPECT_EQ(DiscLibGetCurrentDisc(handle, &disc, nullptr), 0);
}

TEST_F(DiscSearchTest, DataPathsWithoutLocalDriveAskToVerifyThem) {
    // Both settings have to precede Create, which takes its data paths from them. CreateLibrary
    // does not fit here because it insists on D as the single path.
    Ini(kCdRegIni, "Setup", "UseLocalCDDrive", "FALSE");
    Ini(kWorkstationIni, "DataPaths", "Path_1", "E:\\COPY");
    handle = Create("VYD 102");
    ASSERT_NE(handle, nullptr);
    OnNextDialog([this](QDialog* dialog) {
        prompts.append(Prompt(dialog));
        Put("e/COPY/QUENDRAL.TXT", LabelText("ABC", "123", 1));
        Press(dialog, 1);
    });
    EXPECT_EQ(DiscLibEnsureProductDisc(handle, 1, "VYD"), 1);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].endsWith("\n\nVerify your data paths in the Setup | Data Paths... menu"));
    EXPECT_EQ(DiscLibEnsureProductDisc(handle, 1, "KPD"), 0);  // not a product of the list
}

TEST_F(DiscSearchTest, RequestForAnyDiscOfTheSet) {
    // VYI shares set ABC with VYD, so the label of disc 2 serves two data sources. D must be
    // recorded for both, whether an old path was seeded, as for VYD, or not, as for VYI.
    DataSource("VYI", "ABC", {2});
    Ini(kWorkstationIni, "VYD", "Disc_2", "C:\\ELSEWHERE");
    InsertDisc(2);
    handle = Create("VYD 102 VYI 102");
    ASSERT_NE(handle, nullptr);
    uint8_t disc = 0;
    QString product;
    EXPECT_EQ(DiscLibRequestDisc(handle, &disc, &product), 1);
    EXPECT_EQ(disc, 2);
    EXPECT_EQ(product, "VYI");  // the last data source of that disc
    EXPECT_EQ(Value(kWorkstationIni, "VYD", "Disc_2"), "D");
    EXPECT_EQ(Value(kWorkstationIni, "VYI", "Disc_2"), "D");

    // With the drive empty the request has to ask, and since any disc of the list will do, the
    // prompt names none in particular.
    ClearFolder("d");
    OnNextDialog([this](QDialog* dialog) {
        prompts.append(Prompt(dialog));
        Press(dialog, 2);
    });
    EXPECT_EQ(DiscLibRequestDisc(handle, &disc, &product), 0);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], "Please insert any registered VYRAL disc.");
}

TEST_F(DiscSearchTest, SequenceNumbersAndLabelRetries) {
    CreateLibrary();
    CDiscDrive& drive = *handle->drive;
    // The label says 124. Wanting 123 succeeds while the last argument is false and fails when it
    // is true; wanting 125 fails even with false, because the release in the drive is older.
    InsertDisc(1, "124");
    // A later release of the set is the disc unless the sequence must match exactly.
    EXPECT_EQ(drive.IdentifyDisc("D", "ABC", "123", 1, *handle, nullptr, nullptr, false, false), kDiscFound);
    EXPECT_EQ(drive.IdentifyDisc("D", "ABC", "123", 1, *handle, nullptr, nullptr, false, true),
              kDiscNotFound);
    EXPECT_EQ(drive.PromptText(), "\nABC disc 1\n1990-1999 Domestic");
    EXPECT_EQ(drive.IdentifyDisc("D", "ABC", "125", 1, *handle, nullptr, nullptr, false, false),
              kDiscNotFound);

    // A label held by another open is tried again, one second apart.
    platform::FileHandle holder;
    ASSERT_TRUE(holder.open("D:\\QUENDRAL.TXT", platform::OF_READ | platform::OF_SHARE_EXCLUSIVE));
    // A delay of 2 allows two waits of one second, so while the file is held the clock advances
    // 2000 ms before the search gives up. Once the holder is closed the first read succeeds and
    // the clock stays where it was.
    drive.labelReadDelay = 2;
    const int64_t start = platform::Clock::TickCount();
    EXPECT_EQ(drive.IdentifyDisc("D", "ABC", "124", 1, *handle, nullptr, nullptr, false, true),
              kDiscNotFound);
    EXPECT_EQ(platform::Clock::TickCount() - start, 2000);
    EXPECT_EQ(drive.PromptText(), "\nUnknown Product");
    holder.close();
    EXPECT_EQ(drive.IdentifyDisc("D", "ABC", "124", 1, *handle, nullptr, nullptr, false, true), kDiscFound);
    EXPECT_EQ(platform::Clock::TickCount() - start, 2000);
}

}  // namespace
