// The behaviour that the Print dialogs share: they float over the main frame, ask it to close them
// (command 32783) when they lose activation, unless a message or the Printer Preferences dialog they
// show has taken it, and they show those with themselves hidden.
#pragma once

#include <functional>

#include "shared/scaling_dialog.h"

class QComboBox;

class FloatingPrintDialog : public CScalingDialog {
    Q_OBJECT

public:
    using CScalingDialog::CScalingDialog;

protected:
    void changeEvent(QEvent* event) override;
    void AskToClose();
    // Runs what shows a message or a dialog with this dialog hidden and busy.
    void WhileHidden(const std::function<void()>& show);
    // Printer Preferences, modal, with the frame's tool bar off.
    void RunPrinterPreferences();
    // "No printer selected." (error 46) when the box has no selection; false then.
    bool CheckPrinterSelected(const QComboBox* box);
    void SetBusy(bool busy) { busy_ = busy; }

private:
    bool busy_ = false;
};
