// The look-up screens over the sample disc: a stand-in frame that records what the screens ask of
// it, the screen scaler off, and helpers to click list items and wait for posted commands.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "lookup_fixture.h"
#include "recording_frame.h"
#include "screen_helpers.h"
#include "shared/screen_scaler.h"
#include "test_support.h"

namespace lookup_test {

using FakeShell = RecordingFrame<>;

class LookupScreenTest : public LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        g_pScreenScaler = CreateScreenScaler(false);
        shell.window.resize(820, 620);
        shell.window.show();
    }
    void TearDown() override {
        DeleteScreenScaler(g_pScreenScaler);
        g_pScreenScaler = nullptr;
        LookupTest::TearDown();
    }

    static void ClickRow(QListWidget* list, int row) {
        ASSERT_LT(row, list->count());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    static bool Marked(const QListWidget* list, int row) {
        return list->item(row)->data(Qt::UserRole).toInt() == 1;
    }
    bool WaitForCommand(unsigned command) {
        return testing_support::WaitUntil([&] { return shell.commands.contains(command); });
    }

    FakeShell shell;
};

using screen_helpers::OnNextDialog;
using screen_helpers::Rows;

}  // namespace lookup_test
