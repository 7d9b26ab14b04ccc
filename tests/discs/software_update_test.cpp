// Update discs: the offer, the update-disc prompt, starting UPDATE.EXE from the disc and telling
// the main frame to exit; a SoftwareUpdateDirectory that leads off the disc is refused.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "data/checking_cd_dlg.h"
#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/new_software_dlg.h"
#include "disc_fixture.h"
#include "foundation/message_recorder.h"
#include "shared/controls.h"
#include "shared/shell_link.h"

namespace {

struct FrameShell : ShellLink {
    MessageRecorder frame;
    QWidget* FrameWindow() override { return &frame; }
    void EnableToolbar(int) override {}
    void ShowOwnedPopups(bool) override {}
    void PostFrameCommand(unsigned) override {}
    void SetHelpContext(uint32_t) override {}
    void ShowHelp() override {}
};

class SoftwareUpdateTest : public DiscFixture {
protected:
    void SetUp() override {
        DiscFixture::SetUp();
        SetShell(&shell);
        DataSource("VYD", "ABC", {1});
        Ini(kSetupIni, kSetupSection, "VersionNumber", "150");
        // The disc lies in a directory of drive C, so that there is somewhere to lead off to.
        Ini(kCdRegIni, "Setup", "UseLocalCDDrive", "FALSE");
        Ini(kWorkstationIni, "DataPaths", "Path_1", "C:\\DISCS\\ONE");
        argsFile = testing_support::Home() + "/c/HOST/args.txt";
        QFile::remove(argsFile);
        handle = Create("VYD 102");
        ASSERT_NE(handle, nullptr);
        DiscLibSetCheckNewData(handle, 1);
        DiscLibSetAskSoftwareUpdate(handle, 1);
    }
    void TearDown() override {
        DiscLibDestroy(handle);
        SetShell(nullptr);
        DiscFixture::TearDown();
    }

    // An update disc of another set for VYD, with UPDATE.EXE in the given directory of the disc.
    void PutUpdateDisc(const QString& updateDirectory, const char* extra = "UpdateDisc=TRUE\r\n") {
        ClearFolder("c/DISCS");
        Put("c/DISCS/ONE/QUENDRAL.TXT",
            "[TLVE]\r\nSetCode=UPD\r\nSequenceNumber=200\r\nDiscID=1\r\nProductCodeNumbers=1\r\n"
            "[DATA PRODUCTS]\r\nProdCode1=VYD\r\n[KALTO 1.5]\r\nUpdateDisplayVersion=1.60\r\n"
            "SoftwareUpdateDirectory=" +
                updateDirectory.toLatin1() + "\r\n" + extra +
                "[DISC1]\r\nSilkScreenID=Update disc\r\nSilkScreenProduct=VYRAL UPDATE\r\n"
                "SilkScreenDiscNumber=1\r\n");
        for (const char* where : {"c/DISCS/ONE/INSTALL", "c/DISCS/EVIL"}) {
            const QString program = testing_support::Home() + u'/' + QLatin1String(where) + "/UPDATE.EXE";
            Put(QLatin1String(where) + "/UPDATE.EXE",
                "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > '" + argsFile.toLocal8Bit() + "'\n");
            ASSERT_TRUE(
                QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
    }
    // Reads the disc's whole label into the drive, as the identification does.
    void ReadLabel() {
        handle->drive->IdentifyDisc("C:\\DISCS\\ONE", {}, {}, 1, *handle, nullptr, nullptr, false, true);
    }
    void AnswerUpdateOffer(int button) {
        OnNextDialog([this, button](QDialog* dialog) {
            titles.append(dialog->windowTitle());
            if (auto* text = qobject_cast<QLabel*>(FindControl(dialog, CNewSoftwareDlg::kQuestionId)))
                questions.append(text->text());
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (qobject_cast<CCheckingCDDlg*>(window) && window->isVisible()) checkingStillUp = true;
            }
            qobject_cast<QAbstractButton*>(FindControl(dialog, button))->click();
        });
    }
    // The program runs on its own: give it time to write its arguments (a busy machine may take seconds).
    // Where it must not have run, a short look is enough.
    bool UpdateRan(int timeoutMs = 10000) {
        auto written = [this] { return QFileInfo(argsFile).size() > 0; };
        testing_support::WaitUntil(written, timeoutMs);
        return written();
    }
    static constexpr int kShortLook = 300;

    FrameShell shell;
    DiscLibHandle handle = nullptr;
    QString argsFile;
    QStringList titles;
    QStringList questions;
    bool checkingStillUp = false;
};

TEST_F(SoftwareUpdateTest, StartUpCheckOffersAndStartsTheUpdate) {
    PutUpdateDisc("INSTALL");
    AnswerUpdateOffer(1);
    EXPECT_EQ(DiscLibCheckForNewDisc(handle, nullptr), kUpdateStarted);
    EXPECT_EQ(titles, QStringList({"New Software Notification"}));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(
        questions[0].startsWith("There is new software.  Update from software version 1.50 to 1.60 now?"));
    EXPECT_FALSE(checkingStillUp);
    ASSERT_TRUE(UpdateRan());
    EXPECT_EQ(testing_support::ReadFile(argsFile), "SETUP.INI|Viewer");
    QApplication::processEvents();
    ASSERT_EQ(shell.frame.messages.size(), 1);
    EXPECT_EQ(shell.frame.messages[0].message, kExitWithoutAskingMessage);
}

TEST_F(SoftwareUpdateTest, UpdateDirectoryCannotLeadOffTheDisc) {
    PutUpdateDisc("..\\EVIL");
    AnswerUpdateOffer(1);
    EXPECT_EQ(DiscLibCheckForNewDisc(handle, nullptr), kDiscNotFound);
    EXPECT_EQ(titles.size(), 1);
    EXPECT_FALSE(UpdateRan(kShortLook));

    for (const char* directory :
         {"C:\\DISCS\\EVIL", "\\..\\EVIL", "INSTALL\\..\\..\\EVIL", "INSTALL/../../EVIL", "..", "D:"}) {
        PutUpdateDisc(directory);
        ReadLabel();
        EXPECT_EQ(handle->drive->RunSoftwareUpdate(*handle), kDiscNotFound) << directory;
    }
    EXPECT_FALSE(UpdateRan(kShortLook));
    // Inside the disc all is well, one leading backslash or not.
    PutUpdateDisc("\\INSTALL");
    ReadLabel();
    EXPECT_EQ(handle->drive->RunSoftwareUpdate(*handle), kUpdateStarted);
    EXPECT_TRUE(UpdateRan());
}

TEST_F(SoftwareUpdateTest, MissingUpdateProgramLeadsBackToThePrompt) {
    PutUpdateDisc("NOTHERE");
    AnswerUpdateOffer(1);
    OnNextDialog([this](QDialog* dialog) {
        titles.append(dialog->windowTitle());
        dialog->reject();
    });
    EXPECT_EQ(DiscLibEnsureDisc(handle, 1), kDiscNotFound);
    EXPECT_EQ(titles, QStringList({"New Software Notification", "Change Discs"}));
    EXPECT_TRUE(shell.frame.messages.isEmpty());
}

TEST_F(SoftwareUpdateTest, DeclinedOrNotAskedTheLabelIsOnlyRead) {
    PutUpdateDisc("INSTALL");
    AnswerUpdateOffer(2);
    EXPECT_EQ(DiscLibCheckForNewDisc(handle, nullptr), kDiscNotFound);
    EXPECT_EQ(titles.size(), 1);

    DiscLibSetAskSoftwareUpdate(handle, 0);
    AnswerUpdateOffer(2);
    EXPECT_EQ(DiscLibCheckForNewDisc(handle, nullptr), kDiscNotFound);
    QApplication::processEvents();
    EXPECT_EQ(titles.size(), 1);
    QString status;
    DiscLibGetStatusText(handle, status);
    EXPECT_EQ(status, "Update disc");
    EXPECT_FALSE(UpdateRan(kShortLook));
    // Neither flag: nothing is looked at.
    DiscLibSetCheckNewData(handle, 0);
    ClearFolder("c/DISCS");
    EXPECT_EQ(DiscLibCheckForNewDisc(handle, nullptr), kDiscNotFound);
    DiscLibGetStatusText(handle, status);
    EXPECT_EQ(status, "Update disc");
}

TEST_F(SoftwareUpdateTest, UpdateProductFromTheUpdateDiscList) {
    PutUpdateDisc("INSTALL", "SoftwareUpdateDiscIDs=3\r\nProdCode1=VYD-S\r\n[VYD-S]\r\nDiscIDs=1,3\r\n");
    ReadLabel();
    QString product;
    uint8_t disc = 0;
    ASSERT_TRUE(handle->drive->FindUpdateProduct(*handle->library, &product, &disc));
    EXPECT_EQ(product, "VYD");
    EXPECT_EQ(disc, 3);

    PutUpdateDisc("INSTALL", "UpdateDisc=TRUE\r\n");
    ReadLabel();
    ASSERT_TRUE(handle->drive->FindUpdateProduct(*handle->library, &product, &disc));
    EXPECT_EQ(disc, 1);  // the label's own disc
    PutUpdateDisc("INSTALL", "UpdateDisc=no\r\nSoftwareUpdateDiscIDs=2\r\n");
    ReadLabel();
    EXPECT_FALSE(handle->drive->FindUpdateProduct(*handle->library, &product, &disc));
}

}  // namespace
