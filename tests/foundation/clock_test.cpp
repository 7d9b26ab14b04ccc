#include <gtest/gtest.h>
#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <thread>

#include "platform/clock.h"
#include "platform/messages.h"
#include "test_support.h"

using platform::Clock;

namespace {

// Records what reaches it, in order.
class Recorder : public QWidget {
public:
    QStringList log;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            log << "key:" + static_cast<QKeyEvent*>(event)->text();
        } else if (event->type() == platform::MessageEvent::Type()) {
            log << QString("message:%1").arg(static_cast<platform::MessageEvent*>(event)->message());
        }
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        log << "paint";
    }
    void timerEvent(QTimerEvent* event) override { log << QString("timer:%1").arg(event->timerId()); }
};

int64_t CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return int64_t(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

}  // namespace

TEST(Clock, WaitPaintsButHoldsTimersInputAndMessagesUntilItEnds) {
    Recorder widget;
    widget.resize(50, 50);
    widget.show();
    ASSERT_TRUE(testing_support::WaitUntil([&] { return widget.log.contains("paint"); }));
    widget.log.clear();

    bool singleShotFired = false;
    QTimer singleShot;
    singleShot.setSingleShot(true);
    QObject::connect(&singleShot, &QTimer::timeout, [&] { singleShotFired = true; });
    // The timers and the key are spread over the wait so that a loaded machine keeps their order.
    singleShot.start(20);
    const int first = widget.startTimer(10);
    const int second = widget.startTimer(150);
    platform::PostMessage(&widget, platform::WM_USER + 1);
    // Made here: an input event's first construction sets up the keyboard device, a GUI object.
    auto* key = new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(70));
        QCoreApplication::postEvent(&widget, key);
    });
    widget.update();

    QElapsedTimer elapsed;
    elapsed.start();
    Clock::WaitKeepingPainted(200);
    EXPECT_GE(elapsed.elapsed(), 200);
    poster.join();
    EXPECT_FALSE(singleShotFired);
    EXPECT_EQ(widget.log, QStringList{"paint"});

    // Afterwards each held event arrives once, in the order it came (the message was posted
    // before the wait began); timers that fired repeatedly meanwhile come once.
    widget.killTimer(first);
    widget.killTimer(second);
    widget.log.clear();
    ASSERT_TRUE(testing_support::WaitUntil([&] { return singleShotFired && widget.log.size() >= 4; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.log,
              (QStringList{QString("message:%1").arg(platform::WM_USER + 1), QString("timer:%1").arg(first),
                           "key:a", QString("timer:%1").arg(second)}));
}

TEST(Clock, WaitSleepsInsteadOfSpinning) {
    // A due zero-interval timer (a pending idle update) must not keep the waiting loop awake.
    int zeroTimerRuns = 0;
    QTimer zero;
    QObject::connect(&zero, &QTimer::timeout, [&] { ++zeroTimerRuns; });
    zero.start(0);
    const int64_t cpuBefore = CpuMilliseconds();
    QElapsedTimer elapsed;
    elapsed.start();
    Clock::WaitKeepingPainted(300);
    EXPECT_GE(elapsed.elapsed(), 300);
    EXPECT_LT(CpuMilliseconds() - cpuBefore, 100);
    EXPECT_EQ(zeroTimerRuns, 0);
    // Held timers go on as before once the wait is over.
    EXPECT_TRUE(testing_support::WaitUntil([&] { return zeroTimerRuns >= 3; }));
    zero.stop();

    const int64_t ticks = Clock::TickCount();
    Clock::Sleep(30);
    EXPECT_GE(Clock::TickCount() - ticks, 30);
    Clock::KeepPainted();  // returns at once with nothing to do
}

TEST(Clock, DrivenModeMovesOnlyWhenAdvancedOrWaited) {
    Clock::SetDriven(true);
    const QDateTime start(QDate(1997, 3, 14), QTime(9, 30));
    Clock::SetNow(start);
    const int64_t ticks = Clock::TickCount();
    QElapsedTimer real;
    real.start();
    Clock::WaitKeepingPainted(60000);
    Clock::Sleep(5000);
    EXPECT_LT(real.elapsed(), 1000);
    EXPECT_EQ(Clock::TickCount(), ticks + 65000);
    Clock::Advance(1000);
    EXPECT_EQ(Clock::Now(), start.addSecs(66));
    EXPECT_EQ(Clock::UnixTime(), start.addSecs(66).toSecsSinceEpoch());
    Clock::SetDriven(false);
    EXPECT_FALSE(Clock::IsDriven());
    EXPECT_LE(std::abs(Clock::Now().secsTo(QDateTime::currentDateTime())), 1);
}
