/*
 * Drives the two picture buttons with real clicks, keys and focus changes and identifies the drawn
 * picture by the colour of its top left pixel. The fixture installs a picture library as the
 * product library, from which the buttons load by name. CCustomButton goes from pressed to pending
 * to latched, and the last of these steps happens in its drawing. CStateBitmapButton keeps its
 * pictures side by side in one strip with a fixed slot for each state.
 */
#include "shared/bitmap_buttons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include "drive_fixture.h"
#include "message_recorder.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/controls.h"

namespace {

constexpr int kRepairId = 338;
constexpr int kTocId = 263;
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kMagenta = qRgb(255, 0, 255);

// The pictures of tests/foundation/data/button_pictures as the product library. LATCH* are flat colours
// (U red, D green, F blue, X yellow, LF magenta); OK* start with such a column and then hold the greys.
class BitmapButtonTest : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        QFile built(QStringLiteral(ZOV_TEST_PICTURE_LIBRARY));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        // The library is copied onto the simulated C drive because Load is given a DOS path,
        // C:\ZOV\TESTPICS.DLL, which must lead to this file.
        Put(cRoot + QStringLiteral("/zov/testpics.dll"), built.readAll());
        auto library = platform::ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\TESTPICS.DLL"));
        ASSERT_NE(library, nullptr);
        SetProductLibrary(std::move(library));
    }
    // The product library is set for the whole program, not for one button, so it is taken out
    // again before another test runs.
    void TearDown() override { SetProductLibrary(nullptr); }

    // grab() paints the widget at once, so this is more than a look: for a pending CCustomButton
    // the call itself completes the latch.
    static QRgb Shown(QWidget& button) { return button.grab().toImage().pixel(0, 0); }

    static void Click(QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1)); }

    // Keyboard focus only counts in an active window, hence the wait for activation before
    // setFocus.
    static void Focus(QWidget& window, QWidget& button) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        button.setFocus();
        ASSERT_TRUE(button.hasFocus());
    }
};

// A press is reported by a posted message, so the parent's list is compared only after
// processEvents has delivered it. Until a drawing happens the button accepts further presses; once
// latched it ignores mouse and space bar alike, until SetLatched(false) opens it again.
TEST_F(BitmapButtonTest, PressesPostUntilTheButtonIsDrawnLatched) {
    MessageRecorder parent;
    CCustomButton button(&parent);
    SetControlId(&button, kRepairId);
    ASSERT_TRUE(button.LoadBitmaps("LATCHU", "LATCHD", "", "", ""));
    button.SizeToContent();
    EXPECT_EQ(button.size(), QSize(6, 2));
    EXPECT_TRUE(button.property(kKeepPixelSizeProperty).toBool());

    // Not drawn yet: both presses count.
    Click(button);
    QTest::keyClick(&button, Qt::Key_Space);
    QCoreApplication::processEvents();
    const RecordedMessage pressed{kCustomButtonPressedMessage, kRepairId, 0};
    EXPECT_EQ(parent.messages, QList<RecordedMessage>({pressed, pressed}));
    EXPECT_TRUE(button.IsPending());
    EXPECT_FALSE(button.IsLatched());

    EXPECT_EQ(Shown(button), kGreen);  // the drawing latches it
    EXPECT_TRUE(button.IsLatched());
    EXPECT_FALSE(button.IsPending());
    Click(button);
    QTest::keyClick(&button, Qt::Key_Space);
    QCoreApplication::processEvents();
    // Still the two messages from before the drawing: neither the click nor the key on the latched
    // button added one.
    EXPECT_EQ(parent.messages.size(), 2);
    EXPECT_EQ(Shown(button), kGreen);

    button.SetLatched(false);
    EXPECT_EQ(Shown(button), kRed);
    Click(button);
    QCoreApplication::processEvents();
    EXPECT_EQ(parent.messages.size(), 3);
}

TEST_F(BitmapButtonTest, CustomButtonNeverDrawsAPictureItLacks) {
    QWidget window;
    CCustomButton plain(&window);
    CCustomButton focused(&window);
    ASSERT_TRUE(plain.LoadBitmaps("LATCHU", "LATCHD", "", "", ""));
    ASSERT_TRUE(focused.LoadBitmaps("LATCHU", "LATCHD", "LATCHF", "", ""));
    focused.move(10, 0);

    // Without a focus picture the focus changes nothing.
    Focus(window, plain);
    EXPECT_EQ(Shown(plain), kRed);
    plain.SetLatched(true);
    EXPECT_EQ(Shown(plain), kGreen);

    // Focus picture but no latched-focus picture: latched with the focus, the last picture stays.
    Focus(window, focused);
    EXPECT_EQ(Shown(focused), kBlue);
    focused.SetLatched(true);
    // The state is now latched with focus, for which no picture was loaded, so blue from the
    // previous drawing remains. Moving the focus away makes it plain latched, and the green
    // picture applies.
    EXPECT_EQ(Shown(focused), kBlue);
    plain.setFocus();
    EXPECT_EQ(Shown(focused), kGreen);

    // With every picture: latched focus and disabled have their own.
    ASSERT_TRUE(focused.LoadBitmaps("LATCHU", "LATCHD", "LATCHF", "LATCHX", "LATCHLF"));
    focused.setFocus();
    EXPECT_EQ(Shown(focused), kMagenta);
    focused.setEnabled(false);
    EXPECT_EQ(Shown(focused), kYellow);
}

// How much survives a failure depends on which picture is missing. Without the up picture nothing
// is kept, and the size hint equals that of a fresh button. Without the focus picture the call
// still returns false, but the up picture is there to size and draw the button.
TEST_F(BitmapButtonTest, CustomButtonLoadFailures) {
    CCustomButton button;
    EXPECT_FALSE(button.LoadBitmaps("NOSUCHU", "LATCHD", "", "", ""));
    EXPECT_EQ(button.sizeHint(), CCustomButton().sizeHint());  // nothing loaded, not even down
    EXPECT_FALSE(button.LoadBitmaps("LATCHU", "LATCHD", "NOSUCHF", "", ""));
    EXPECT_EQ(button.sizeHint(), QSize(6, 2));
    EXPECT_EQ(Shown(button), kRed);
}

TEST_F(BitmapButtonTest, StripMapsOnlyTheExactButtonGreys) {
    CStateBitmapButton button;
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, QColor(0x10, 0x20, 0x30));
    palette.setColor(QPalette::Dark, QColor(0x40, 0x50, 0x60));
    palette.setColor(QPalette::Light, QColor(0x70, 0x80, 0x90));
    button.setPalette(palette);
    ASSERT_TRUE(button.LoadBitmaps("OKU", "OKD", "OKF", "OKX"));
    ASSERT_EQ(button.PictureSize(), QSize(8, 2));
    const QImage& strip = button.Strip();
    ASSERT_EQ(strip.size(), QSize(32, 2));

    // The first three columns take the palette's Button, Dark and Light colours set above. The
    // other four must not, even where they are one step from a grey, such as BF C0 C0.
    const QRgb expected[] = {qRgb(0x10, 0x20, 0x30), qRgb(0x40, 0x50, 0x60), qRgb(0x70, 0x80, 0x90),
                             qRgb(0, 0, 0),          qRgb(0xBF, 0xC0, 0xC0), qRgb(0x80, 0x80, 0x81),
                             qRgb(0xFE, 0xFE, 0xFE)};
    const QRgb marks[] = {kRed, kGreen, kBlue, kYellow};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        // Each slot is 8 pixels wide: one marker column, then seven greys. Slot 2, for example,
        // has its marker at x = 16 and its greys at 17 to 23.
        EXPECT_EQ(strip.pixel(slot * 8, 1), marks[slot]);
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(strip.pixel(slot * 8 + 1 + x, 1), expected[x]) << x;
    }
}

TEST_F(BitmapButtonTest, StateButtonDrawsItsStateFromTheStrip) {
    QWidget window;
    CStateBitmapButton button(&window);
    CStateBitmapButton other(&window);
    other.move(20, 0);
    ASSERT_TRUE(button.LoadBitmaps("OKU", "OKD", "", "OKX"));
    EXPECT_EQ(Shown(button), kRed);
    button.setDown(true);
    EXPECT_EQ(Shown(button), kGreen);
    button.setDown(false);
    Focus(window, button);
    EXPECT_EQ(Shown(button), kRed);  // no focus picture
    other.setFocus();
    button.setEnabled(false);
    EXPECT_EQ(Shown(button), kYellow);

    // A picture that fails to load leaves its slot out; the others load.
    EXPECT_FALSE(button.LoadBitmaps("OKU", "NOSUCHD", "OKF", "OKX"));
    button.setEnabled(true);
    button.setDown(true);
    // The down picture failed to load, so a pressed button falls back to the up picture.
    EXPECT_EQ(Shown(button), kRed);
    // Slots keep their places when one is missing: focus still starts at 2 * 8 = 16 and disabled
    // at 3 * 8 = 24.
    EXPECT_EQ(button.Strip().pixel(16, 0), kBlue);
    EXPECT_EQ(button.Strip().pixel(24, 0), kYellow);
}

TEST_F(BitmapButtonTest, AutoLoadTakesThePicturesNamedAfterTheCaption) {
    QWidget dialog;
    CStateBitmapButton button(&dialog);
    SetControlId(&button, kTocId);
    button.setText("OK");
    // The id given must be that of the button itself; with another id AutoLoad refuses and loads
    // nothing.
    EXPECT_FALSE(button.AutoLoad(kTocId + 1, &dialog));  // not this control
    ASSERT_TRUE(button.AutoLoad(kTocId, &dialog));
    EXPECT_EQ(button.size(), QSize(8, 2));
    const QRgb marks[] = {kRed, kGreen, kBlue, kYellow};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(button.Strip().pixel(slot * 8, 0), marks[slot]);

    // No pictures exist for this caption, so AutoLoad returns false and the strip stays null.
    CStateBitmapButton missing(&dialog);
    SetControlId(&missing, kTocId + 2);
    missing.setText("CANCEL");
    EXPECT_FALSE(missing.AutoLoad(kTocId + 2, &dialog));
    EXPECT_TRUE(missing.Strip().isNull());
}

}  // namespace
