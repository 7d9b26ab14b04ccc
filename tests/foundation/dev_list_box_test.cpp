/*
 * Exercises the list and combo box helpers by attaching them to ordinary Qt widgets in a dialog
 * that records messages; the helpers find their widget by control id. A typical test writes an INI
 * section or leaves it missing, attaches a box, fills the list, and then checks heights and fonts,
 * caret moves, posted messages or the pixels of a grabbed image. Attaching comes first, since the
 * box changes how the list measures and draws its items. The screen scaler is reached through a
 * global pointer, which the fixture clears after each test.
 */
#include "shared/dev_list_box.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include "drive_fixture.h"
#include "message_recorder.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "shared/controls.h"
#include "shared/dev_combo_box.h"
#include "shared/dev_two_line_list_box.h"
#include "shared/screen_scaler.h"

namespace {

constexpr int kListId = 101;
constexpr int kComboId = 404;
const QString kIni = QStringLiteral("C:\\HOST\\ZOV.INI");
const QString kSection = QStringLiteral("Pick List");

// A dialog with the template's list (101) and combo box (404).
class DevListTest : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        QDir().mkpath(cRoot + "/HOST");
        SetControlId(&list, kListId);
        SetControlId(&combo, kComboId);
        // With no frame and no scroll bars the items fill the whole widget, so the pixel tests can
        // look for row n at y = n * 15 and measure columns from the widget's edge.
        list.setFrameShape(QFrame::NoFrame);
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The scaler a test installs is a local variable of that test, so a pointer left set would
    // dangle into the next one.
    void TearDown() override { g_pScreenScaler = nullptr; }

    // The cache is flushed after the write, as values read earlier could otherwise hide the new
    // text.
    void WriteIni(const QByteArray& text) {
        Put(cRoot + "/HOST/ZOV.INI", text);
        platform::FlushProfileCache();
    }
    // The control and the INI source are set before Initialize, so that both are known when it
    // sets up the box. A failing ASSERT in here ends only this helper; the calling test goes on.
    void Attach(CDevListBox& box, bool bullet) {
        box.SetControl(kListId, &dialog);
        box.SetIniSource(kSection, kIni);
        box.Initialize(bullet);
        ASSERT_EQ(box.ListWidget(), &list);
    }
    void Fill(const QStringList& items) {
        list.clear();
        list.addItems(items);
    }

    // The dialog is declared before its children because they take it as parent. Members are
    // destroyed in reverse order, so the children detach themselves first and the dialog never
    // tries to delete them.
    MessageRecorder dialog;
    QListWidget list{&dialog};
    QComboBox combo{&dialog};
};

TEST_F(DevListTest, MissingIniGivesTheDefaults) {
    CDevListBox box(true);
    Attach(box, true);
    EXPECT_EQ(box.ItemHeight(), 15);
    EXPECT_EQ(box.TextFont(), platform::MakeFont("Arial", 14, 700));
    EXPECT_EQ(list.font(), box.TextFont());
    // BulletText keeps the plain value 0xFB as a character, while BulletDisplayText holds the
    // character the table face shows for it.
    EXPECT_EQ(box.BulletText(), QString(QChar(0xFB)));
    EXPECT_EQ(box.BulletDisplayText(), QString(platform::VyTableChar(0xFB)));
    EXPECT_EQ(box.BulletFont(), platform::MakeFont("VYTable", 14, 700));
    Fill({"1995"});
    // The view asks the delegate for this height, so it shows that ItemHeight really reaches the
    // rows.
    EXPECT_EQ(list.sizeHintForRow(0), 15);

    CDevListBox plain(true);
    Attach(plain, false);
    EXPECT_TRUE(plain.BulletText().isEmpty());

    CDevComboBox comboBox(true);
    comboBox.SetControl(kComboId, &dialog);
    comboBox.SetIniSource("Categories List", kIni);
    comboBox.Initialize();
    ASSERT_EQ(comboBox.ComboBox(), &combo);
    EXPECT_EQ(comboBox.BulletText(), QString(QChar(0xFC)));
    EXPECT_EQ(comboBox.BulletFont(), platform::MakeFont("WingDings", 14, 700));
    EXPECT_EQ(combo.font(), platform::MakeFont("Arial", 14, 700));
    combo.addItems({"ENGINE", "BRAKES"});
    EXPECT_EQ(comboBox.GetItemText(1), "BRAKES");
    // Index 2 is one past the last of the two items and gives an empty text.
    EXPECT_EQ(comboBox.GetItemText(2), "");
}

TEST_F(DevListTest, SettingsComeFromTheSection) {
    // BulletText has six characters here and only the first four are kept. A bold setting of 0
    // gives weight 500 in place of the default 700, and the negative font height is passed on with
    // its sign.
    WriteIni(
        "[Pick List]\r\nLine Height=22\r\nFontName=Times New Roman\r\nFontHeight=-18\r\nFontBold=0\r\n"
        "BulletText=**>>!!\r\nBulletFont=Arial\r\nBulletHeight=12\r\nBulletBold=0\r\n");
    CDevListBox box(true);
    Attach(box, true);
    EXPECT_EQ(box.ItemHeight(), 22);
    EXPECT_EQ(box.TextFont(), platform::MakeFont("Times New Roman", -18, 500));
    EXPECT_EQ(box.BulletText(), "**>>");
    EXPECT_EQ(box.BulletFont(), platform::MakeFont("Arial", 12, 500));
}

TEST_F(DevListTest, WithoutIniSourceTheTemplateKeepsItsFontAndHeight) {
    const QFont templateFont = list.font();
    // The comma expression adds an item first, because a list without rows has no row height to
    // measure.
    const int templateHeight = (list.addItem("1995"), list.sizeHintForRow(0));
    QAbstractItemDelegate* templateDelegate = list.itemDelegate();
    {
        // The inner scope ends the box's life before the last check, which is about what its
        // destructor leaves behind in the list.
        CDevListBox box(true);
        box.SetControl(kListId, &dialog);
        box.Initialize(true);
        EXPECT_EQ(box.ListWidget(), &list);
        EXPECT_NE(list.itemDelegate(), templateDelegate);  // it draws the items
        // A height of 0 means that none was set, and the rows then keep the height measured before
        // the box was attached.
        EXPECT_EQ(box.ItemHeight(), 0);
        EXPECT_EQ(list.font(), templateFont);
        EXPECT_EQ(list.sizeHintForRow(0), templateHeight);
    }
    EXPECT_EQ(list.itemDelegate(), templateDelegate);  // given back
}

TEST_F(DevListTest, ScalingScalesTheLineAndBulletButTheFontOnlyWhenAsked) {
    // A fixed screen size keeps the scale factors independent of the machine that runs the test.
    // The override is static, so it outlives the scaler and is reset at the end.
    CScreenScaler::SetScreenSizeOverride(QSize(1280, 1024));
    CScreenScaler scaler(true);
    g_pScreenScaler = &scaler;
    // Guards the test itself: at a scale of one the checks below would hold even if nothing were
    // scaled.
    ASSERT_NE(scaler.ScaleLineHeight(15), 15);

    // The constructor argument governs the text font alone. With false it stays at 14, while the
    // line height and the bullet font are scaled all the same.
    CDevListBox unscaledFont(false);
    Attach(unscaledFont, true);
    EXPECT_EQ(unscaledFont.ItemHeight(), scaler.ScaleLineHeight(15));
    EXPECT_EQ(unscaledFont.TextFont(), platform::MakeFont("Arial", 14, 700));
    EXPECT_EQ(unscaledFont.BulletFont(), platform::MakeFont("VYTable", scaler.ScaleFontHeight(14), 700));

    CDevListBox scaledFont(true);
    Attach(scaledFont, false);
    EXPECT_EQ(scaledFont.TextFont(), platform::MakeFont("Arial", scaler.ScaleFontHeight(14), 700));
    CScreenScaler::SetScreenSizeOverride(QSize());
}

TEST_F(DevListTest, OnListKeyMovesTheCaretAndSearchesByLetter) {
    CDevListBox box(true);
    Attach(box, false);
    Fill({"1990", "1991", "Buick", "buick2", "Cadillac", "Chevrolet", "Chrysler", "Dodge"});
    // A letter search ignores case, starts below the caret and wraps round: C from row 6 passes
    // Dodge and lands on Cadillac at 4, and B from row 2 finds buick2 at 3. In a single column
    // Left and Right act as Up and Down. A move that is stopped at either end, such as Down on row
    // 7, still drops the selection.
    const struct {
        int caret;
        int key;
        int expected;
        bool selectionKept;  // only a search that finds nothing keeps it
    } cases[] = {
        {0, Qt::Key_Down, 1, false}, {7, Qt::Key_Down, 7, false}, {0, Qt::Key_Up, 0, false},
        {3, Qt::Key_Up, 2, false},   {3, Qt::Key_Left, 2, false}, {3, Qt::Key_Right, 4, false},
        {0, Qt::Key_C, 4, false},    {4, Qt::Key_C, 5, false},    {6, Qt::Key_C, 4, false},
        {0, Qt::Key_B, 2, false},    {2, Qt::Key_B, 3, false},    {3, Qt::Key_B, 2, false},
        {5, Qt::Key_1, 0, false},    {0, Qt::Key_1, 1, false},    {2, Qt::Key_Z, 2, true},
        {2, Qt::Key_F1, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "caret " << c.caret << " key " << c.key);
        list.setCurrentRow(c.caret);  // selects it too
        EXPECT_EQ(box.OnListKey(c.key), 0);
        EXPECT_EQ(list.currentRow(), c.expected);
        EXPECT_EQ(list.selectedItems().size(), c.selectionKept ? 1 : 0);
    }
    EXPECT_TRUE(dialog.messages.isEmpty());
}

TEST_F(DevListTest, EnterSelectsTheCaretItemAndPostsOneSelectionChange) {
    CDevListBox box(true);
    Attach(box, false);
    Fill({"1990", "1991", "1992"});
    QSignalSpy selectionSignals(&list, &QListWidget::itemSelectionChanged);
    box.OnListKey(Qt::Key_Down);
    box.OnListKey(Qt::Key_Return);
    // The selection change is posted rather than sent, so the dialog has it only after events are
    // processed.
    QCoreApplication::processEvents();
    ASSERT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.row(list.selectedItems()[0]), 1);
    // The first parameter carries the control id in its low 16 bits and the notification code
    // above them.
    const RecordedMessage selChange{platform::WM_COMMAND, kListId | (kListSelChange << 16), 0};
    EXPECT_EQ(dialog.messages, QList<RecordedMessage>{selChange});
    EXPECT_EQ(selectionSignals.count(), 0);  // the posted message is the one notification

    // The same through the private message, posted to the widget.
    platform::PostMessage(&list, kListKeyMessage, Qt::Key_Down);
    // Space selects just as Return did. Down only moves the caret, from row 1 to row 2, so the
    // count below reaches two: the earlier message and the one for this key.
    platform::PostMessage(&list, kListKeyMessage, Qt::Key_Space);
    EXPECT_TRUE(testing_support::WaitUntil([this] { return dialog.messages.size() == 2; }));
    EXPECT_EQ(list.row(list.selectedItems().value(0)), 2);
}

TEST_F(DevListTest, TypedCharactersNeverReachTheList) {
    CDevListBox box(true);
    Attach(box, false);
    Fill({"1990", "Buick", "Cadillac"});
    list.setCurrentRow(0);
    // Qt's own keyboard search would take these letters and jump to Cadillac in row 2, so an
    // unchanged row shows that they were held back.
    QTest::keyClicks(&list, "ca");
    EXPECT_EQ(list.currentRow(), 0);
    QTest::keyClick(&list, Qt::Key_Down);  // keys without text still work as Qt's
    EXPECT_EQ(list.currentRow(), 1);
}

TEST_F(DevListTest, MultiColumnLeftAndRightMoveByAColumn) {
    CDevListBox box(true);
    Attach(box, false);
    list.setFlow(QListView::TopToBottom);
    list.setWrapping(true);
    // Ten rows of 15 pixels fit in a column, so the 18 items fill one column with rows 0 to 9 and
    // start a second with 10 to 17. A sideways step is therefore ten rows: Right from 5 gives 15,
    // while Right from 15 and Left from 3 have no column to go to. Down from 9 simply runs on to
    // 10, the top of the second column.
    list.resize(400, 10 * 15);
    QStringList items;
    for (int i = 0; i < 18; ++i)
        items << QString::number(i);
    Fill(items);
    dialog.show();
    // The wrapped layout depends on the size of the viewport, so the dialog is on screen before
    // any move by column is tried.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const struct {
        int caret;
        int key;
        int expected;
    } cases[] = {{15, Qt::Key_Right, 15},
                 {5, Qt::Key_Right, 15},
                 {15, Qt::Key_Left, 5},
                 {3, Qt::Key_Left, 3},
                 {9, Qt::Key_Down, 10}};
    for (const auto& c : cases) {
        list.setCurrentRow(c.caret);
        box.OnListKey(c.key);
        EXPECT_EQ(list.currentRow(), c.expected) << c.caret << " " << c.key;
    }
}

TEST_F(DevListTest, DrawsBulletsOfMarkedItemsAndTheColoursOfTheItems) {
    CDevListBox box(true);
    Attach(box, true);
    const QRgb red = qRgb(200, 0, 0);
    const QRgb blue = qRgb(0, 0, 200);
    box.SetTextColors(red, blue);
    // The leading tab is what gives the third item the second colour, blue; the items without one
    // are drawn in red.
    Fill({"MARKED", "PLAIN", "\tTABBED", "SELECTED"});
    // A nonzero value in the user role marks the item for a bullet.
    list.item(0)->setData(Qt::UserRole, 1);
    list.item(3)->setSelected(true);
    list.resize(200, 4 * 15);
    const QImage image = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette palette = list.palette();

    // Counts the pixels of one exact colour in a row's 15-pixel band, from left up to but not
    // including right. Blended pixels at the edges of letters do not match, which is why the
    // checks for ink ask for more than zero and not for a fixed number.
    auto count = [&image](int row, int left, int right, QRgb colour) {
        int found = 0;
        for (int y = row * 15; y < row * 15 + 15; ++y) {
            for (int x = left; x < right; ++x)
                found += image.pixel(x, y) == colour;
        }
        return found;
    };
    const QRgb text = palette.color(QPalette::Text).rgb();
    const QRgb window = palette.color(QPalette::Base).rgb();
    EXPECT_GT(count(0, 3, 16, text), 0);          // the bullet of a marked item
    EXPECT_EQ(count(1, 0, 16, window), 16 * 15);  // no bullet, no text left of the indent
    EXPECT_GT(count(0, 16, 200, red), 0);
    EXPECT_GT(count(2, 16, 200, blue), 0);
    EXPECT_EQ(count(2, 16, 200, red), 0);
    // A selected item shows the highlight colour, and its text gives up the red it would have
    // otherwise.
    EXPECT_GT(count(3, 16, 60, palette.color(QPalette::Highlight).rgb()), 0);
    EXPECT_EQ(count(3, 16, 200, red), 0);
}

TEST_F(DevListTest, AnEmptyListWithTheFocusFramesItsFirstLine) {
    dialog.resize(240, 100);
    list.setGeometry(0, 0, 200, 60);
    dialog.show();
    dialog.activateWindow();
    // A widget has the keyboard focus only while its window is active, so the test waits for that
    // before setting it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    list.setFocus();
    ASSERT_TRUE(list.hasFocus());
    const int stops[] = {40, 120};
    struct Case {
        const char* name;
        bool bullet;
        bool tabbed;
        int left;   // first column of the frame
        int right;  // columns left free at the right
    };
    for (const Case& c : {Case{"plain", false, false, 8, 8}, Case{"bulleted", true, false, 16, 16},
                          Case{"tabbed", false, true, 16, 8}}) {
        SCOPED_TRACE(c.name);
        CDevListBox box(true);
        // The stops are set before Attach so that they are in place when Initialize runs.
        if (c.tabbed) box.SetTabStops(2, stops);
        Attach(box, c.bullet);
        Fill({});
        const QImage image = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb text = list.palette().color(QPalette::Text).rgb();
        // Both bounds start outside the image, so the first matching pixel replaces them. If no
        // frame were drawn they would stay there and both checks would fail. In the plain case the
        // 200-pixel list must give 8 and 200 - 8 - 1 = 191.
        int first = image.width();
        int last = -1;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != text) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        EXPECT_EQ(first, c.left);
        EXPECT_EQ(last, image.width() - c.right - 1);
    }
}

TEST_F(DevListTest, TwoLineTextSplitsIntoTwoColumns) {
    // The run of blanks after the number turns into a tab, while the later double blank in "STALLS
    // COLD" is kept. A single blank, as in the second case, is no column break. The second line
    // loses its leading blanks and starts with a tab instead, which puts it in the second column.
    const struct {
        const char* text;
        const char* first;
        const char* second;
    } cases[] = {
        {"91-123   ENGINE STALLS  COLD\n     AFTER START", "91-123\tENGINE STALLS  COLD\t",
         "\tAFTER START\t"},
        {"91-123 ENGINE\nSECOND", "91-123 ENGINE\t", "\tSECOND\t"},
        {"\n", "\t", "\t\t"},
    };
    for (const auto& c : cases) {
        QString first;
        QString second;
        ASSERT_TRUE(CDevTwoLineListBox::SplitTwoLineText(c.text, &first, &second)) << c.text;
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
    // One string serves as both outputs, so a write to either would show when a text without a
    // line break is refused.
    QString untouched = "x";
    EXPECT_FALSE(CDevTwoLineListBox::SplitTwoLineText("ONE LINE  ONLY", &untouched, &untouched));
    EXPECT_EQ(untouched, "x");
}

TEST_F(DevListTest, TwoLineItemsTakeTheirLinesAndPadding) {
    WriteIni("[Articles List]\r\nVertical Padding=3\r\n");
    CDevTwoLineListBox box;
    box.SetControl(kListId, &dialog);
    box.SetIniSource("Articles List", kIni);
    box.InitializeTwoLine();
    EXPECT_EQ(box.VerticalPadding(), 3);
    EXPECT_EQ(box.TextFont(), platform::MakeFont("Arial", 14, 700));
    const int lineHeight = QFontMetrics(box.TextFont()).height();
    // The padding of 3 counts above and below the text, which gives the 6.
    EXPECT_EQ(box.MeasureLineHeight(2), 2 * lineHeight + 6);
    Fill({"91-123   TITLE\nSECOND LINE", "ONE LINE"});
    EXPECT_EQ(list.sizeHintForRow(0), 2 * lineHeight + 6);

    // The second line starts at the first column stop, below the first line.
    list.resize(400, 2 * (2 * lineHeight + 6));
    const QImage image = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb text = list.palette().color(QPalette::Text).rgb();
    const int secondLineTop = 3 + lineHeight;
    // The first column stop lies the width of 25 digits, in the item's font, to the right of the
    // 16-pixel indent.
    const int firstStop = 16 + QFontMetrics(box.TextFont()).horizontalAdvance("1234567890123456789012345");
    // One pixel of the exact text colour is enough. The band is one text line high, so the two
    // lines of an item can be probed apart.
    auto inked = [&](int top, int left, int right) {
        for (int y = top; y < top + lineHeight; ++y) {
            for (int x = left; x < right; ++x) {
                if (image.pixel(x, y) == text) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(inked(3, 16, firstStop));
    EXPECT_FALSE(inked(secondLineTop, 16, firstStop - 1));
    EXPECT_TRUE(inked(secondLineTop, firstStop, 400));
    const int secondItem = 2 * lineHeight + 6;
    EXPECT_TRUE(inked(secondItem + 3, 16, 400));
    EXPECT_FALSE(inked(secondItem + secondLineTop, 0, 400));  // one line only
}

}  // namespace
