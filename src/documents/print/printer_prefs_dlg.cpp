/*
 * Carries the printing preferences between the shared INI and the controls of one dialog.
 * OnInitDialog reads the values and turns them into checked radios, a text and a list index; OnOK
 * turns the controls back into strings and writes them. The two must stay mirror images: a key,
 * section or code changed in one has to change in the other. Paper size alone goes through the
 * printer helpers instead of the local Read and Write.
 */
#include "documents/print/printer_prefs_dlg.h"

#include <QButtonGroup>

#include "documents/print/printer_helpers.h"
#include "platform/ini_file.h"
#include "shared/app_paths.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_printer_prefs_dlg.h"

namespace {

constexpr int kDefaultMaxHeight = 20;
constexpr int kHeightLength = 2;
const QString kPrinter = QStringLiteral("Printer");
const QString kPrinterFigure = QStringLiteral("Printer Figure");

int Read(const QString& section, const char* key, int fallback) {
    return platform::GetProfileInt(GetSharedIniName(), section, QString::fromLatin1(key), fallback);
}

void Write(const QString& section, const char* key, const QString& value) {
    platform::WriteProfileString(GetSharedIniPath(), section, QString::fromLatin1(key), value);
}

// OnInitDialog reads these back with != 0, so a stored 5 also counts as yes and becomes 1 at the
// next OK.
QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

CPrinterPrefsDlg::CPrinterPrefsDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CPrinterPrefsDlg>()) {
    ui_->setupUi(this);
    // The radios are children of the dialog itself: each question is a group of its own.
    const std::initializer_list<std::initializer_list<QRadioButton*>> groups = {
        {ui_->tablesYes, ui_->tablesNo},
        {ui_->rotateYes, ui_->rotateNo},
        {ui_->defaultYes, ui_->defaultNo},
        {ui_->printerFontOnly, ui_->hybridFont, ui_->trueTypeOnly}};
    for (const auto& radios : groups) {
        auto* group = new QButtonGroup(this);
        for (QRadioButton* radio : radios)
            group->addButton(radio);
    }
    ui_->paperLabel->setBuddy(ui_->paperBox);
    // The order matters: OnInitDialog and OnOK both take index 0 as Letter and index 1 as Legal.
    ui_->paperBox->addItems({QStringLiteral("Letter 8 1/2 x 11 in"), QStringLiteral("Legal 8 1/2 x 14 in")});
    connect(ui_->okButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (Shell()) Shell()->ShowHelp();
    });
}

// Defined here because the unique_ptr can only delete the Ui class where its full type is known.
CPrinterPrefsDlg::~CPrinterPrefsDlg() = default;

bool CPrinterPrefsDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (Shell()) Shell()->SetHelpContext(kHelpContext);
    (Read(kPrinter, "PageTablesOnly", 0) != 0 ? ui_->tablesYes : ui_->tablesNo)->setChecked(true);
    (Read(kPrinterFigure, "RotatingAllowed", 0) != 0 ? ui_->rotateYes : ui_->rotateNo)->setChecked(true);
    ui_->heightEdit->setText(
        QString::asprintf("%i", Read(kPrinterFigure, "MaxHeightInLines", kDefaultMaxHeight)));
    // Setting the limit also cuts text already in the box: a stored 120 shows as 12, and OK then
    // writes 12.
    ui_->heightEdit->setMaxLength(kHeightLength);
    (Read(kPrinter, "UseWinPrinter", 1) != 0 ? ui_->defaultYes : ui_->defaultNo)->setChecked(true);
    // Only 0 and 2 have a radio of their own; 1 and any other number select the hybrid font, so a
    // stored 7 becomes 1 on OK.
    switch (Read(kPrinter, "DraftMode", 1)) {
        case 0:
            ui_->trueTypeOnly->setChecked(true);
            break;
        case 2:
            ui_->printerFontOnly->setChecked(true);
            break;
        default:
            ui_->hybridFont->setChecked(true);
            break;
    }
    ui_->paperBox->setCurrentIndex(GetPaperSizeIsLegal() ? 1 : 0);
    CenterOverParent();
    return result;
}

void CPrinterPrefsDlg::OnOK() {
    Write(kPrinterFigure, "RotatingAllowed", Flag(ui_->rotateYes->isChecked()));
    Write(kPrinter, "PageTablesOnly", Flag(ui_->tablesYes->isChecked()));
    Write(kPrinterFigure, "MaxHeightInLines", ui_->heightEdit->text());
    Write(kPrinter, "UseWinPrinter", Flag(ui_->defaultYes->isChecked()));
    const char* draft = ui_->trueTypeOnly->isChecked() ? "0" : ui_->printerFontOnly->isChecked() ? "2" : "1";
    Write(kPrinter, "DraftMode", QString::fromLatin1(draft));
    SetPaperSizeLegal(ui_->paperBox->currentIndex() != 0);
    CScalingDialog::OnOK();
}
