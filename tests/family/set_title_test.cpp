// SETTITLE as another program calls it over this program's windows.
#include <QWidget>

#include "frame_road_fixture.h"
#include "shell/set_title.h"

namespace {

using SetTitleTest = FrameRoadTest;

TEST_F(SetTitleTest, OnlyThisInstanceAndOnlyWithAnIconChangesTheWindow) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("untouched"));
    // The cast keeps the sum within 16 bits: an instance of 0xFFFF gives 0 here, where an uncut
    // 0x10000 would spill into the high half, which carries the icon id.
    const uint32_t other = static_cast<uint16_t>(ProgramInstance() + 1);
    EXPECT_EQ(SETTITLE(&window, other | uint32_t{kAppIconId} << 16), 1) << "another instance ends the walk";
    // The instance matches but the high half is 0, so the walk goes on.
    EXPECT_EQ(SETTITLE(&window, ProgramInstance()), 0);
    EXPECT_EQ(window.windowTitle(), u"untouched") << "no icon, no change";
    EXPECT_EQ(SETTITLE(&window, ProgramInstance() | uint32_t{kAppIconId} << 16), 0);
    EXPECT_EQ(window.windowTitle(), u"Varokin for Windows");
    EXPECT_FALSE(window.windowIcon().isNull());
}

}  // namespace
