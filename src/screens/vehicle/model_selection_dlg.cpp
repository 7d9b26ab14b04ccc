/*
 * Lets the user pick one model from the current vehicle's model group and writes it to
 * g_currentVehicle. GetGroupModelCount has to run before the box opens, as OnInitDialog adds its
 * rows from the global list and the count left there. A click, a selection message and Enter are
 * all meant to end in OnSelChange, which stores the model and closes the box.
 */
#include "screens/vehicle/model_selection_dlg.h"

#include <QListWidget>
#include <QPushButton>

#include "data/current_vehicle.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "platform/messages.h"
#include "screens/screen_support.h"
#include "shared/app_paths.h"
#include "shared/dev_list_box.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_model_selection_dlg.h"

namespace {

QWidget* Owner(QWidget* parent) {
    // Without a parent the frame window owns the box, and without a shell it has no owner.
    if (parent) return parent;
    return Shell() ? Shell()->FrameWindow() : nullptr;
}

}  // namespace

CModelSelectionDlg::CModelSelectionDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, Owner(parent)),
      ui_(std::make_unique<Ui::CModelSelectionDlg>()),
      modelList_(std::make_unique<CDevListBox>(true)),
      keys_(new ListKeyForwarder(this)) {
    ui_->setupUi(this);
    modelList_->SetControl(kModelList, this);
    modelList_->SetIniSource(QStringLiteral("Model List"), GetZovIniPath());
    connect(ui_->okButton, &QPushButton::clicked, this, &CModelSelectionDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CModelSelectionDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (Shell()) Shell()->ShowHelp();
    });
    connect(ui_->modelList, &QListWidget::itemClicked, this, &CModelSelectionDlg::OnSelChange);
}

CModelSelectionDlg::~CModelSelectionDlg() = default;

int CModelSelectionDlg::GetGroupModelCount() {
    const CurrentVehicle& vehicle = g_currentVehicle;
    modelCount_ = 0;
    const int status =
        BuildGroupModelList(vehicle.yearCode, vehicle.makeCode, vehicle.modelGroupCode, modelCount_);
    // The count is held to the list's real size, because the rows are later read by index up to
    // modelCount_.
    modelCount_ = std::min(modelCount_, int(g_pGroupModelList.size()));
    // With a single model the code is set at once, without the box; the name is left as it was.
    if (status == 0 && modelCount_ == 1) g_currentVehicle.modelCode = g_pGroupModelList.front().code;
    return modelCount_;
}

bool CModelSelectionDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (Shell()) Shell()->SetHelpContext(kHelpContext);
    modelList_->Initialize(false);
    keys_->Watch(modelList_.get());
    ui_->vehicleLine->setText(g_currentVehicle.yearName + QLatin1Char(' ') + g_currentVehicle.makeName);
    for (int i = 0; i < modelCount_; ++i)
        ui_->modelList->addItem(g_pGroupModelList[size_t(i)].nameText());
    // NoUpdate puts the caret on the first model without selecting it, so nothing counts as chosen
    // until the user acts.
    if (ui_->modelList->count() > 0) ui_->modelList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ui_->modelList->setFocus();
    CenterOverParent();
    return result;
}

bool CModelSelectionDlg::event(QEvent* event) {
    if (event->type() == platform::MessageEvent::Type()) {
        const auto* message = static_cast<platform::MessageEvent*>(event);
        // The high word of wParam holds the notification code: 0x10065 >> 16 gives 1. Other
        // messages go on to the base class.
        if (message->message() == platform::WM_COMMAND && message->command() == kModelList &&
            (message->wParam() >> 16) == kListSelChange) {
            OnSelChange();
            return true;
        }
    }
    return CScalingDialog::event(event);
}

void CModelSelectionDlg::OnSelChange() {
    const int row = ui_->modelList->currentRow();
    // The row must be selected and not merely current, and it must lie within modelCount_ before
    // it indexes the list. Otherwise the vehicle keeps the model it had, though the box still
    // closes as chosen.
    const bool selected = row >= 0 && ui_->modelList->item(row)->isSelected() && row < modelCount_;
    if (selected) {
        const ModelNameEntry& entry = g_pGroupModelList[size_t(row)];
        g_currentVehicle.modelCode = entry.code;
        g_currentVehicle.modelName = entry.nameText().left(kShortNameLength);
    }
    chosen_ = true;
    // The base class is called by name because this class's own OnOK only hands Enter to the list
    // and would not close the box.
    CScalingDialog::OnOK();
}

void CModelSelectionDlg::OnOK() {
    // Enter takes the model under the caret, through the list's own selection.
    modelList_->OnListKey(Qt::Key_Return);
}

void CModelSelectionDlg::OnCancel() {
    // Only the flag is cleared; a model code already set by GetGroupModelCount stays.
    chosen_ = false;
    CScalingDialog::OnCancel();
}
