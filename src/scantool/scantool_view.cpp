/*
 * Runs the life of a scan-tool screen: wiring its controls, opening it with or without real time,
 * polling by timer, and keeping captions and buttons true to the connection object. A derived
 * constructor calls StartDialog() once its widgets exist; OnInitDialog() then hands the right-hand
 * area to the derived view through the virtual hooks and starts the timer. Captions and buttons
 * are reached through Control(), so they change only while a control owner is set. StartRealTime()
 * and StopRealTime() change the connection object's state first and then update the buttons, which
 * are derived from that state.
 */
#include "scantool/scantool_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimerEvent>

#include "platform/fonts.h"
#include "scantool/scantool_interface.h"
#include "scantool/scantool_wait_dlg.h"
#include "shared/controls.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"

namespace {

constexpr int kErrorNoResponse = 39;
constexpr int kFontHeight = 12;
constexpr int kNormalWeight = 400;

}  // namespace

CScantoolView::CScantoolView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent, int templateId,
                             int mode)
    : CScalingDialog(g_pScreenScaler, templateId, parent, fitRect, false, false), link_(link), mode_(mode) {
    // A dialog is by default a window of its own; this flag embeds it in its parent as an ordinary
    // child.
    setWindowFlags(Qt::Widget);
    if (link_) link_->SetDisplayMode(mode);
    // The signal reports every focus change in the application, so OnSetFocus() has to pick out
    // those that enter this view.
    connect(qApp, &QApplication::focusChanged, this, &CScantoolView::OnSetFocus);
}

// The children lose the focus as they go, after this view has stopped being one: the slot must not
// be reached then.
CScantoolView::~CScantoolView() {
    disconnect(qApp, &QApplication::focusChanged, this, &CScantoolView::OnSetFocus);
}

// Cannot be part of the base constructor: the controls do not exist yet there, and virtual calls
// would not reach the derived hooks. The owner is set first because opening the dialog already
// updates captions through Control().
void CScantoolView::StartDialog() {
    SetControlOwner(this);
    ConnectCommonControls();
    InitDialog();
}

void CScantoolView::ConnectCommonControls() {
    const std::pair<int, void (CScantoolView::*)()> buttons[] = {
        {kRealTimeButton, &CScantoolView::OnRealTime},
        {kGetSnapshotButton, &CScantoolView::OnGetSnapshot},
        {kLoadSnapshotButton, &CScantoolView::OnLoadSnapshot},
        {kSaveSnapshotButton, &CScantoolView::OnSaveSnapshot},
        {kDeleteSnapshotButton, &CScantoolView::OnDeleteSnapshot},
        {kPreviousFrameButton, &CScantoolView::OnPreviousFrame},
        {kNextFrameButton, &CScantoolView::OnNextFrame}};
    // Controls that the template does not have are skipped, so one table serves all the views.
    for (const auto& [id, handler] : buttons) {
        if (auto* button = qobject_cast<QAbstractButton*>(FindControl(this, id)))
            connect(button, &QAbstractButton::clicked, this, handler);
    }
    // The order must follow the radio ids from kFirstModeRadio on: index 3, id 110, is the line
    // chart.
    void (CScantoolView::*const radios[])() = {&CScantoolView::OnTableAll, &CScantoolView::OnTableSelected,
                                               &CScantoolView::OnBarChart, &CScantoolView::OnLineChart,
                                               &CScantoolView::OnOverlapChart};
    for (int mode = 0; mode < kModeCount; ++mode) {
        if (auto* radio = qobject_cast<QAbstractButton*>(FindControl(this, kFirstModeRadio + mode)))
            connect(radio, &QAbstractButton::clicked, this, radios[mode]);
    }
    // Keys pressed in the view or any of its controls pass the view first (MnemonicButton).
    installEventFilter(this);
    // Only children that exist at this point get the filter; a control created later would not
    // pass its keys through the view.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

QAbstractButton* CScantoolView::MnemonicButton(const QKeyEvent& key) const {
    // Alt must be the only modifier, so Alt+Shift with a letter is no match.
    if (key.modifiers() != Qt::AltModifier) return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        // Not the buttons of a dialog opened over the view.
        if (button->window() != window() || !button->isVisible() || !button->isEnabled()) continue;
        if (QKeySequence::mnemonic(button->text()) == pressed) return button;
    }
    return nullptr;
}

bool CScantoolView::eventFilter(QObject* watched, QEvent* event) {
    // The view's own mnemonics come before the frame's menu bar, which shares some of their letters
    // (Alt+S is also Setup): otherwise the shortcut is ambiguous and Qt only moves the focus.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        // A key arrives in two steps. Accepting the ShortcutOverride makes Qt deliver it as an
        // ordinary KeyPress instead of a shortcut, and only that KeyPress clicks the button, so
        // one stroke gives one click.
        if (QAbstractButton* button = MnemonicButton(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                button->setFocus(Qt::ShortcutFocusReason);
                button->click();
            }
            return true;
        }
    }
    return CScalingDialog::eventFilter(watched, event);
}

bool CScantoolView::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    if (!PlacedRect().isValid()) move(0, 0);
    InitRightArea();
    // mode_ counts from 1 while the radio ids start at kFirstModeRadio, so mode 1 is id 107.
    // setChecked() emits no clicked signal and therefore does not start a mode switch.
    if (auto* radio = qobject_cast<QAbstractButton*>(FindControl(this, kFirstModeRadio + mode_ - 1)))
        radio->setChecked(true);
    font_ = platform::MakeFont(QStringLiteral("Arial"), kFontHeight, kNormalWeight);
    // Frame 0 is counted besides both sides: first -3 and last 12 give 16. In real time
    // StartRealTime() replaces this count.
    if (link_) frameCount_ = std::abs(link_->GetLastFrame()) + std::abs(link_->GetFirstFrame()) + 1;
    if (link_ && link_->IsRealTime()) {
        OpenInRealTime();
        StartRealTime();
    } else {
        UpdateModeCaption();
        OpenWithoutRealTime();
    }
    // Last in every case: a view opened during real time polls every 750 ms.
    StartTimer(kOpenTickMs);
    return true;
}

void CScantoolView::StartTimer(int milliseconds) {
    timerMs_ = milliseconds;
    // Starting a running QBasicTimer replaces its interval, so a view never has two timers going.
    timer_.start(milliseconds, this);
}

void CScantoolView::ScaleToScreen(const QRect& fitRect) {
    CScalingDialog::ScaleToScreen(fitRect);
    if (link_) OnRescaled();
}

void CScantoolView::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape do nothing in a screen.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CScalingDialog::keyPressEvent(event);
}

void CScantoolView::hideEvent(QHideEvent* event) {
    // A minimised frame hides its children as well (spontaneously); real time goes on then.
    if (!event->spontaneous()) timer_.stop();
    CScalingDialog::hideEvent(event);
}

QWidget* CScantoolView::Control(int id) const {
    return controlOwner_ ? FindControl(controlOwner_, id) : nullptr;
}

void CScantoolView::OnSetFocus(QWidget* old, QWidget* now) {
    // Leaves when focus goes to no widget, lands outside the view or merely moves between its
    // controls. Focus returning from another application has a null old widget and counts as
    // entering.
    if (!now || (now != this && !isAncestorOf(now)) || (old && (old == this || isAncestorOf(old)))) return;
    // Before the first timer tick the content is not refreshed again; the help context is set
    // regardless.
    if (!firstTick_ && link_) OnFocusRefresh();
    if (Shell()) Shell()->SetHelpContext(kHelpContext);
}

void CScantoolView::UpdateModeCaption() {
    if (auto* caption = qobject_cast<QLabel*>(Control(kSnapshotCaption)))
        caption->setText(link_->IsRealTime() ? QStringLiteral("REAL TIME") : link_->GetSnapshotName());
    if (!link_->HasFrames()) {
        if (auto* frame = qobject_cast<QLabel*>(Control(kFrameCaption))) frame->setText(QStringLiteral(" "));
    }
    UpdateButtons();
}

void CScantoolView::SetFrameCaption(int current, int count) {
    auto* caption = qobject_cast<QLabel*>(Control(kFrameCaption));
    if (!caption) return;
    caption->setText(link_->HasFrames() ? QStringLiteral("Frame %1 of %2").arg(current).arg(count)
                                        : QStringLiteral(" "));
}

// The other snapshot buttons and the real-time button are left as they are, so data can still be
// fetched when no frames are held.
void CScantoolView::DisableButtons() {
    for (int id : {kSaveSnapshotButton, kNextFrameButton, kPreviousFrameButton}) {
        if (QWidget* button = Control(id)) button->setEnabled(false);
    }
    for (int mode = 0; mode < kModeCount; ++mode) {
        if (QWidget* radio = Control(kFirstModeRadio + mode)) radio->setEnabled(false);
    }
}

void CScantoolView::UpdateButtons() {
    if (!link_->HasFrames()) {
        DisableButtons();
        return;
    }
    for (int id : {kSaveSnapshotButton, kNextFrameButton, kPreviousFrameButton}) {
        // Saving and stepping are off while real time runs, whereas the display mode may still be
        // switched.
        if (QWidget* button = Control(id)) button->setEnabled(!link_->IsRealTime());
    }
    for (int mode = 0; mode < kModeCount; ++mode) {
        if (QWidget* radio = Control(kFirstModeRadio + mode)) radio->setEnabled(true);
    }
}

bool CScantoolView::StartRealTime() {
    // On failure nothing in the view has changed yet: captions, count and timer stay as they were.
    // On success the caption update comes after it, because the text depends on IsRealTime().
    if (!link_->StartRealTime()) return false;
    UpdateModeCaption();
    for (int id : {kSaveSnapshotButton, kNextFrameButton, kPreviousFrameButton}) {
        if (QWidget* button = Control(id)) button->setEnabled(false);
    }
    frameCount_ = link_->CurrentFrame();
    StartTimer(kRealTimeTickMs);
    return true;
}

void CScantoolView::StopRealTime() {
    // Without this return, a call outside real time would wipe the snapshot name and the frame
    // count.
    if (!link_->IsRealTime()) return;
    frameCount_ = 0;
    // Stopped before the link, so that no further tick falls into the shutdown.
    timer_.stop();
    link_->StopRealTime();
    if (auto* caption = qobject_cast<QLabel*>(Control(kSnapshotCaption)))
        caption->setText(QString(9, QLatin1Char(' ')));
    // Has to follow the link's StopRealTime(), because the buttons are enabled according to
    // IsRealTime().
    UpdateButtons();
}

int CScantoolView::EnsureConnected() {
    // A link that is up but needs a resync does not count as ready.
    if (link_->IsConnected() && !link_->NeedsResync()) return 1;
    int result = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // The inner block bounds the box's life: it is gone before the cursor is restored and
        // pending events are processed.
        CScantoolWaitDlg box(this);
        box.setFocus();
        if (link_->IsConnected()) {
            // The two calls report success differently: Resync() by 0, Connect() by true. Both are
            // mapped to 1 for ready and 0 for not.
            result = link_->Resync() == 0 ? 1 : 0;
            if (!result) {
                // The tool stopped answering since it was connected: the next command connects anew.
                link_->MarkDisconnected();
                ReportError(kErrorNoResponse, kSourceProgram, QString(), ZOV_HERE);
            }
        } else {
            result = link_->Connect() ? 1 : 0;
        }
    }
    QApplication::restoreOverrideCursor();
    // Handles whatever queued up during the blocking exchange, so other handlers of the view, its
    // timer included, can run before the caller gets the result.
    QCoreApplication::processEvents();
    return result;
}

void CScantoolView::timerEvent(QTimerEvent* event) {
    // Timers that belong to the base classes arrive here too and must be passed on.
    if (event->timerId() != timer_.timerId()) {
        CScalingDialog::timerEvent(event);
        return;
    }
    OnTimerTick();
}
