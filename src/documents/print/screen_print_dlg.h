// The Print dialog of the screens that are not articles (template 1160): the sections and TSB title
// lists and the PROM information page, whose print the shell hands in, and the figure of the figure
// window, printed whole or as shown. A floating dialog of the main frame: modeless, and it asks to be
// closed when it loses activation while it shows no message. Without a default printer no window is
// made. Failures of the print itself are the print's.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "documents/print/floating_print_dialog.h"
#include "platform/printers.h"

namespace Ui {
class CScreenPrintDlg;
}

using ScreenPrintFunction = std::function<void(const QString& device, const QString& driver,
                                               const QString& port, const platform::PrinterMode* mode)>;

class CScreenPrintDlg : public FloatingPrintDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 1160;

    // screen: an article view prints its figure; any other screen prints through print.
    CScreenPrintDlg(QWidget* screen, QWidget* parent, ScreenPrintFunction print = {});
    ~CScreenPrintDlg() override;
    bool HasWindow() const { return hasWindow_; }
    bool IsForFigure() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::CScreenPrintDlg> ui_;
    QPointer<QWidget> screen_;
    ScreenPrintFunction print_;
    bool hasWindow_ = false;
};

// The copies box of the print dialogs: anything but digits typed into it is undone.
void GuardCopiesEdit(class QLineEdit* edit);
