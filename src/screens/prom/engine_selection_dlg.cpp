/*
 * Offers the engines of the queried vehicle by description and, on OK, fills the shared
 * candidates_ with the PROMs of the chosen one. The caller reads the choice from Engine(), which
 * starts as the query's engine and is empty after a cancel.
 */
#include "screens/prom/engine_selection_dlg.h"

#include <QListWidget>

#include "screens/prom/rpo_ecm_index.h"
#include "ui_engine_selection_dlg.h"

CEngineSelectionDlg::CEngineSelectionDlg(const PromQuery& query, PromNumbers& candidates, QWidget* parent)
    : CPromIdDialog(kTemplateId, query, candidates, parent),
      ui_(std::make_unique<Ui::CEngineSelectionDlg>()),
      engine_(query.engine) {
    ui_->setupUi(this);
    ConnectButtons(ui_->okButton, ui_->cancelButton, ui_->helpButton);
    connect(ui_->engineList, &QListWidget::itemDoubleClicked, this, &CEngineSelectionDlg::accept);
}

CEngineSelectionDlg::~CEngineSelectionDlg() = default;

bool CEngineSelectionDlg::OnInitDialog() {
    CPromIdDialog::OnInitDialog();
    ListPromEngines(query_.year, query_.make, query_.model, engines_);
    candidates_.clear();
    for (int i = 0; i < engines_.size(); ++i) {
        CRpoRecord rpo;
        LookupRpo(rpo, engines_[i]);
        auto* item = new QListWidgetItem(rpo.description, ui_->engineList);
        // Sorting below moves the rows by description, so each row carries its index in engines_,
        // which keeps its own order.
        item->setData(Qt::UserRole, i);
    }
    ui_->engineList->sortItems();
    if (ui_->engineList->count() > 0) ui_->engineList->setCurrentRow(0);
    ui_->engineList->setFocus();
    CenterOverParent();
    return false;
}

void CEngineSelectionDlg::OnOK() {
    const QListWidgetItem* item = ui_->engineList->currentItem();
    // With no row selected, as in an empty list, the box closes with engine_ unchanged and no
    // search made.
    if (item && item->isSelected()) {
        engine_ = engines_.value(item->data(Qt::UserRole).toInt());
        // A search that fails keeps the box open for another choice.
        if (!FindPromsByVehicle(query_.year, query_.make, query_.model, engine_, candidates_)) return;
    }
    CPromIdDialog::OnOK();
}

void CEngineSelectionDlg::OnCancel() {
    engine_.clear();
    CPromIdDialog::OnCancel();
}
