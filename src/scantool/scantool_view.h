// CScantoolView: what the five scan-tool screens share. Each is a child dialog that the main frame
// installs as its screen; all show the data that the connection object holds, with the same left
// panel (five snapshot buttons and the display-mode radios), the same captions and frame-step
// buttons, and one implementation of their commands: real time, getting, loading, saving and
// deleting snapshots, switching the display mode and stepping through frames. A derived view only
// fills its right-hand area through the hooks below and prints itself.
//
// The data, the current frame, the slots and real time belong to the connection object and outlive
// every view; the view owns its widgets and its timer. The view's timer reads one frame per tick in
// real time (every 1500 ms, or 750 ms in a view opened while real time runs). A link lost in real
// time is reported once (155); the view keeps its last values until the next command.
#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QList>
#include <QPoint>

#include "shared/scaling_dialog.h"

class CScantoolInterface;
class QAbstractButton;
class QKeyEvent;
class QPainter;
class QPaintDevice;

// Where a view prints on the page: the painter, its resolution and the current position, which the
// overlap chart moves on.
struct ScantoolPrintPlace {
    QPainter* painter = nullptr;
    int dpiX = 300;
    int dpiY = 300;
    QPoint at;
};

class CScantoolView : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kRealTimeButton = 273;
    static constexpr int kGetSnapshotButton = 274;
    static constexpr int kLoadSnapshotButton = 275;
    static constexpr int kSaveSnapshotButton = 276;
    static constexpr int kDeleteSnapshotButton = 277;
    static constexpr int kFirstModeRadio = 107;
    static constexpr int kModeCount = 5;
    static constexpr int kSnapshotCaption = 290;
    static constexpr int kPreviousFrameButton = 291;
    static constexpr int kNextFrameButton = 292;
    static constexpr int kFrameCaption = 293;
    static constexpr unsigned kFirstModeCommand = 8014;
    static constexpr int kOpenTickMs = 750;
    static constexpr int kRealTimeTickMs = 1500;
    static constexpr uint32_t kHelpContext = 0x200C2;

    ~CScantoolView() override;

    CScantoolInterface* Interface() const { return link_; }
    int FrameCount() const { return frameCount_; }
    void SetFrameCount(int count) { frameCount_ = count; }
    bool TimerRunning() const { return timer_.isActive(); }
    int TimerInterval() const { return timerMs_; }

    virtual bool StartRealTime();
    virtual void StopRealTime();
    virtual void Refresh() = 0;
    // Prints the view's content at place.at (the overlap chart moves place.at on).
    virtual void PrintScreen(ScantoolPrintPlace& place) = 0;

    // The dialog whose captions and buttons the shared operations update; none: they do nothing.
    void SetControlOwner(QWidget* owner) { controlOwner_ = owner; }
    void UpdateModeCaption();
    void SetFrameCaption(int current, int count);
    void UpdateButtons();
    void DisableButtons();
    // 1 when the tool is ready to be talked to.
    int EnsureConnected();

    // The commands of the left panel and the frame-step buttons.
    void OnRealTime();
    void OnGetSnapshot();
    void OnLoadSnapshot();
    void OnSaveSnapshot();
    void OnDeleteSnapshot();
    void OnModeRadio(int mode);
    void OnTableAll();
    void OnTableSelected();
    void OnBarChart();
    void OnLineChart();
    void OnOverlapChart();
    void OnPreviousFrame();
    void OnNextFrame();
    void OnTimerTick();

protected:
    CScantoolView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent, int templateId, int mode);
    // Derived constructors call it after setupUi: the view owns its controls, the common ones are
    // wired and the dialog starts.
    void StartDialog();
    void ConnectCommonControls();

    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void ScaleToScreen(const QRect& fitRect) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A view that the frame replaced reads no more frames while it waits to be deleted.
    void hideEvent(QHideEvent* event) override;

    // What the derived views do at the shared steps.
    virtual void InitRightArea() {}
    virtual void OpenInRealTime() = 0;
    virtual void OpenWithoutRealTime() = 0;
    virtual void ShowNewData() = 0;
    virtual void OnChosenSensors(const QList<QByteArray>& names) { (void)names; }
    virtual void OnRealTimeTick() { Refresh(); }
    virtual void OnFirstTick() {}
    virtual void OnFocusRefresh() { Refresh(); }
    virtual void OnFrameStep() { Refresh(); }
    virtual void OnRescaled() { Refresh(); }
    // The view's own source, named by its reports.
    virtual const char* SourceName() const = 0;

    const QFont& ViewFont() const { return font_; }

private:
    void StartTimer(int milliseconds);
    // Focus moving into the view from outside it.
    void OnSetFocus(QWidget* old, QWidget* now);
    QWidget* Control(int id) const;
    // The enabled button of the view whose mnemonic the key is, if any.
    QAbstractButton* MnemonicButton(const QKeyEvent& key) const;

    CScantoolInterface* link_;
    QWidget* controlOwner_ = nullptr;
    int mode_;
    int frameCount_ = 0;
    bool firstTick_ = true;
    QFont font_;
    QBasicTimer timer_;
    int timerMs_ = 0;
};
