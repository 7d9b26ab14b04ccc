/*
 * Sets up the prompt and brings it to its end. With a drive that can eject, OnInitDialog starts
 * the timer, and from then on an OK goes through OnTimer, because OnOK returns early while
 * timerRunning_ is set. OnCancel does not wait for a tick. Both endings close the CD audio device
 * and take back the wait cursor before they hand over to CScalingDialog.
 */
#include "data/swap_disc_dlg.h"

#include <QApplication>

#include "data/disc_drive.h"
#include "data/disc_mediator.h"
#include "ui_swap_disc_dlg.h"

// Jumps over the second half of a pair, so "A&&B" gives "A&B" and "&&&" gives "&&".
QString ShownStaticText(const QString& message) {
    QString shown;
    shown.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        shown += message[i];
        if (message[i] == u'&' && i + 1 < message.size() && message[i + 1] == u'&') ++i;
    }
    return shown;
}

CSwapDiscDlg::CSwapDiscDlg(CDiscMediator& mediator, bool swapDiscOkAlways, QWidget* owner)
    : CScalingDialog(mediator.scaler, kTemplateId, owner),
      ui_(std::make_unique<Ui::CSwapDiscDlg>()),
      mediator_(mediator),
      swapDiscOkAlways_(swapDiscOkAlways) {
    ui_->setupUi(this);
    timer_.setInterval(kTimerMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &CSwapDiscDlg::OnTimer);
    connect(ui_->okButton, &QPushButton::clicked, this, &CSwapDiscDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CSwapDiscDlg::reject);
    connect(ui_->lowerCancelButton, &QPushButton::clicked, this, &CSwapDiscDlg::reject);
}

CSwapDiscDlg::~CSwapDiscDlg() {
    StopTimer();
    RestoreCursor();
}

bool CSwapDiscDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    timerRunning_ = false;
    okPressed_ = false;
    ui_->messageText->setText(ShownStaticText(message_));
    CDiscDrive* drive = mediator_.drive.get();
    // The order matters: the device is opened only for a drive that allows ejecting, and CanEject
    // is asked only once it is open.
    if (drive && drive->allowEject && drive->OpenCDAudio() == platform::kCdOk && drive->CanEject()) {
        timer_.start();
        timerRunning_ = true;
        uint32_t unused = 0;
        // If this call fails, the timer stops, so OK closes the dialog without a tick and both
        // upper buttons stay.
        if (drive->QueryMedia(drive->FirstDataPathLetter(), 1, &unused) != platform::kCdOk) {
            StopTimer();
        } else if (!swapDiscOkAlways_) {
            ui_->okButton->hide();
            ui_->cancelButton->hide();
            ui_->lowerCancelButton->show();
        }
    }
    CenterOverParent();
    return result;
}

void CSwapDiscDlg::StopTimer() {
    timer_.stop();
    timerRunning_ = false;
}

void CSwapDiscDlg::RestoreCursor() {
    if (!waitCursor_) return;
    waitCursor_ = false;
    QApplication::restoreOverrideCursor();
}

void CSwapDiscDlg::OnTimer() {
    CDiscDrive* drive = mediator_.drive.get();
    uint32_t present = 0;
    if (drive) drive->QueryMedia(drive->FirstDataPathLetter(), 0, &present);
    if (!present && !okPressed_) return;
    // This must come before OnOK, which would otherwise see timerRunning_ and return without
    // closing.
    StopTimer();
    OnOK();
}

void CSwapDiscDlg::OnOK() {
    okPressed_ = true;
    // OnOK can run twice, first while the timer runs and again from the tick. Qt stacks override
    // cursors, so the flag allows one push for the one restore.
    if (!waitCursor_) {
        waitCursor_ = true;
        // The dialog is modal, so the wait cursor alone keeps the user waiting for the tick.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // The next tick ends the dialog.
    if (timerRunning_) return;
    if (mediator_.drive) mediator_.drive->CloseCDAudio();
    RestoreCursor();
    CScalingDialog::OnOK();
}

void CSwapDiscDlg::OnCancel() {
    okPressed_ = false;
    StopTimer();
    if (mediator_.drive) mediator_.drive->CloseCDAudio();
    RestoreCursor();
    CScalingDialog::OnCancel();
}
