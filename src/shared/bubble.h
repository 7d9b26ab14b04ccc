// The bubble-help window: one small yellow tip near the cursor, shared by all tool bars with bubble
// help (CToolBarEx owns it through their shared state). The window exists from Create() to Destroy().
// The first tip after a cancel waits for a delay; while tips keep coming (tracking) they show at once.
// Each shown tip puts its command's prompt into the owner frame's status bar (WM_SETMESSAGESTRING),
// each hide puts the idle prompt back. Nothing here fails: without a window, ShowText does nothing.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <memory>

class BubbleWindow;
class QPainter;
class QRect;

class CBubble : public QObject {
    Q_OBJECT

public:
    static constexpr QRgb kBackground = qRgb(255, 255, 112);
    static constexpr int kDelayMilliseconds = 1000;
    // The status-bar prompt of an idle program ("Ready").
    static constexpr unsigned kIdlePrompt = 57345;
    // The cursor's size in pixels, for placing the tip below it.
    static constexpr int kCursorSize = 32;

    // Reads the tip's offset from the cursor from ZOV.INI [ToolBar].
    CBubble();
    ~CBubble() override;

    bool Create();
    bool IsCreated() const { return window_ != nullptr; }
    // Shows a tip; a negative x centres the tip on |x|. The first tip since a cancel waits for the delay.
    void ShowText(QPoint position, const QString& text, unsigned promptId);
    // Hides the tip and stops the delay; the next tip still comes at once.
    void Hide();
    // Hides the tip; the next one waits for the delay again.
    void Cancel();
    void Destroy();

    // The frame whose status bar shows the prompts.
    void SetOwner(QObject* frame) { owner_ = frame; }
    QObject* owner() const { return owner_; }

    bool tipShown() const { return shown_; }
    bool delayRunning() const { return delay_.isActive(); }
    bool isVisible() const;
    QString text() const;
    QWidget* window() const;
    QPoint cursorOffset() const { return offset_; }
    // The tip: its text in black on the bubble colour, centred, inside a thin frame.
    static void OnPaint(QPainter& painter, const QRect& area, const QString& text);

protected:
    void timerEvent(QTimerEvent* event) override;
    // The delay has run out: show the tip near the cursor and its prompt in the status bar.
    void OnTimer();

private:
    // Shows the window at the cursor moved by an offset, kept inside the screen's width.
    void showNearCursor(QPoint offset);
    void sendPrompt(unsigned id);

    std::unique_ptr<BubbleWindow> window_;
    QBasicTimer delay_;
    bool shown_ = false;
    unsigned promptId_ = 0;
    QPoint offset_;
    QPointer<QObject> owner_;
};
