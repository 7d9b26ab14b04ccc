/*
 * Drives the scantool views through their own controls and handlers and checks captions, buttons,
 * table text and chart geometry. The views share one link, which holds the loaded frames, the
 * current frame and the sensor slots, so a change made through one view can be seen in the next.
 * Data comes from a generated snapshot file, or from the fixture's tool in real time. Timer ticks
 * are called directly, so the tests need not wait for a timer.
 */
#include "platform/dos_path.h"
#include "scantool/scantool_all_view.h"
#include "scantool/scantool_chart_view.h"
#include "scantool/scantool_line_view.h"
#include "scantool/scantool_selected_view.h"
#include "scantool_fixture.h"
#include "shared/controls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace scantool;

namespace {

class ScantoolViewsTest : public ScantoolFixture {
protected:
    // A snapshot of n sensors with frames first..last, saved and chosen in the file dialog.
    void snapshotFile(int sensors, int first, int last) {
        ScanToolSnapshot s;
        s.firstFrame = int16_t(first);
        s.lastFrame = int16_t(last);
        for (int i = 0; i < sensors; ++i)
            s.sensorNames.append("SENSOR " + QByteArray::number(i));
        // A value is frame * 10 + sensor, so it shows where it came from: sensor 6 in frame -20
        // reads -194.
        for (int frame = first; frame <= last; ++frame) {
            SensorFrame values(static_cast<size_t>(sensors));
            for (int i = 0; i < sensors; ++i)
                ParseSensorValue(QByteArray::number(frame * 10 + i), values[size_t(i)]);
            s.frames.push_back(values);
        }
        chosenFile = QStringLiteral("C:\\RUN.SNP");
        ASSERT_EQ(WriteSnapshotFile(platform::RealPath(*chosenFile), s), 0);
    }
    // The id must belong to a QLabel, since the cast gives null for another kind of control.
    static QString text(QWidget* view, int id) {
        return qobject_cast<QLabel*>(FindControl(view, id))->text();
    }
    static bool enabled(QWidget* view, int id) { return FindControl(view, id)->isEnabled(); }
    // Qt ignores click() on a disabled button, so a step shows its effect only while the button is
    // enabled.
    static void click(QWidget* view, int id) { qobject_cast<QPushButton*>(FindControl(view, id))->click(); }
};

}  // namespace

TEST_F(ScantoolViewsTest, TableViewShowsLoadedFramesAndStepsWithinThem) {
    QWidget frame;
    CScantoolAllView view(&link, QRect(0, 0, 640, 400), &frame, 1);
    EXPECT_EQ(text(&view, CScantoolView::kSnapshotCaption), CScantoolInterface::kNoSnapshot);
    EXPECT_EQ(text(&view, CScantoolView::kFrameCaption), " ");
    // These controls work before there are any frames; the next group has to wait for a snapshot.
    for (int id : {273, 274, 275, 277})
        EXPECT_TRUE(enabled(&view, id)) << id;
    for (int id : {276, 291, 292, 107, 108, 109, 110, 111})
        EXPECT_FALSE(enabled(&view, id)) << id;

    snapshotFile(7, -20, 10);
    // The button takes the whole path: the file chosen above is loaded into the link, and the view
    // then refreshes its captions, buttons and lines.
    click(&view, CScantoolView::kLoadSnapshotButton);
    EXPECT_EQ(text(&view, CScantoolView::kSnapshotCaption), "C:\\RUN.SNP");
    // Frames -20 to 10 make 10 + 20 + 1 = 31. The caption gives the frame's own number, not its
    // position, next to that count.
    EXPECT_EQ(text(&view, CScantoolView::kFrameCaption), "Frame -20 of 31");
    for (int id : {276, 291, 292, 107, 111})
        EXPECT_TRUE(enabled(&view, id)) << id;
    // Seven sensors make four lines, the last with one sensor ending in a TAB.
    const QStringList lines = view.ValueLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "SENSOR 0:\t-200 \tSENSOR 1:\t-199 ");
    EXPECT_EQ(lines[3], "SENSOR 6:\t-194 \t");

    // The view already stands on the first frame, so this step must leave it there.
    click(&view, CScantoolView::kPreviousFrameButton);
    EXPECT_EQ(link.CurrentFrame(), -20);
    // Thirty steps lead from -20 to 10; the other ten must not run past the last frame.
    for (int i = 0; i < 40; ++i)
        click(&view, CScantoolView::kNextFrameButton);
    EXPECT_EQ(link.CurrentFrame(), 10);
    EXPECT_EQ(text(&view, CScantoolView::kFrameCaption), "Frame 10 of 31");
}

TEST_F(ScantoolViewsTest, TableColumnsMakeRoomForTheWidestValue) {
    // The longest name has a narrow value; others have the widest ones.
    ScanToolSnapshot s;
    s.lastFrame = 0;
    s.sensorNames = {"LONGER", "B", "C", "D"};
    SensorFrame values(4);
    for (int i = 0; i < 4; ++i)
        ParseSensorValue(i == 0 ? "1" : "WWWWWW", values[size_t(i)]);
    s.frames.push_back(values);
    chosenFile = QStringLiteral("C:\\WIDE.SNP");
    ASSERT_EQ(WriteSnapshotFile(platform::RealPath(*chosenFile), s), 0);
    link.LoadSnapshot();

    QWidget frame;
    CScantoolAllView view(&link, QRect(0, 0, 640, 400), &frame, 0);
    const QWidget* list = FindControl(&view, CScantoolAllView::kValueList);
    // Measured in the list's own font and on the formatted text, because the formatted value is
    // what has to fit. values[1] is one of the wide ones; values[0] is just "1".
    const int widest =
        QFontMetrics(list->font()).horizontalAdvance(CScantoolInterface::FormatValue(values[1]));
    // The stops are, in order, the first value, the second name and the second value of a line.
    const int* stops = view.TabStops();
    // A value of the first pair ends before the second name; one of the second pair inside the list.
    EXPECT_LT(stops[0] + widest, stops[1]);
    EXPECT_LE(stops[2] + widest, list->width());
}

TEST_F(ScantoolViewsTest, SlotChoicesCarryOverBetweenViews) {
    snapshotFile(12, -2, 2);
    link.LoadSnapshot();
    QWidget frame;
    {
        CScantoolSelectedView selected(&link, QRect(0, 0, 640, 400), &frame);
        QComboBox* combo = selected.Combo(1);
        // Twelve sensors and NONE make 13 entries, so the index of NONE equals the number of
        // sensors.
        ASSERT_EQ(combo->count(), 13);
        EXPECT_EQ(combo->itemText(12), "NONE");
        // The index is set first because the handler takes the new choice from the combo box.
        combo->setCurrentIndex(12);
        selected.OnSelchangeSensor(1);
        EXPECT_EQ(link.Slot(1), 12);
        EXPECT_TRUE(selected.ValueText(1).isEmpty());
        // Slot 0 still shows sensor 0 of the first frame: -2 * 10 + 0 = -20.
        EXPECT_EQ(selected.ValueText(0), "-20 ");
    }
    // The first view is gone by now, so the choice can only come from the link.
    CScantoolLineView line(&link, QRect(0, 0, 640, 400), &frame);
    EXPECT_EQ(line.Combo(1)->currentIndex(), 12);
    EXPECT_EQ(link.Trace(1)->minimum, link.Trace(1)->maximum);  // a flat, empty trace
}

TEST_F(ScantoolViewsTest, ViewOpenedDuringRealTimePollsEvery750Ms) {
    // Real time starts before the view exists, so the view has to notice it while opening and
    // start polling by itself.
    startRealTime();
    QWidget frame;
    CScantoolLineView line(&link, QRect(0, 0, 640, 400), &frame);
    EXPECT_EQ(line.TimerInterval(), CScantoolView::kOpenTickMs);
    EXPECT_EQ(text(&line, CScantoolView::kSnapshotCaption), "REAL TIME");
    EXPECT_EQ(line.Combo(0)->count(), 8);  // the chosen sensors, without NONE
    line.OnTimerTick();
    EXPECT_EQ(text(&line, CScantoolView::kFrameCaption), "Frame 48 of 49");

    tool.setSilent(true);
    // Two ticks on a silent tool must give one report, not one for each tick.
    line.OnTimerTick();
    line.OnTimerTick();
    EXPECT_FALSE(link.IsRealTime());
    ASSERT_EQ(reports().size(), 1) << "one report for a lost link";
    EXPECT_TRUE(reports()[0].contains("No response"));
    EXPECT_EQ(text(&line, CScantoolView::kSnapshotCaption), "REAL TIME");
}

TEST_F(ScantoolViewsTest, ViewMnemonicsComeBeforeTheMenuBar) {
    snapshotFile(3, 0, 2);
    link.LoadSnapshot();
    QWidget frame;
    QMenuBar menus(&frame);
    menus.addMenu(QStringLiteral("&Setup"));  // Alt+S there, and on Save Snapshot
    CScantoolAllView view(&link, QRect(0, 30, 640, 400), &frame, 0);
    frame.resize(660, 440);
    frame.show();
    view.show();
    frame.activateWindow();
    // Qt gives a focus widget only in the active window, and the key press below is sent to that
    // widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // Focus starts on another button, so finding it on Save Snapshot at the end shows that the
    // mnemonic moved it.
    FindControl(&view, CScantoolView::kRealTimeButton)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(fileModes.count(CScantoolInterface::kSaveFile), 1) << "Save Snapshot ran at the first press";
    EXPECT_EQ(QApplication::focusWidget(), FindControl(&view, CScantoolView::kSaveSnapshotButton));
}

TEST_F(ScantoolViewsTest, RealTimeGoesOnWhileTheFrameIsMinimised) {
    startRealTime();
    QWidget frame;
    frame.show();
    CScantoolSelectedView selected(&link, QRect(0, 0, 640, 400), &frame);
    selected.show();
    ASSERT_TRUE(selected.TimerRunning());
    // Minimising can reach the view as a hide event from the window system. That must not stop the
    // timer for good, while the explicit hide() below must.
    frame.setWindowState(Qt::WindowMinimized);
    frame.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(selected.TimerRunning());
    // Hidden by the frame that replaces it, the view reads no more frames.
    selected.hide();
    EXPECT_FALSE(selected.TimerRunning());
}

TEST(ChartScaleTest, ValuesScaleIntoThePlotAndFramesSpreadOverIt) {
    EXPECT_EQ(CScantoolChartView::PlotY(5, 5, 5, 10, 110), 110);  // flat: no division
    EXPECT_EQ(CScantoolChartView::PlotY(7.5f, 5, 10, 10, 110), 60);
    EXPECT_EQ(CScantoolChartView::PlotY(2, 5, 10, 10, 110), 110);
    // 21 frames in 210 pixels: ten apart.
    EXPECT_EQ(CScantoolChartView::FrameX(20, 21, 100, 210), 300);
    // 600 frames in 300 pixels keep their order across the whole plot.
    EXPECT_EQ(CScantoolChartView::FrameX(0, 600, 100, 300), 100);
    // Each frame gets half a pixel: 100 + 300 * 300 / 600 = 250. A whole-number step of 300 / 600
    // would be 0 and put all frames at the left edge.
    EXPECT_EQ(CScantoolChartView::FrameX(300, 600, 100, 300), 250);
    // 599 * 300 / 600 is 299.5, cut to 299, so the last frame stays inside the 300 pixels.
    EXPECT_EQ(CScantoolChartView::FrameX(599, 600, 100, 300), 399);
}
