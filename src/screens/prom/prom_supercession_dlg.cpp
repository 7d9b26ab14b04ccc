/*
 * Fills a list with the supersession chain of a PROM and gives back the line the user chose.
 * OnInitDialog prepares the list control and its tab stops before building the chain, and each
 * item remembers its index in chain_. OnOK turns that index into the record number and year that
 * the accessors return. The tab stops depend on the list's font and the header positions, so they
 * are computed again after every rescaling.
 */
#include "screens/prom/prom_supercession_dlg.h"

#include <QListWidget>
#include <QPushButton>

#include "shared/app_paths.h"
#include "shared/dev_list_box.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_prom_supercession_dlg.h"

namespace {

// How a column stands under its header: at its left edge, centred by a sample text, or centred but
// never starting right of the header's left edge.
enum class Place { LeftEdge, Centred, CentredNotRight };

}  // namespace

CPromSupercessionDlg::CPromSupercessionDlg(uint32_t recordNumber, int yearRef, QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CPromSupercessionDlg>()),
      list_(std::make_unique<CDevListBox>(true)),
      recordNumber_(recordNumber),
      yearRef_(yearRef) {
    // The widgets must exist before the list wrapper is attached and the signals are connected.
    ui_->setupUi(this);
    list_->SetControl(kChainList, this);
    list_->SetIniSource(QStringLiteral("PROM Supercession List"), GetZovIniPath());
    connect(ui_->okButton, &QPushButton::clicked, this, &CPromSupercessionDlg::accept);
    connect(ui_->chainList, &QListWidget::itemDoubleClicked, this, &CPromSupercessionDlg::accept);
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (Shell()) Shell()->ShowHelp();
    });
}

CPromSupercessionDlg::~CPromSupercessionDlg() = default;

QListWidget* CPromSupercessionDlg::ChainList() const {
    return ui_->chainList;
}

bool CPromSupercessionDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    list_->Initialize(false);
    ComputeTabStops();
    chain_ = BuildSupersessionChain(recordNumber_, yearRef_);
    for (size_t i = 0; i < chain_.size(); ++i) {
        auto* item = new QListWidgetItem(chain_[i].line, ui_->chainList);
        // The item carries only its position in chain_, so the chain must stay unchanged while the
        // list is in use.
        item->setData(Qt::UserRole, int(i));
    }
    if (!chain_.empty()) ui_->chainList->setCurrentRow(0);
    ui_->chainList->setFocus();
    CenterOverParent();
    return false;
}

void CPromSupercessionDlg::ComputeTabStops() {
    const QFontMetrics metrics(list_->TextFont());
    const int listLeft = ui_->chainList->x();
    const struct {
        QWidget* header;
        const char* sample;
        Place place;
    } columns[] = {
        {ui_->externalHeader, "", Place::LeftEdge},
        {ui_->scanHeader, "1234", Place::Centred},
        {ui_->promHeader, "12345678", Place::CentredNotRight},
        {ui_->dateHeader, "07/07/82", Place::Centred},
        {ui_->ecmHeader, "12345678", Place::CentredNotRight},
        {ui_->statusHeader, "", Place::LeftEdge},
    };
    int i = 0;
    for (const auto& column : columns) {
        const int left = column.header->x() - listLeft;
        // For a header at 100 with width 60 and a sample 40 wide this gives 100 + 30 - 20 = 110.
        // CentredNotRight then takes 100; with a sample 80 wide the centre is 90 and is kept.
        const int centred =
            left + column.header->width() / 2 - metrics.horizontalAdvance(QLatin1String(column.sample)) / 2;
        tabStops_[size_t(i++)] = column.place == Place::LeftEdge  ? left
                                 : column.place == Place::Centred ? centred
                                                                  : std::min(centred, left);
    }
    // Six headers fill the first six stops; the seventh is set one unit further, which keeps the
    // stops ascending from the sixth on.
    tabStops_[kTabStopCount - 1] = tabStops_[kTabStopCount - 2] + 1;
    list_->SetTabStops(kTabStopCount, tabStops_.data());
}

void CPromSupercessionDlg::OnOK() {
    const QListWidgetItem* item = ui_->chainList->currentItem();
    // A current item need not be selected in Qt, so both are asked; otherwise the numbers given at
    // the start stay.
    if (item && item->isSelected()) {
        const PromChainEntry& entry = chain_[size_t(item->data(Qt::UserRole).toInt())];
        recordNumber_ = entry.recordNumber;
        yearRef_ = entry.yearRef;
    }
    // Only after the numbers have been copied, because entry refers into this vector.
    chain_.clear();
    CScalingDialog::OnOK();
}

void CPromSupercessionDlg::ScaleToScreen(const QRect& fitRect) {
    CScalingDialog::ScaleToScreen(fitRect);
    // The font has to be loaded again first, as ComputeTabStops measures its samples with it.
    list_->LoadFont();
    ComputeTabStops();
}
