// The run-time menus: built from their template and the installation's settings, Ctrl+M.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "frame_fixture.h"
#include "platform/ini_file.h"
#include "shared/dos_file.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

// Reads the bar afresh from the frame each time. With the bar taken away, menuWidget() is null,
// the cast gives null and the list comes back empty, so a call made after Ctrl+M sees the change.
QStringList MenuTitles(const CMainFrame& frame) {
    QStringList titles;
    if (auto* bar = qobject_cast<QMenuBar*>(frame.menuWidget())) {
        for (QAction* action : bar->actions())
            titles << action->text();
    }
    return titles;
}

// Matches the exact action text, ampersand included, so a title must be spelled as in the
// template. Null means that there is no bar or no such title. Items() dereferences its argument,
// so pass it a result only where the popup is expected to exist.
QMenu* Popup(const CMainFrame& frame, const QString& title) {
    auto* bar = qobject_cast<QMenuBar*>(frame.menuWidget());
    if (!bar) return nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == title) return action->menu();
    }
    return nullptr;
}

// Pairs each entry's command number with its text, in menu order. An action without the property
// reads as 0, since toUInt() of an invalid QVariant is 0, and a separator's text is blanked, so a
// separator compares equal to {0, ""}.
QList<std::pair<unsigned, QString>> Items(const QMenu* menu) {
    QList<std::pair<unsigned, QString>> items;
    for (QAction* action : menu->actions())
        items.append({action->property(kCommandIdProperty).toUInt(),
                      action->isSeparator() ? QString() : action->text()});
    return items;
}

using Entries = QList<std::pair<unsigned, QString>>;

TEST_F(FrameTest, MenuBarIsBuiltFromItsTemplateAndTheSettings) {
    CMainFrame& frame = Start();
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&File", "&View", "&Setup", "Lu&menar", "&Help"}));
    EXPECT_EQ(Items(Popup(frame, "&File")), (Entries{{32782, "&Print"}, {0, ""}, {57665, "E&xit"}}));
    EXPECT_EQ(Items(Popup(frame, "&View")),
              (Entries{{715, "H&ome"}, {716, "&Back"}, {0, ""}, {704, "&Vehicle"}, {705, "&Repair"}}));
    EXPECT_EQ(Items(Popup(frame, "&Setup")), (Entries{{1301, "&Print Preferences..."},
                                                      {1302, "&Error Logging..."},
                                                      {32833, "&Data Paths..."},
                                                      {32855, "&Company Information..."}}));
    EXPECT_EQ(Items(Popup(frame, "Lu&menar")), (Entries{{32812, "Brake & Clutch Parts"}, {32813, "LAMPS"}}));
    EXPECT_EQ(Items(Popup(frame, "&Help")), (Entries{{57666, "&Help"}, {1305, "&About"}}));

    // Ctrl+M takes the bar away and brings it back.
    platform::PostCommand(&frame, kCmdToggleMenuBar);
    // The command is only posted, so the bar is still in place until the event loop has handled
    // it.
    Settle();
    EXPECT_EQ(frame.menuWidget(), nullptr);
    platform::PostCommand(&frame, kCmdToggleMenuBar);
    Settle();
    EXPECT_EQ(MenuTitles(frame).size(), 5);
}

TEST_F(FrameTest, WithoutSetupItemsOrAdvertisersThosePopupsChange) {
    // All four Setup settings are off, so the Setup popup is left out altogether rather than shown
    // empty. They are written before Start(), which builds the bar that the test reads.
    for (const char* key :
         {"PrintPreferencesMenu", "ErrorLoggingMenu", "DataPathsMenu", "CompanyInformationMenu"})
        Ini(kSharedIni, "Setup", key, "FALSE");
    Ini(kAdvertIni, "Advertiser", "NumOfAdvertisers", "0");
    CMainFrame& frame = Start();
    // The advertiser popup stays, empty, at position 3: after Help.
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&File", "&View", "&Help", "Lu&menar"}));
    EXPECT_TRUE(Popup(frame, "Lu&menar")->actions().isEmpty());
    EXPECT_FALSE(frame.LumenarFlag());
    EXPECT_FALSE(frame.HasSetupItems());
    // The Lumenar button stays on the bar, disabled, as the feature itself is on.
    frame.UpdateCommandUi();
    ASSERT_NE(frame.ToolbarButton(kCmdLumenar), nullptr);
    EXPECT_FALSE(frame.ToolbarButton(kCmdLumenar)->isEnabled());
    EXPECT_FALSE(frame.ToolbarButton(kCmdApplicationSetup)->isEnabled());
}

TEST_F(FrameTest, ScantoolItemOnlyOnTheFrontScreen) {
    Ini(kSharedIni, "Scantool", "Enabled", "1");
    CMainFrame& frame = Start();
    const auto view = Items(Popup(frame, "&View"));
    // last() needs a list that is not empty, so the test stops here if the popup has no items.
    ASSERT_FALSE(view.isEmpty());
    EXPECT_EQ(view.last(), (std::pair<unsigned, QString>{123, "&Scantool"}));
    EXPECT_EQ(Items(Popup(frame, "&Setup")).last().first, 1306u);
    // A plain widget is enough to leave the front screen. The popup is looked up again afterwards
    // instead of reusing `view`, which is a copy of the earlier items.
    frame.SetCurrentScreen(new QWidget(&frame));
    EXPECT_NE(Items(Popup(frame, "&View")).last().first, 123u);
}

// The setting lies in the workstation directory; the menu bar of the frame's creation offers it.
TEST_F(FrameTest, PartsLocatorItemIsOnTheFirstMenuBar) {
    // Starts as the workstation directory read from the shared settings and becomes the file's
    // path once the component is appended, so the test follows whatever directory the installation
    // names.
    QString partsLocatorIni = platform::GetProfileString(
        QString::fromLatin1(kSharedIni), QStringLiteral("Paths"), QStringLiteral("WorkstationDirectory"));
    AppendPathComponent(partsLocatorIni, QStringLiteral("partsloc.ini"));
    Ini(partsLocatorIni, "Parts Locator", "EnablePartsLocate", "TRUE");
    CMainFrame& frame = Start();
    const QMenu* setup = Popup(frame, "&Setup");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(Items(setup).last(), (std::pair<unsigned, QString>{32802, "Parts Locator..."}));
}

}  // namespace
