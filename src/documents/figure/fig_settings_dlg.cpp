/*
 * Fills the figure settings dialog from the stored settings and stores the choices again in OnOK.
 * Each toggle is a group of three radio buttons over two keys, a use-last flag and an on/off
 * value, handled by one shared reader and one shared writer. Enhancement choices made meanwhile
 * run through PreviewEnhancement, which passes them to the view without storing anything. List
 * items stand for steps of five percent, so an index becomes a percentage as (index + 1) * 5.
 */
#include "documents/figure/fig_settings_dlg.h"

#include <algorithm>

#include "documents/figure/figure_commands.h"
#include "documents/figure/figure_settings.h"
#include "documents/figure/figure_view_raster.h"
#include "platform/raster_render.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_fig_settings_dlg.h"

namespace fs = figure_settings;

namespace {

constexpr int kFullPercent = 100;
constexpr int kGrayScalePreview = 85;

// The toggle's three buttons from its use-last and setting keys.
void SetToggle(const char* useLast, const char* setting, QRadioButton* last, QRadioButton* on,
               QRadioButton* off) {
    // The use-last flag wins: the on/off value is looked at only when the flag is 0.
    if (fs::ReadInt(fs::kFigureWindow, useLast) != 0)
        last->setChecked(true);
    else if (fs::ReadInt(fs::kFigureWindow, setting) != 0)
        on->setChecked(true);
    else
        off->setChecked(true);
}

// When "last" is chosen only the flag is written, and the on/off key keeps whatever value it had.
// Otherwise the flag must be cleared as well, because SetToggle would let it hide the new value.
void WriteToggle(const char* useLast, const char* setting, const QRadioButton* last, const QRadioButton* on) {
    if (last->isChecked()) {
        fs::WriteInt(fs::kFigureWindow, useLast, 1);
        return;
    }
    fs::WriteInt(fs::kFigureWindow, useLast, 0);
    fs::WriteInt(fs::kFigureWindow, setting, on->isChecked() ? 1 : 0);
}

}  // namespace

// The cast gives null when the parent is missing or is not a raster view; the dialog then works
// without a preview.
CFigSettings::CFigSettings(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CFigSettings>()),
      preview_(qobject_cast<CFigureView_Raster*>(parent)) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CFigSettings::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CFigSettings::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (Shell()) Shell()->ShowHelp();
    });
    // These signals come from the user's actions only. setChecked and setCurrentIndex do not emit
    // clicked or activated, so filling the controls in OnInitDialog starts no preview.
    connect(ui_->grayScaleRadio, &QRadioButton::clicked, this, &CFigSettings::OnGrayScale);
    connect(ui_->preserveLinesRadio, &QRadioButton::clicked, this, &CFigSettings::OnPreserveLines);
    connect(ui_->preservationList, &QComboBox::activated, this, &CFigSettings::OnListChanged);
}

CFigSettings::~CFigSettings() = default;

int CFigSettings::ListIndexForPercent(int percentage) {
    // Adding the remainder before the integer division rounds to the nearest step: 82 becomes 84
    // and falls back to item 15 (80%), while 83 becomes 86 and gives 86 / 5 - 1 = 16 (85%).
    if (percentage % kPercentStep != 0) percentage += percentage % kPercentStep;
    // The clamp comes after the rounding, which can go past the end: 99 becomes 103, is held to
    // 100 and selects item 19, the last one. Values under 5 would give -1 and are lifted to item
    // 0.
    percentage = std::clamp(percentage, 0, kFullPercent);
    return std::max(0, percentage / kPercentStep - 1);
}

bool CFigSettings::OnInitDialog() {
    if (Shell()) Shell()->SetHelpContext(kFigureSettingsHelp);
    const bool result = CScalingDialog::OnInitDialog();
    SetToggle(fs::kEnhanceImageSaveSetting, fs::kEnhanceImageSetting, ui_->enhanceLastRadio,
              ui_->enhanceOnRadio, ui_->enhanceOffRadio);
    ui_->preservationList->setCurrentIndex(
        ListIndexForPercent(fs::ReadInt(fs::kFigureWindow, fs::kPercentPreservation)));
    // Any stored type other than kPreserveLines selects gray scale.
    const bool preserve = fs::ReadEnhancementType() == QLatin1String(fs::kPreserveLines);
    (preserve ? ui_->preserveLinesRadio : ui_->grayScaleRadio)->setChecked(true);
    // Checking a button from code does not run its clicked handler, so the list's enabled state
    // has to be set here.
    EnableList(preserve);
    SetToggle(fs::kPanWindowSaveSetting, fs::kPanWindowSetting, ui_->panLastRadio, ui_->panOnRadio,
              ui_->panOffRadio);
    SetToggle(fs::kGrabHandSaveSetting, fs::kGrabHandSetting, ui_->grabLastRadio, ui_->grabOnRadio,
              ui_->grabOffRadio);
    ui_->savePanCheck->setChecked(fs::ReadInt(fs::kPanWindow, fs::kSavePosition) != 0);
    ui_->saveFigureCheck->setChecked(fs::ReadInt(fs::kFigureWindow, fs::kSavePosition) != 0);
    for (QRadioButton* first : {ui_->enhanceLastRadio, ui_->enhanceOnRadio, ui_->enhanceOffRadio}) {
        if (first->isChecked()) {
            first->setFocus();
            break;
        }
    }
    CenterOverParent();
    return result;
}

void CFigSettings::EnableList(bool enable) {
    ui_->preservationLabel->setEnabled(enable);
    ui_->preservationList->setEnabled(enable);
}

void CFigSettings::PreviewEnhancement(int mode, int percentage) {
    if (preview_ && preview_->EnhanceFlag()) preview_->SetEnhancement(mode, percentage, true);
}

void CFigSettings::OnGrayScale() {
    EnableList(false);
    // Gray scale has no percentage of its own in the dialog, so a fixed value is passed and the
    // list's choice is left alone.
    PreviewEnhancement(platform::kAliasGreyScale, kGrayScalePreview);
}

void CFigSettings::OnPreserveLines() {
    EnableList(true);
    // Previews the percentage already selected in the list, so the user need not pick it again
    // after switching back from gray scale.
    OnListChanged(ui_->preservationList->currentIndex());
}

void CFigSettings::OnListChanged(int index) {
    // An index of -1 means that nothing is selected. Item 0 previews 5 percent and item 19
    // previews 100.
    if (index >= 0) PreviewEnhancement(platform::kAliasPreserveLines, (index + 1) * kPercentStep);
}

void CFigSettings::OnOK() {
    WriteToggle(fs::kEnhanceImageSaveSetting, fs::kEnhanceImageSetting, ui_->enhanceLastRadio,
                ui_->enhanceOnRadio);
    // With gray scale chosen the percentage key is not written, so the last percentage for
    // preserved lines is still there when the dialog next opens.
    if (ui_->grayScaleRadio->isChecked()) {
        fs::WriteText(fs::kFigureWindow, fs::kEnhancementType, QString::fromLatin1(fs::kGrayScale));
    } else {
        fs::WriteText(fs::kFigureWindow, fs::kEnhancementType, QString::fromLatin1(fs::kPreserveLines));
        const int index = ui_->preservationList->currentIndex();
        // Without the test, an empty selection (-1) would be stored as 0 percent.
        if (index >= 0) fs::WriteInt(fs::kFigureWindow, fs::kPercentPreservation, (index + 1) * kPercentStep);
    }
    WriteToggle(fs::kPanWindowSaveSetting, fs::kPanWindowSetting, ui_->panLastRadio, ui_->panOnRadio);
    WriteToggle(fs::kGrabHandSaveSetting, fs::kGrabHandSetting, ui_->grabLastRadio, ui_->grabOnRadio);
    fs::WriteInt(fs::kPanWindow, fs::kSavePosition, ui_->savePanCheck->isChecked() ? 1 : 0);
    fs::WriteInt(fs::kFigureWindow, fs::kSavePosition, ui_->saveFigureCheck->isChecked() ? 1 : 0);
    CScalingDialog::OnOK();
}
