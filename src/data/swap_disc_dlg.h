// The Change Discs dialog (template 26582): shows a prompt and waits for OK or Cancel. Where the
// drive of the first data path can eject, it opens the door and looks once a second for a disc,
// ending by itself with OK when one is in; without "swap disc OK always" only the lower Cancel
// button is offered then. OkPressed() tells the prompts how it ended.
//
// Ownership: the dialog owns its widgets and its timer; the mediator belongs to the caller. The CD
// audio device of the drive is open only while the dialog is.
#pragma once

#include <QTimer>
#include <memory>

#include "shared/scaling_dialog.h"

class CDiscMediator;

namespace Ui {
class CSwapDiscDlg;
}

class CSwapDiscDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 26582;
    static constexpr int kMessageId = 26473;
    static constexpr int kLowerCancelId = 26472;
    static constexpr int kTimerMilliseconds = 1000;

    CSwapDiscDlg(CDiscMediator& mediator, bool swapDiscOkAlways, QWidget* owner);
    ~CSwapDiscDlg() override;

    void SetMessage(const QString& message) { message_ = message; }
    bool OkPressed() const { return okPressed_; }
    bool TimerRunning() const { return timerRunning_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnTimer();
    void StopTimer();
    void RestoreCursor();

    std::unique_ptr<Ui::CSwapDiscDlg> ui_;
    CDiscMediator& mediator_;
    QString message_;
    QTimer timer_;
    bool timerRunning_ = false;
    bool okPressed_ = false;
    bool swapDiscOkAlways_ = true;
    bool waitCursor_ = false;
};

// What the old static controls showed of a message whose single ampersands were doubled first:
// one '&' for a single '&' and for a pair.
QString ShownStaticText(const QString& message);
