/*
 * Runs the screen as a search in two stages. candidates_ holds the record numbers found for the
 * vehicle or an identifier; FillList reads each record, drops those that fail flags_ and lists the
 * rest. An empty candidates_ tells FillList to search again from the identifier texts kept in the
 * members, which is why ticking an All box clears it while a filter box leaves it alone. The
 * identifier boxes write their finds straight into it. A chosen line leaves through two globals
 * and a command to the frame.
 */
#include "screens/prom/prom_selection_dlg.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "data/current_vehicle.h"
#include "platform/messages.h"
#include "screens/prom/engine_selection_dlg.h"
#include "screens/prom/external_id_dlg.h"
#include "screens/prom/prom_year_files.h"
#include "screens/prom/rpo_ecm_index.h"
#include "screens/prom/scan_tool_id_dlg.h"
#include "screens/screen_support.h"
#include "shared/app_paths.h"
#include "shared/dev_list_box.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_prom_selection_dlg.h"

namespace {

constexpr unsigned kPromInformationCommand = 32795;
constexpr unsigned kPreviousScreenCommand = 716;
// Serves both as the text shown and as the value by which ShowIdentifier decides whether to tick
// the All box.
const QString kAll = QStringLiteral("All");

// How one column finds its tab stop: the text whose width is centred under the header, and whether
// the header's left edge caps the result.
struct Stop {
    const char* sample;
    bool notRightOfHeader;
};

}  // namespace

CPromSelectionDlg::CPromSelectionDlg(const QRect& screenRect, QWidget* owner)
    : CScalingDialog(g_pScreenScaler, kTemplateId, owner, screenRect, true, false),
      ui_(std::make_unique<Ui::CPromSelectionDlg>()),
      list_(std::make_unique<CDevListBox>(true)),
      keys_(new ListKeyForwarder(this)),
      screenRect_(screenRect) {
    // Qt::Widget takes away the dialog's window flags, so that it sits inside its owner instead of
    // opening as a window.
    setWindowFlags(Qt::Widget);
    ui_->setupUi(this);
    list_->SetControl(kPromList, this);
    list_->SetIniSource(QStringLiteral("PROM Selection List"), GetZovIniPath());
    // itemClicked, not a change of the current row, makes the choice; otherwise moving the caret
    // by arrow key would already leave the screen.
    connect(ui_->promList, &QListWidget::itemClicked, this, &CPromSelectionDlg::ChooseSelected);
    connect(ui_->bccButton, &QPushButton::clicked, this,
            [this] { OnIdentifierButton(Identifier::ExternalId); });
    connect(ui_->scanToolButton, &QPushButton::clicked, this,
            [this] { OnIdentifierButton(Identifier::ScanTool); });
    connect(ui_->engineButton, &QPushButton::clicked, this,
            [this] { OnIdentifierButton(Identifier::Engine); });
    // clicked is emitted for the user's action but not for setChecked, so ShowIdentifier can tick
    // a box without running OnAllBox again.
    connect(ui_->bccAll, &QCheckBox::clicked, this, [this] { OnAllBox(Identifier::ExternalId); });
    connect(ui_->scanToolAll, &QCheckBox::clicked, this, [this] { OnAllBox(Identifier::ScanTool); });
    connect(ui_->engineAll, &QCheckBox::clicked, this, [this] { OnAllBox(Identifier::Engine); });
    for (QCheckBox* box : {ui_->manualBox, ui_->automaticBox, ui_->federalBox, ui_->nationwideBox,
                           ui_->californiaBox, ui_->altitudeBox, ui_->exportBox})
        connect(box, &QCheckBox::clicked, this, &CPromSelectionDlg::OnFilterBox);
    connect(ui_->saveButton, &QPushButton::clicked, this, [this] { SavePromFilterSettings(flags_); });
    TrackHelpContext(this, kHelpContext);
    InitDialog();
}

// Defined here because the unique_ptr members need the complete Ui and list box types to delete
// them. The year files are closed whether or not opening them succeeded.
CPromSelectionDlg::~CPromSelectionDlg() {
    ClosePromYearFiles();
}

QListWidget* CPromSelectionDlg::PromList() const {
    return ui_->promList;
}

bool CPromSelectionDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    // The given rectangle is applied directly just when no enabled scaler is there to place the
    // screen.
    if ((!Scaler() || !Scaler()->IsEnabled()) && !screenRect_.isEmpty()) setGeometry(screenRect_);
    year_ = g_currentVehicle.yearName;
    make_ = g_currentVehicle.makeName;
    model_ = g_currentVehicle.modelName;
    list_->Initialize(false);
    keys_->Watch(list_.get());
    ComputeTabStops();
    yearOpen_ = OpenPromYearFiles(year_);
    // Without the year's files there is nothing to search: the identifier texts, saved filter
    // flags and list stay unfilled, and the screen still opens.
    if (!yearOpen_) return true;
    for (const Identifier which : {Identifier::ExternalId, Identifier::ScanTool, Identifier::Engine})
        ShowIdentifier(which, kAll);
    flags_ = ReadPromFilterSettings();
    const std::pair<QCheckBox*, bool> boxes[] = {
        {ui_->manualBox, flags_.manual},         {ui_->automaticBox, flags_.automatic},
        {ui_->federalBox, flags_.federal},       {ui_->nationwideBox, flags_.nationwide},
        {ui_->californiaBox, flags_.california}, {ui_->altitudeBox, flags_.altitude},
        {ui_->exportBox, flags_.exportMarket},
    };
    // setChecked emits no clicked signal, so OnFilterBox does not run and the list is filled once,
    // below.
    for (const auto& [box, on] : boxes)
        box->setChecked(on);
    FindPromsByVehicle(year_, make_, model_, QString(), candidates_);
    FillList();
    ui_->promList->setFocus();
    return true;
}

QCheckBox* CPromSelectionDlg::AllBox(Identifier which) const {
    switch (which) {
        case Identifier::ExternalId:
            return ui_->bccAll;
        case Identifier::ScanTool:
            return ui_->scanToolAll;
        default:
            return ui_->engineAll;
    }
}

QWidget* CPromSelectionDlg::IdentifierText(Identifier which) const {
    switch (which) {
        case Identifier::ExternalId:
            return ui_->bccText;
        case Identifier::ScanTool:
            return ui_->scanToolText;
        default:
            return ui_->engineText;
    }
}

void CPromSelectionDlg::ShowIdentifier(Identifier which, const QString& text) {
    // The enum values 0 to 2 are the indexes of identifierTexts_; a new identifier needs a larger
    // array and its own cases in AllBox and IdentifierText.
    identifierTexts_[size_t(which)] = text;
    ElideIdentifier(which);
    AllBox(which)->setChecked(text == kAll);
}

void CPromSelectionDlg::ElideIdentifier(Identifier which) {
    // A long engine description ends in "..." within its field; the whole text is its tool tip.
    auto* label = qobject_cast<QLabel*>(IdentifierText(which));
    const QString& text = identifierTexts_[size_t(which)];
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->width()));
    // The tool tip is set just when the label had to shorten the text.
    label->setToolTip(label->text() == text ? QString() : text);
}

void CPromSelectionDlg::FillList() {
    const WaitCursor wait;
    QListWidget* list = ui_->promList;
    // The broadcast code goes before the scan-tool ID, and the vehicle alone comes last; engine_
    // narrows each of these searches. If All is ticked for the engine while a broadcast code is
    // held, the search runs again by that code, now with an empty engine.
    if (candidates_.empty()) {
        if (!broadcastCode_.isEmpty()) {
            FindPromsByExternalId(externalIdPart_, broadcastCode_, year_, make_, model_, engine_,
                                  candidates_);
        } else if (scanToolId_.isEmpty()) {
            FindPromsByVehicle(year_, make_, model_, engine_, candidates_);
        } else {
            FindPromsByScanToolId(scanToolId_, year_, make_, model_, engine_, candidates_);
        }
    }
    // Keeps the insertions and the preselected row from reaching listeners of the list's signals.
    const QSignalBlocker quiet(list);
    const int yearRef = YearRefOfYear(year_);
    for (const uint32_t number : candidates_) {
        CPromRecord record;
        if (!LookupPromRecord(number, yearRef, record) || !PromPassesFilter(record, flags_)) continue;
        auto* item = new QListWidgetItem(PromSelectionLine(record), list);
        // Sorting changes the rows, so a row is no index into candidates_; the line carries its
        // record number for ChooseSelected.
        item->setData(Qt::UserRole, record.RecordNumber);
    }
    list->sortItems();
    // Selects as well as sets the first row, since ChooseSelected ignores a current line that is
    // not selected.
    if (list->count() > 0) list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

void CPromSelectionDlg::RefillList() {
    ui_->promList->clear();
    // Draws the emptied list at once; the search that follows holds up the event loop, and the old
    // lines would stay visible meanwhile.
    ui_->promList->repaint();
    FillList();
}

void CPromSelectionDlg::ComputeTabStops() {
    // Each column starts where its sample text would stand centred under its header, but never right
    // of the header's left edge where the header is the wider.
    const QFontMetrics metrics(list_->TextFont());
    const int listLeft = ui_->promList->x();
    const std::pair<QWidget*, Stop> columns[] = {
        {ui_->bccHeader, {"AMR /10428888", true}}, {ui_->scanToolHeader, {"1234", false}},
        {ui_->promHeader, {"12345678", true}},     {ui_->dateHeader, {"07/07/82", true}},
        {ui_->ecmHeader, {"12345678", true}},
    };
    int i = 0;
    for (const auto& [header, stop] : columns) {
        const int left = header->x() - listLeft;
        // With a header 60 wide at 100, a sample 80 wide gives 100 + 30 - 40 = 90, which stands. A
        // sample 40 wide gives 110, cut back to 100 where the flag is set.
        const int centred =
            left + header->width() / 2 - metrics.horizontalAdvance(QLatin1String(stop.sample)) / 2;
        tabStops_[size_t(i++)] = stop.notRightOfHeader ? std::min(centred, left) : centred;
    }
    // There are five columns but six stops; the last lies one unit after the fifth, so that the
    // stops keep rising.
    tabStops_[kTabStopCount - 1] = tabStops_[kTabStopCount - 2] + 1;
    list_->SetTabStops(kTabStopCount, tabStops_.data());
}

void CPromSelectionDlg::OnIdentifierButton(Identifier which) {
    const PromQuery query{year_, make_, model_, engine_};
    // The toolbar is off while the modal box runs and comes back on after it, whichever box was
    // opened.
    if (Shell()) Shell()->EnableToolbar(0);
    if (which == Identifier::ExternalId) {
        CExternalIdDlg dialog(query, candidates_, this);
        dialog.exec();
        // The result of exec is not used; the texts the box holds and the state of candidates_
        // decide what is shown.
        broadcastCode_ = dialog.BroadcastCode();
        externalIdPart_ = dialog.ExternalIdPart();
        ShowIdentifier(which,
                       candidates_.empty() ? kAll : broadcastCode_ + QLatin1Char('/') + externalIdPart_);
    } else if (which == Identifier::ScanTool) {
        CScanToolIdDlg dialog(query, candidates_, this);
        dialog.exec();
        scanToolId_ = dialog.ScanToolId();
        ShowIdentifier(which, candidates_.empty() ? kAll : scanToolId_);
    } else {
        CEngineSelectionDlg dialog(query, candidates_, this);
        dialog.exec();
        engine_ = dialog.Engine();
        CRpoRecord rpo;
        // engine_ keeps the RPO code for the searches, while the field shows its description.
        LookupRpo(rpo, engine_);
        ShowIdentifier(which, candidates_.empty() ? kAll : rpo.description);
    }
    if (Shell()) Shell()->EnableToolbar(1);
    RefillList();
}

void CPromSelectionDlg::OnAllBox(Identifier which) {
    // The click has already toggled the box, so an unticked one asks for an identifier. If the
    // look-up leaves no candidates, ShowIdentifier ticks it again.
    if (!AllBox(which)->isChecked()) {
        OnIdentifierButton(which);
        return;
    }
    if (which == Identifier::ExternalId) {
        broadcastCode_.clear();
        externalIdPart_.clear();
    } else if (which == Identifier::ScanTool) {
        scanToolId_.clear();
    } else {
        engine_.clear();
    }
    // Forces a new search; the old candidates were narrowed by the identifier just dropped, so
    // filtering them could not bring the others back.
    candidates_.clear();
    ShowIdentifier(which, kAll);
    RefillList();
}

void CPromSelectionDlg::OnFilterBox() {
    // The values go in by position: manual, automatic, federal, nationwide, California, altitude,
    // export. Two swapped boxes would still compile and filter by the wrong flag.
    flags_ = {ui_->manualBox->isChecked(),     ui_->automaticBox->isChecked(),  ui_->federalBox->isChecked(),
              ui_->nationwideBox->isChecked(), ui_->californiaBox->isChecked(), ui_->altitudeBox->isChecked(),
              ui_->exportBox->isChecked()};
    RefillList();
}

void CPromSelectionDlg::ChooseSelected() {
    const QListWidgetItem* item = ui_->promList->currentItem();
    if (!item || !item->isSelected()) return;
    // Both globals are set before the command is posted, so that they are in place when the frame
    // handles it.
    SelectedPromNumber = item->data(Qt::UserRole).toUInt();
    SelectedPromYear = YearRefOfYear(year_);
    PostFrameCommand(kPromInformationCommand);
}

void CPromSelectionDlg::OnOK() {
    ChooseSelected();
}

void CPromSelectionDlg::OnCancel() {
    PostFrameCommand(kPreviousScreenCommand);
}

bool CPromSelectionDlg::event(QEvent* event) {
    if (event->type() == platform::MessageEvent::Type()) {
        const auto* message = static_cast<platform::MessageEvent*>(event);
        if (message->message() == platform::WM_COMMAND) {
            // The high 16 bits of a WM_COMMAND wParam carry the control's notification code, so
            // other notifications of the list go on to the base class.
            if (message->command() == kPromList && (message->wParam() >> 16) == kListSelChange) {
                ChooseSelected();
                return true;
            }
            if (message->command() == kRefillCommand) {
                RefillList();
                return true;
            }
        }
    }
    return CScalingDialog::event(event);
}

void CPromSelectionDlg::ScaleToScreen(const QRect& fitRect) {
    // The base class scales first, because the tab stops depend on the new header positions and
    // list font, and the shortened texts on the new label widths. ElideIdentifier starts from the
    // full text kept in identifierTexts_, so a wider label regains what was cut.
    CScalingDialog::ScaleToScreen(fitRect);
    list_->LoadFont();
    ComputeTabStops();
    for (const Identifier which : {Identifier::ExternalId, Identifier::ScanTool, Identifier::Engine})
        ElideIdentifier(which);
}
