/*
 * Collects the printer, the copies and, for a figure, the extent of one print, then runs it from
 * OnOK. The constructor wires the buttons and shows the dialog, OnInitDialog picks the layout for
 * a figure or another screen, and OnOK saves the printer, builds the device mode, holds the
 * print-in-progress flag around the print and asks to close. The kind of screen is not stored but
 * found by a cast each time.
 */
#include "documents/print/screen_print_dlg.h"

#include <QRegularExpressionValidator>

#include "documents/article/article_view.h"
#include "documents/print/article_print_request.h"
#include "documents/print/printer_helpers.h"
#include "platform/message_box.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_screen_print_dlg.h"

namespace {

constexpr int kCopiesLength = 2;

}  // namespace

void GuardCopiesEdit(QLineEdit* edit) {
    // Two digits allow at most 99. The pattern also matches empty text, so the box can be cleared
    // while typing; CopiesFromText turns an empty box or 0 into one copy.
    edit->setMaxLength(kCopiesLength);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

CScreenPrintDlg::CScreenPrintDlg(QWidget* screen, QWidget* parent, ScreenPrintFunction print)
    : FloatingPrintDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CScreenPrintDlg>()),
      screen_(screen),
      print_(std::move(print)) {
    ui_->setupUi(this);
    setModal(false);
    // Leaves hasWindow_ false, with nothing connected or shown, so the creator has to ask
    // HasWindow().
    if (!CheckDefaultPrinter(false)) return;
    hasWindow_ = true;
    for (QPushButton* button : {ui_->printButton, ui_->figurePrintButton})
        connect(button, &QPushButton::clicked, this, [this] { OnOK(); });
    for (QPushButton* button : {ui_->cancelButton, ui_->figureCancelButton})
        connect(button, &QPushButton::clicked, this, [this] { AskToClose(); });
    // The activated signal is sent for the user's own choice, not when code sets the index, so
    // filling the box saves nothing. A choice is saved at once, and Cancel does not take it back.
    connect(ui_->printerBox, &QComboBox::activated, this, [this] {
        QString device, port;
        if (SelectedPrinter(ui_->printerBox, &device, &port)) SavePrinterChoice(device, port);
    });
    show();
}

CScreenPrintDlg::~CScreenPrintDlg() = default;

bool CScreenPrintDlg::IsForFigure() const {
    return qobject_cast<CArticleView*>(screen_.data()) != nullptr;
}

bool CScreenPrintDlg::OnInitDialog() {
    const bool result = FloatingPrintDialog::OnInitDialog();
    FillPrinterBox(ui_->printerBox);
    GuardCopiesEdit(ui_->copiesEdit);
    ui_->copiesEdit->setText(QStringLiteral("1"));
    const bool figure = IsForFigure();
    ui_->printButton->setVisible(!figure);
    ui_->cancelButton->setVisible(!figure);
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui_->figurePrintButton, ui_->figureCancelButton, ui_->figureFrame,
                                         ui_->entireFigure, ui_->screenOnly})
        control->setVisible(figure);
    ui_->entireFigure->setChecked(true);
    ui_->screenOnly->setChecked(false);
    (figure ? ui_->figurePrintButton : ui_->printButton)->setDefault(true);
    // Without the figure controls the box ends below its buttons, with the margin it has above the
    // printer box, instead of keeping the figure frame's room empty.
    if (!figure) setFixedSize(width(), ui_->cancelButton->geometry().bottom() + 1 + ui_->printerBox->y());
    // Comes after the resize, so that the final size is what gets centred.
    CenterOverParent();
    return result;
}

void CScreenPrintDlg::OnOK() {
    QString device, port;
    if (!CheckPrinterSelected(ui_->printerBox) || !SelectedPrinter(ui_->printerBox, &device, &port)) return;
    const uint16_t copies = CopiesFromText(ui_->copiesEdit->text());
    SavePrinterChoice(device, port);
    // The block stays owned here and the print gets a plain pointer, which ends with this method;
    // it is null when the driver cannot be used.
    std::unique_ptr<platform::PrinterMode> mode = BuildPrinterDevMode(device, port, copies);
    // The flag belongs to the other job, so it is left alone; the printer choice is already saved
    // by now.
    if (IsPrintInProgress()) {
        platform::MessageBox(
            ParentWindow(),
            QStringLiteral("Printer is busy.  Cancel or wait for current print job to finish."),
            QStringLiteral("PRINTER BUSY"), platform::MB_OK);
        return;
    }
    const QString driver = GetPrinterDriverName(device);
    SetPrintInProgress(true);
    // A screen destroyed meanwhile gives null here, and the print function runs instead if one was
    // given.
    if (auto* view = qobject_cast<CArticleView*>(screen_.data())) {
        FigurePrintRequest request;
        request.view = view;
        request.mode = mode.get();
        request.screenOnly = !ui_->entireFigure->isChecked();
        request.port = port;
        request.driver = driver;
        request.device = device;
        view->PrintFigure(request);
    } else if (print_) {
        print_(device, driver, port, mode.get());
    }
    if (IsPrintInProgress()) SetPrintInProgress(false);
    AskToClose();
}
