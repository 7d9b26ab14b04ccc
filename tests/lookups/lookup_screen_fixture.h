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
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "test_support.h"

namespace lookup_test {

class FakeShell : public ShellLink {
public:
    FakeShell() { SetShell(this); }
    ~FakeShell() override { SetShell(nullptr); }

    QWidget* FrameWindow() override { return &window; }
    void EnableToolbar(int mode) override { toolbarModes << mode; }
    void ShowOwnedPopups(bool) override {}
    void PostFrameCommand(unsigned command) override { commands << command; }
    void SetHelpContext(uint32_t context) override { helpContext = context; }
    void ShowHelp() override {}
    int GetViewedTitleCount() override { return int(viewed.size()); }
    int GetViewedTitle(int position) override { return viewed.value(position, -1); }
    void ClearViewedTitles() override { viewed.clear(); }
    void SetPendingTitleIndex(int16_t index) override { pendingTitle = index; }

    QWidget window;
    QList<int> toolbarModes;
    QList<unsigned> commands;
    uint32_t helpContext = 0;
    QList<int> viewed;
    int pendingTitle = -2;
};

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

    static QStringList Rows(const QListWidget* list) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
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

// Runs a handler on the next modal dialog once it is up.
inline void OnNextDialog(std::function<void(QDialog*)> handler) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, handler] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        handler(dialog);
    });
    poll->start();
}

}  // namespace lookup_test
