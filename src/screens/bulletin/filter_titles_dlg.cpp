/*
 * Turns the user's picks into the global filter and the title list built from it. OnInitDialog
 * fills the categories and restores the saved choices; choosing a category rebuilds the three
 * facet lists, and marking facets keeps markCount_ in step, which together with a selected
 * category enables Search. OnSearch and OnSearchByNumber reset the filter, save the choices, build
 * the titles and leave through Finish, unless Search finds none. List picks arrive as Qt signals
 * or as WM_COMMAND messages in event() and end in the same handlers.
 */
#include "screens/bulletin/filter_titles_dlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "screens/bulletin/tsb_index_files.h"
#include "screens/bulletin/tsb_title_list.h"
#include "screens/screen_support.h"
#include "shared/app_paths.h"
#include "shared/dev_list_box.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_filter_titles_dlg.h"

namespace {

constexpr uint32_t kErrorNoTitles = 43;
constexpr unsigned kDisplayTsbTitlesCommand = 32871;
constexpr unsigned kPreviousScreenCommand = 716;
constexpr const char* kModule = "techdlg";
constexpr int kMarked = 1;

void ReportListError(int code) {
    ReportError(uint32_t(code), kSourceIndex, QString(), __LINE__, kModule, BuildStamp());
}

uint32_t HelpContextFor(uint16_t listMode) {
    if (listMode == kListQuickFix) return CFilterTitlesDlg::kQuickFixHelpContext;
    if (listMode == kListTechTips) return CFilterTitlesDlg::kTechTipsHelpContext;
    return CFilterTitlesDlg::kTsbHelpContext;
}

// The trimmed text is also what SaveState stores for a category and what RestoreTsbCategory
// compares, so both sides must go through here.
QString TrimmedName(const CodeNameEntry& entry) {
    QString name = entry.nameText();
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

// A mark is kept in the item's UserRole data, apart from Qt's selection, so many rows can be
// marked while one is current. Row must exist, because item() is dereferenced unchecked.
bool IsMarked(const QListWidget* list, int row) {
    return list->item(row)->data(Qt::UserRole).toInt() == kMarked;
}

void SetMark(QListWidget* list, int row, bool marked) {
    list->item(row)->setData(Qt::UserRole, marked ? kMarked : 0);
}

// Element i stands for row i, and FillFacets adds rows in table order, so a mark's position is
// also the index of its entry in the facet table.
std::vector<bool> MarksOf(const QListWidget* list) {
    std::vector<bool> marks;
    marks.reserve(size_t(list->count()));
    for (int row = 0; row < list->count(); ++row)
        marks.push_back(IsMarked(list, row));
    return marks;
}

// Stops at the smaller of count and the table size. The new rows all start unmarked, so whoever
// calls this must also restart markCount_.
void FillFacets(QListWidget* list, const std::vector<CodeNameEntry>& entries, int count, bool lowerCase) {
    list->clear();
    for (int i = 0; i < count && i < int(entries.size()); ++i) {
        auto* item = new QListWidgetItem(FormatFacetName(TrimmedName(entries[size_t(i)]), lowerCase), list);
        item->setData(Qt::UserRole, 0);
    }
}

}  // namespace

CFilterTitlesDlg::CFilterTitlesDlg(QWidget* owner, const QRect& screenRect, bool asScreen)
    : CScalingDialog(g_pScreenScaler, kTemplateId, owner, screenRect, asScreen, false),
      ui_(std::make_unique<Ui::CFilterTitlesDlg>()),
      keys_(new ListKeyForwarder(this)),
      screenRect_(screenRect),
      asScreen_(asScreen) {
    // Qt::Widget clears the dialog window type, so the box is embedded in its parent instead of
    // opening as a window of its own.
    if (asScreen_) setWindowFlags(Qt::Widget);
    ui_->setupUi(this);
    const QString source = QStringLiteral("TSB Categories List");
    const QString zov = GetZovIniPath();
    const std::pair<std::unique_ptr<CDevListBox>*, int> lists[] = {{&categories_, kCategoryList},
                                                                   {&others_, kOtherList},
                                                                   {&systems_, kSystemList},
                                                                   {&symptoms_, kSymptomList}};
    for (const auto& [list, id] : lists) {
        *list = std::make_unique<CDevListBox>(true);
        (*list)->SetControl(id, this);
        (*list)->SetIniSource(source, zov);
    }
    connect(ui_->categoryList, &QListWidget::itemClicked, this, &CFilterTitlesDlg::OnCategoryChosen);
    for (QListWidget* list : {ui_->symptomList, ui_->systemList, ui_->otherList}) {
        connect(list, &QListWidget::itemClicked, this,
                [this, list](QListWidgetItem* item) { OnFacetChosen(list, list->row(item)); });
    }
    connect(ui_->searchButton, &QPushButton::clicked, this, &CFilterTitlesDlg::OnSearch);
    connect(ui_->numberButton, &QPushButton::clicked, this, &CFilterTitlesDlg::OnSearchByNumber);
    // clicked is emitted for the user's action but not by setChecked(), so the handlers can untick
    // the box in code without OnSelectAll running and clearing the marks.
    connect(ui_->selectAllBox, &QCheckBox::clicked, this, &CFilterTitlesDlg::OnSelectAll);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CFilterTitlesDlg::reject);
    TrackHelpContext(this, HelpContextFor(g_navigationState.listMode));
}

CFilterTitlesDlg::~CFilterTitlesDlg() = default;

// The order matters: the lists are set up first, then the categories are filled, then the saved
// category is selected, and only then can its facets be marked.
bool CFilterTitlesDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    // With no active scaler to place the child screen, it is moved to its corner here.
    if (asScreen_ && (!Scaler() || !Scaler()->IsEnabled()) && !screenRect_.isEmpty())
        move(screenRect_.topLeft());
    categories_->Initialize(false);
    for (CDevListBox* list : {categories_.get(), symptoms_.get(), systems_.get(), others_.get()})
        keys_->Watch(list);
    for (CDevListBox* list : {symptoms_.get(), systems_.get(), others_.get()})
        list->Initialize(true);

    const uint16_t mode = g_navigationState.listMode;
    if (mode == kListQuickFix || mode == kListTechTips)
        ui_->numberButton->setText(QStringLiteral("Search by Ref &Number"));
    if (mode == kListPrefixedBulletins) {
        ui_->symptomsLabel->setText(QStringLiteral("Complaints"));
        ui_->systemsLabel->setText(QStringLiteral("Systems"));
    }
    FillCategoryList();

    const TsbSavedState saved = ReadTsbState();
    const int restored = RestoreTsbCategory(saved);
    if (restored >= 0) {
        ui_->categoryList->setCurrentRow(restored, QItemSelectionModel::ClearAndSelect);
        // setCurrentRow() does not emit itemClicked, so the handler is called directly. It must
        // run before RestoreFacetSelections, since it creates the facet rows and sets markCount_
        // to zero.
        OnCategoryChosen();
        RestoreFacetSelections(saved);
    }
    // With no category restored there are no facets to mark, so Select All stays off until
    // OnCategoryChosen turns it on.
    ui_->selectAllBox->setEnabled(restored >= 0);
    UpdateSearchButton();
    if (!asScreen_) CenterOverParent();
    ui_->categoryList->setFocus();
    return true;
}

// Keeps categoryCodes_ parallel to the visible rows. Both are cleared before the build, so a
// failure leaves them empty together.
void CFilterTitlesDlg::FillCategoryList() {
    const NavigationState& state = g_navigationState;
    int count = 0;
    categoryCodes_.clear();
    ui_->categoryList->clear();
    if (const int status = BuildTsbCategoryList(state.listMode, count); status != 0) {
        ReportListError(status);
        return;
    }
    for (int i = 0; i < count && i < int(TsbCategoryList.size()); ++i) {
        const CodeNameEntry& entry = TsbCategoryList[size_t(i)];
        // Without tsbCategory only the category already held in categoryCode is offered. Skipped
        // entries make row numbers differ from table indexes: if entry 0 is skipped, entry 1
        // becomes row 0 and its code is categoryCodes_[0].
        if (!state.tsbCategory && entry.code != state.categoryCode) continue;
        ui_->categoryList->addItem(TrimmedName(entry));
        categoryCodes_.push_back(entry.code);
    }
}

// Compares with the texts now in the list, so FillCategoryList must have run first.
int CFilterTitlesDlg::RestoreTsbCategory(const TsbSavedState& saved) const {
    QStringList names;
    for (int row = 0; row < ui_->categoryList->count(); ++row)
        names << ui_->categoryList->item(row)->text();
    return RestoredCategoryIndex(saved.vehicle, g_currentVehicle.modelName, saved.categoryIndex,
                                 saved.category, names);
}

// Gives -1 unless the current row is also selected, because Qt can hold a current row that is not
// selected. The range check comes first, so item() is not dereferenced for a missing row.
int CFilterTitlesDlg::CategoryRow() const {
    const QListWidget* list = ui_->categoryList;
    const int row = list->currentRow();
    return row >= 0 && row < int(categoryCodes_.size()) && list->item(row)->isSelected() ? row : -1;
}

// The null result for other ids, the category list among them, lets event() tell a facet list from
// the rest.
QListWidget* CFilterTitlesDlg::FacetList(int id) const {
    switch (id) {
        case kSymptomList:
            return ui_->symptomList;
        case kSystemList:
            return ui_->systemList;
        case kOtherList:
            return ui_->otherList;
        default:
            return nullptr;
    }
}

// Refilling the facet lists discards their marks, so the count restarts at zero and Search stays
// off until something is marked again.
void CFilterTitlesDlg::OnCategoryChosen() {
    markCount_ = 0;
    const int row = CategoryRow();
    if (row >= 0) {
        int symptoms = 0, systems = 0, others = 0;
        const int status = BuildTsbFacetLists(g_navigationState.listMode, categoryCodes_[size_t(row)],
                                              symptoms, systems, others);
        // A fault is reported but does not stop the refill. The counts start at 0, so any list the
        // build did not count comes out empty and loses the rows of the previous category.
        if (status != 0) ReportListError(status);
        const bool lowerCase = FacetNamesInLowerCase();
        FillFacets(ui_->symptomList, TsbSymptomList, symptoms, lowerCase);
        FillFacets(ui_->systemList, TsbSystemList, systems, lowerCase);
        FillFacets(ui_->otherList, TsbOtherList, others, lowerCase);
    }
    ui_->searchButton->setEnabled(false);
    ui_->selectAllBox->setEnabled(true);
    ui_->selectAllBox->setChecked(false);
}

// Toggles one row. Once markCount_ reaches kFilterPositions, a further unmarked row only beeps,
// while a marked row can still be released to make room.
void CFilterTitlesDlg::OnFacetChosen(QListWidget* list, int row) {
    if (!list || row < 0 || row >= list->count()) return;
    if (IsMarked(list, row)) {
        SetMark(list, row, false);
        --markCount_;
        // One row released means that not everything is marked, so the tick no longer holds.
        ui_->selectAllBox->setChecked(false);
    } else if (markCount_ < kFilterPositions) {
        SetMark(list, row, true);
        ++markCount_;
    } else {
        platform::MessageBeep(0);
    }
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    // The mark is item data rather than selection, so the view is asked to repaint even when the
    // current row stays the same.
    list->viewport()->update();
    UpdateSearchButton();
}

// Sets every row to the state of the box and counts afresh instead of adjusting the old count:
// lists of 5, 3 and 2 rows give 10 when ticked and 0 when cleared.
void CFilterTitlesDlg::OnSelectAll() {
    const bool all = ui_->selectAllBox->isChecked();
    markCount_ = 0;
    for (QListWidget* list : {ui_->symptomList, ui_->systemList, ui_->otherList}) {
        for (int row = 0; row < list->count(); ++row) {
            SetMark(list, row, all);
            if (all) ++markCount_;
        }
        list->viewport()->update();
    }
    UpdateSearchButton();
}

// Both conditions are the ones OnSearch tests again before it does anything, so the two should be
// changed together.
void CFilterTitlesDlg::UpdateSearchButton() {
    ui_->searchButton->setEnabled(markCount_ > 0 && CategoryRow() >= 0);
}

FacetMarks CFilterTitlesDlg::Marks() const {
    return {MarksOf(ui_->symptomList), MarksOf(ui_->systemList), MarksOf(ui_->otherList)};
}

// Expects the facet lists of the restored category to be filled and unmarked, as OnCategoryChosen
// leaves them.
void CFilterTitlesDlg::RestoreFacetSelections(const TsbSavedState& saved) {
    const std::pair<QListWidget*, const QString*> lists[] = {{ui_->symptomList, &saved.symptoms},
                                                             {ui_->systemList, &saved.systems},
                                                             {ui_->otherList, &saved.others}};
    for (const auto& [list, value] : lists) {
        for (const int index : ParseSavedIndexes(*value, list->count())) {
            // Skipping rows already marked keeps markCount_ equal to the number of marked rows: an
            // index saved twice counts once.
            if (IsMarked(list, index) || markCount_ >= kFilterPositions) continue;
            SetMark(list, index, true);
            ++markCount_;
        }
    }
    // OnCategoryChosen has just unticked the box. The saved tick is put back only if at least one
    // mark was restored.
    if (markCount_ > 0) ui_->selectAllBox->setChecked(saved.all);
    UpdateSearchButton();
}

// Stores the model name and the category text beside the row index, because an index alone could
// point to another category once the vehicle or the list changes. With no category selected the
// index is -1 and the text empty.
void CFilterTitlesDlg::SaveState() {
    TsbSavedState state;
    state.vehicle = g_currentVehicle.modelName;
    const int row = CategoryRow();
    state.categoryIndex = row;
    state.category = row >= 0 ? ui_->categoryList->item(row)->text() : QString();
    const FacetMarks marks = Marks();
    state.symptoms = SavedIndexList(marks.symptoms);
    state.systems = SavedIndexList(marks.systems);
    state.others = SavedIndexList(marks.others);
    state.all = ui_->selectAllBox->isChecked();
    SaveTsbState(state);
}

// Takes the choices from the lists, so they are still intact if nothing is found and the user can
// change them and search again.
void CFilterTitlesDlg::OnSearch() {
    const int row = CategoryRow();
    if (row < 0 || markCount_ <= 0) return;
    NavigationState& state = g_navigationState;
    int result = 0;
    {
        // The inner block destroys the wait cursor before a message is shown or the dialog ends.
        const WaitCursor wait;
        state.selectAll = ui_->selectAllBox->isChecked();
        // The filter is emptied before it is filled, so marks of an earlier search cannot add to
        // this one.
        ResetTsbFilterState();
        FillFilterTables(Marks(), TsbSymptomList, TsbSystemList, TsbOtherList, g_tsbFilterState);
        state.tsbNumberListing = false;
        // When tsbCategory is not set, the list was already restricted to categoryCode, so the
        // code is left alone.
        if (state.tsbCategory) state.categoryCode = categoryCodes_[size_t(row)];
        SaveState();
        if (Shell()) Shell()->ClearViewedTitles();
        // Zeroed so that a build that sets no count does not leave that of the previous list.
        state.titleCount = 0;
        result =
            BuildTsbTitleList(false, state.listMode, state.categoryCode, g_tsbFilterState, state.titleCount);
    }
    // Only this result stops the search from finishing. Other faults are reported and still go on
    // to Finish.
    if (result == kTsbNoTitles) {
        ReportErrorBrief(kErrorNoTitles, kSourceProgram, QString(), ZOV_HERE);
        return;
    }
    if (result != 0) ReportListError(result);
    Finish();
}

// Needs neither a category nor marks: the filter stays empty and category 0 is passed. The choices
// on screen are saved all the same, so they come back next time.
void CFilterTitlesDlg::OnSearchByNumber() {
    NavigationState& state = g_navigationState;
    int result = 0;
    {
        const WaitCursor wait;
        ResetTsbFilterState();
        state.selectAll = ui_->selectAllBox->isChecked();
        // This flag outlives the dialog and makes the title rows use the two-line number layout.
        // OnSearch sets it back to false.
        state.tsbNumberListing = true;
        SaveState();
        if (Shell()) Shell()->ClearViewedTitles();
        state.titleCount = 0;
        result = BuildTsbTitleList(true, state.listMode, 0, g_tsbFilterState, state.titleCount);
    }
    if (result != 0) ReportListError(result);
    Finish();
}

// As a screen the dialog does not close itself; it posts a command to the frame. As a modal box it
// ends through the base OnOK, bypassing the override below, which only passes Enter on.
void CFilterTitlesDlg::Finish() {
    cancelled_ = false;
    if (asScreen_) {
        PostFrameCommand(kDisplayTsbTitlesCommand);
        return;
    }
    CScalingDialog::OnOK();
}

void CFilterTitlesDlg::OnOK() {
    // Enter works the list or the button that has the focus.
    QWidget* focus = focusWidget();
    for (CDevListBox* list : {categories_.get(), symptoms_.get(), systems_.get(), others_.get()}) {
        if (list->ListWidget() == focus) {
            list->OnListKey(Qt::Key_Return);
            return;
        }
    }
    // click() does nothing on a disabled button, so Enter cannot start a search that
    // UpdateSearchButton has ruled out.
    if (focus == ui_->searchButton || focus == ui_->numberButton) static_cast<QPushButton*>(focus)->click();
}

// The flag is set before either way out, so Cancelled() is already right when the frame or the
// modal caller goes on.
void CFilterTitlesDlg::OnCancel() {
    cancelled_ = true;
    if (asScreen_) {
        PostFrameCommand(kPreviousScreenCommand);
        return;
    }
    CScalingDialog::OnCancel();
}

bool CFilterTitlesDlg::event(QEvent* event) {
    if (event->type() == platform::MessageEvent::Type()) {
        const auto* message = static_cast<platform::MessageEvent*>(event);
        // The notification code is in the high 16 bits of wParam. Only selection changes of the
        // four known lists are consumed; everything else goes on to the base class.
        if (message->message() == platform::WM_COMMAND && (message->wParam() >> 16) == kListSelChange) {
            const int id = int(message->command());
            if (id == kCategoryList) {
                OnCategoryChosen();
                return true;
            }
            if (QListWidget* list = FacetList(id)) {
                OnFacetChosen(list, list->currentRow());
                return true;
            }
        }
    }
    return CScalingDialog::event(event);
}

void CFilterTitlesDlg::ScaleToScreen(const QRect& fitRect) {
    CScalingDialog::ScaleToScreen(fitRect);
    // The list fonts are loaded again after the base class has scaled the dialog, so that they are
    // chosen for the new size.
    for (CDevListBox* list : {categories_.get(), symptoms_.get(), systems_.get(), others_.get()})
        list->LoadFont();
}
