// An article screen with the product library, the scaler and a shell whose frame window locks, printing
// on the PDF printer into the test's folder.
#pragma once

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include "article_view_fixture.h"
#include "documents/print/printer_helpers.h"
#include "platform/string_table.h"
#include "print_fixture.h"
#include "shared/screen_scaler.h"

class LockingShell : public RecordingShell {
public:
    void EnableMainWindow(bool enable) override { frame.setEnabled(enable); }
    void ReplaceFloatingDialog(QWidget* dialog) override { floating.reset(dialog); }
    std::unique_ptr<QWidget> floating;
};

class PrintTest : public ArticleViewFixture {
protected:
    void SetUp() override {
        ArticleViewFixture::SetUp();
        print_test::UsePdfFolder();
        ASSERT_TRUE(QFile::copy(ZOV_BIN_DIR "/RVKRES.DLL", home + "/c/ZOV/RVKRES.DLL"));
        SetProductLibrary(platform::ResourceLibrary::Load("C:\\ZOV\\RVKRES.DLL"));
        g_pScreenScaler = CreateScreenScaler(false);
        SetShell(&locking);
    }
    void TearDown() override {
        locking.floating.reset();
        SetShell(nullptr);
        DeleteScreenScaler(g_pScreenScaler);
        g_pScreenScaler = nullptr;
        SetProductLibrary(nullptr);
        g_currentVehicle = CurrentVehicle();
        if (IsPrintInProgress()) SetPrintInProgress(false);
        ArticleViewFixture::TearDown();
    }
    static void Shared(const char* section, const char* key, const char* value) {
        platform::WriteProfileString(GetSharedIniPath(), section, key, value);
    }
    static QString SharedValue(const char* section, const char* key) {
        return platform::GetProfileString(GetSharedIniPath(), section, key, "(missing)");
    }
    // Clicks the named button of the first visible window with that title, once the event loop runs.
    static void ClickLater(const QString& title, const char* button) {
        QTimer::singleShot(0, [title, button] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->windowTitle() == title && window->isVisible())
                    if (auto* found = window->findChild<QPushButton*>(button)) found->click();
        });
    }

    LockingShell locking;
};
