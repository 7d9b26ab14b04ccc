// Tool bars with bubble help. While the cursor rests on a button, a tip (the part of the command's
// string after its last newline) shows in the shared bubble and the prompt (the part before it) in
// the frame's status bar. All such bars share one state: the bubble, whether the cursor is being
// tracked, the hot item and an application event filter that ends tracking at any key press. The
// first bar made creates that state, the last one destroyed removes it, window and filter included.
// Buttons carry their command identifier (property "commandId"); a click posts WM_COMMAND with it to
// the bar's window. Child controls added to a bar get their tip by their control identifier.
#pragma once

#include <QIcon>
#include <QToolBar>
#include <memory>

class CBubble;
class QMainWindow;
class BubbleHelp;

inline constexpr const char* kCommandIdProperty = "commandId";

// The parts of a command string "prompt\ntip"; without a newline the whole string is both.
QString CommandTip(const QString& commandString);
QString CommandPrompt(const QString& commandString);

class CToolBarEx : public QToolBar {
    Q_OBJECT

public:
    explicit CToolBarEx(QWidget* parent = nullptr);
    ~CToolBarEx() override;

    // Puts the bar into the frame and makes sure the bubble window exists; true when both hold.
    bool Create(QMainWindow* frame, Qt::ToolBarArea area = Qt::TopToolBarArea);

    // Appends a button for a command, or a separator for command 0; returns its action.
    QAction* AddButton(unsigned commandId, const QIcon& icon = QIcon());
    static unsigned CommandId(const QAction* action);

    // Whether leaving a bar cancels the bubble (the next tip waits again) or only hides it.
    static void SetBubbleCancelOnLeave(bool cancel);
    static bool BubbleCancelOnLeave();
    // The shared bubble; null while no bar exists.
    static CBubble* Bubble();
    static bool IsTracking();
    // Stops following the cursor and cancels or hides the bubble.
    void EndTracking();

protected:
    // The string of a command or control (tip and prompt): the program's string table.
    virtual QString CommandString(unsigned id) const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class BubbleHelp;
    void OnMouseMove(QPoint globalPos);
    void OnPointerEvent(QEvent* event);
    void ShowTipFor(const QAction* button, const QWidget* control);
    void watch(QObject* child);

    std::shared_ptr<BubbleHelp> help_;
};
