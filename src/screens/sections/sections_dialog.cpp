/*
 * Runs the sections screen: a chosen category fills the section control, a chosen section fills
 * the titles, and a chosen title is opened after a short pause through a command to the frame. The
 * choices are kept in g_navigationState, from which OnInitDialog rebuilds the screen when it is
 * made again. Clicks arrive as Qt signals and other list choices as messages in event(), and both
 * end in the same handlers. Rows are filled and selected with signals blocked, and the focus is
 * mostly moved by messages the dialog posts to itself. Lists must be built before the rows that
 * show them are filled.
 */
#include "screens/sections/sections_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/product_configuration.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "documents/article/article_set.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "screens/bulletin/title_opening.h"
#include "screens/screen_support.h"
#include "screens/sections/category_navigation.h"
#include "screens/sections/lumenar_buttons.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/app_paths.h"
#include "shared/bitmap_buttons.h"
#include "shared/controls.h"
#include "shared/dev_combo_box.h"
#include "shared/dev_list_box.h"
#include "shared/dev_two_line_list_box.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_sections_dialog.h"
#include "ui_sections_drop_downs.h"
#include "ui_sections_lists.h"

namespace {

constexpr int kSettingLength = 80;
// The titles end this far left of the help buttons' first column (template pixels).
constexpr int kLumenarColumnsFromRight = 115;
constexpr int kLumenarColumnsGap = 8;
const QString kTableOfContents = QStringLiteral("Table of Contents");
const QString kAllSections = QStringLiteral("All Sections");
const QString kDebugArticleTitle = QStringLiteral("Debug Article link");
const QString kDebugArticleFile = QStringLiteral("TEST01.A  ");

// The default is the opposite of the template settings: a missing key, or a value other than
// FALSE, scales the items.
bool ScaleListItems(const QString& section) {
    return platform::GetProfileString(GetZovIniPath(), section, QStringLiteral("ScaleListItems"),
                                      QStringLiteral("TRUE"))
               .left(kSettingLength)
               .compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0;
}

QString Trimmed(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

}  // namespace

// Static, so that it outlives the dialog: OpenSelectedTitle stores the row, and the next dialog
// selects it again. Choosing an ordinary section or the table of contents puts it back to -1,
// because the row would then belong to other titles.
int16_t CSectionsDialog::s_nLastTitleSel = -1;

// The template fixes the shape for the object's life: 12155 has two lists, 12157 two drop-downs,
// and 151 no categories and a section list or drop-down by UseDropDowns. The steps keep an order:
// setupUi makes the controls, the list objects are tied to them by id, the signals are connected,
// and InitDialog comes last because OnInitDialog uses all of these.
CSectionsDialog::CSectionsDialog(const QRect& screenRect, int templateId, QWidget* owner)
    : CScalingDialog(g_pScreenScaler, templateId, owner, screenRect, true, false),
      screenRect_(screenRect),
      categoriesOnScreen_(templateId != kSectionsOnlyTemplate),
      categoryCombo_(templateId == kDropDownsTemplate),
      sectionCombo_(templateId == kDropDownsTemplate ||
                    (templateId == kSectionsOnlyTemplate && ReadSectionScreenSettings().useDropDowns)),
      keys_(new ListKeyForwarder(this)),
      lumenarScreen_(templateId == kCategoryListsTemplate &&
                     !CurrentProductConfiguration().vehicleListFiles) {
    // Drops the flags of a separate window, so that the screen lies inside its owner.
    setWindowFlags(Qt::Widget);
    if (templateId == kCategoryListsTemplate) {
        listsUi_ = std::make_unique<Ui::CSectionsLists>();
        listsUi_->setupUi(this);
    } else if (templateId == kDropDownsTemplate) {
        dropDownsUi_ = std::make_unique<Ui::CSectionsDropDowns>();
        dropDownsUi_->setupUi(this);
    } else {
        sectionsUi_ = std::make_unique<Ui::CSectionsDialog>();
        sectionsUi_->setupUi(this);
    }
    const QString zov = GetZovIniPath();
    const QString categorySource = QStringLiteral("Categories List");
    const QString sectionSource = QStringLiteral("Sections List");
    const bool scaleCategories = ScaleListItems(categorySource);
    const bool scaleSections = ScaleListItems(sectionSource);
    if (categoryCombo_) {
        categoryComboBox_ = std::make_unique<CDevComboBox>(scaleCategories);
        categoryComboBox_->SetControl(kCategoryCombo, this);
        categoryComboBox_->SetIniSource(categorySource, zov);
    } else if (categoriesOnScreen_) {
        categoryList_ = std::make_unique<CDevListBox>(scaleCategories);
        categoryList_->SetControl(kCategoryList, this);
        categoryList_->SetIniSource(categorySource, zov);
    }
    // Exactly one of sectionComboBox_ and sectionList_ exists from here on, so later code may test
    // one and use the other in its else. The category pair differs: template 151 has neither.
    if (sectionCombo_) {
        sectionComboBox_ = std::make_unique<CDevComboBox>(scaleSections);
        sectionComboBox_->SetControl(kSectionCombo, this);
        sectionComboBox_->SetIniSource(sectionSource, zov);
    } else {
        sectionList_ = std::make_unique<CDevListBox>(scaleSections);
        sectionList_->SetControl(kSectionList, this);
        sectionList_->SetIniSource(sectionSource, zov);
    }
    titleList_ = std::make_unique<CDevTwoLineListBox>();
    titleList_->SetControl(kTitleList, this);
    titleList_->SetIniSource(QStringLiteral("Articles List"), zov);

    // A control the template lacks gives a null cast and no connection. Template 151 has both
    // section controls, so both get connected, but OnInitDialog hides the unused one. These
    // signals come from the user's action, not from rows selected by code.
    if (auto* list = qobject_cast<QListWidget*>(FindControl(this, kCategoryList)))
        connect(list, &QListWidget::itemClicked, this, &CSectionsDialog::OnCategoryChosen);
    if (auto* combo = qobject_cast<QComboBox*>(FindControl(this, kCategoryCombo)))
        connect(combo, &QComboBox::activated, this, &CSectionsDialog::OnCategoryChosen);
    if (auto* list = qobject_cast<QListWidget*>(FindControl(this, kSectionList)))
        connect(list, &QListWidget::itemClicked, this, &CSectionsDialog::OnSectionChosen);
    if (auto* combo = qobject_cast<QComboBox*>(FindControl(this, kSectionCombo)))
        connect(combo, &QComboBox::activated, this, &CSectionsDialog::OnSectionChosen);
    connect(TitleList(), &QListWidget::itemClicked, this, &CSectionsDialog::OnTitleChosen);
    const std::pair<int, void (CSectionsDialog::*)()> buttons[] = {
        {kBulletinsButton, &CSectionsDialog::OnTsbButton},
        {kQuickFixButton, &CSectionsDialog::OnQuickFixButton},
        {kTechTipsButton, &CSectionsDialog::OnTechTipsButton},
        {kPromButton, &CSectionsDialog::OnPromButton},
    };
    for (const auto& [id, handler] : buttons) {
        if (auto* button = qobject_cast<QPushButton*>(FindControl(this, id)))
            connect(button, &QPushButton::clicked, this, handler);
    }
    if (auto* prom = qobject_cast<CStateBitmapButton*>(FindControl(this, kPromButton)))
        promButtonLoaded_ = prom->AutoLoad(kPromButton, this);
    auto* search = qobject_cast<QLineEdit*>(FindControl(this, kSearchEdit));
    connect(search, &QLineEdit::textChanged, this, &CSectionsDialog::OnSearchChanged);
    // A chosen title is not opened at once: the timer runs out once per choice and then opens
    // whatever title is selected at that moment.
    openPause_.setSingleShot(true);
    openPause_.setInterval(kOpenPauseMs);
    connect(&openPause_, &QTimer::timeout, this, &CSectionsDialog::OpenSelectedTitle);
    TrackHelpContext(this, kHelpContext);
    InitDialog();
}

CSectionsDialog::~CSectionsDialog() {
    // The help buttons hide their places before the places go with the window.
    lumenarButtons_.reset();
}

QListWidget* CSectionsDialog::TitleList() const {
    return qobject_cast<QListWidget*>(FindControl(this, kTitleList));
}

QWidget* CSectionsDialog::SectionsControl() const {
    return FindControl(this, sectionCombo_ ? kSectionCombo : kSectionList);
}

QWidget* CSectionsDialog::CategoryControl() const {
    if (!categoriesOnScreen_) return nullptr;
    return FindControl(this, categoryCombo_ ? kCategoryCombo : kCategoryList);
}

bool CSectionsDialog::IsTitleListEmpty() const {
    return TitleList()->count() == 0;
}

bool CSectionsDialog::OnInitDialog() {
    // The order around the base call matters. The titles are narrowed first, so that the layout
    // recorded for scaling already has their new width; the button places are made afterwards, so
    // that they are not part of it.
    if (lumenarScreen_) KeepTitlesClearOfLumenarButtons();
    CScalingDialog::OnInitDialog();
    if (lumenarScreen_) MakeLumenarPlaces();
    // Without a working scaler the dialog takes the given rectangle itself; an empty one leaves
    // the size as it is.
    if ((!Scaler() || !Scaler()->IsEnabled()) && !screenRect_.isEmpty()) setGeometry(screenRect_);
    if (sectionsUi_)
        (sectionCombo_ ? sectionsUi_->sectionList : static_cast<QWidget*>(sectionsUi_->sectionCombo))->hide();
    if (categoryList_) {
        categoryList_->Initialize(false);
        keys_->Watch(categoryList_.get());
        categoryList_->ListWidget()->installEventFilter(this);
    }
    if (categoryComboBox_) categoryComboBox_->Initialize();
    if (sectionList_) {
        sectionList_->Initialize(false);
        keys_->Watch(sectionList_.get());
        sectionList_->ListWidget()->installEventFilter(this);
    }
    if (sectionComboBox_) sectionComboBox_->Initialize();
    titleList_->InitializeTwoLine();
    keys_->Watch(titleList_.get());
    // Mouse presses reach a list's viewport and focus changes the list itself, which is why this
    // filter is set on the viewport and those above on the list widgets.
    TitleList()->viewport()->installEventFilter(this);
    StretchTitleList();
    UpdateSectionsLabel();

    NavigationState& state = g_navigationState;
    if (categoriesOnScreen_) {
        FillCategoryList();
        // The row after the last category stands for all categories. With 7 categories they have
        // rows 0 to 6 and the table of contents row 7, which is categoryCount; FillCategoryList
        // must have set that count first.
        shownCategory_ = state.categoryIndex == kAllCategories ? state.categoryCount : state.categoryIndex;
    } else {
        shownCategory_ = -1;
    }
    // With categories on screen and no section chosen, the section control stays empty until a
    // category is picked. Template 151 has no such step and fills it at once.
    if (state.sectionIndex != -1 || !categoriesOnScreen_) FillSectionList();
    if (state.sectionIndex != -1) {
        // A count above zero means that the titles of this section are already built, and they are
        // shown again without a new build.
        if (state.titleCount == 0 && state.sectionIndex < int(g_pSectionList.size())) {
            const int status =
                BuildArticleList(g_pSectionList[size_t(state.sectionIndex)].code, state.titleCount);
            if (status != 0) ReportListError(status);
        }
        FillTitleList();
        if (lumenarScreen_) MakeLumenarButtons();
    } else if (state.categoryIndex == kAllCategories) {
        state.titleCount = 0;
        const int status = BuildAllSectionsArticleList(state.titleCount);
        if (status != 0) ReportListError(status);
        FillTitleList();
    }

    if (state.sectionIndex != -1) {
        SelectCategoryRow(shownCategory_);
        SelectSectionRow(state.sectionIndex);
        QListWidget* titles = TitleList();
        const int last = s_nLastTitleSel;
        // The kept row is checked against the present count, since the rebuilt list may be
        // shorter. Signals are blocked so that selecting the row sets nothing else off.
        if (last >= 0 && last < titles->count()) {
            const QSignalBlocker quiet(titles);
            titles->setCurrentRow(last, QItemSelectionModel::ClearAndSelect);
            titles->scrollToItem(titles->item(last), QAbstractItemView::PositionAtTop);
        }
        // Posted rather than set here, because OnFocusControl passes over controls that are not
        // yet visible.
        platform::PostMessage(this, kFocusControlMessage, kTitleList);
    } else if (state.categoryIndex == kAllCategories) {
        SelectCategoryRow(shownCategory_);
        platform::PostMessage(this, kFocusControlMessage, kSearchEdit);
    } else if (!categoriesOnScreen_) {
        platform::PostMessage(this, kFocusControlMessage, sectionCombo_ ? kSectionCombo : kSectionList);
    } else {
        platform::PostMessage(this, kFocusControlMessage, categoryCombo_ ? kCategoryCombo : kCategoryList);
    }
    return false;
}

void CSectionsDialog::KeepTitlesClearOfLumenarButtons() {
    if (!Shell() || !Shell()->LumenarFlag() || !listsUi_) return;
    // Worked in template pixels, before scaling. At a width of 640 this gives 640 - 115 - 8 = 517:
    // a control reaching 517 or further now ends at 516, its left edge unchanged, and 8 pixels
    // stay free before the buttons' first column at 525.
    const int right = width() - kLumenarColumnsFromRight - kLumenarColumnsGap;
    for (QWidget* control :
         {static_cast<QWidget*>(listsUi_->titlesLabel), static_cast<QWidget*>(listsUi_->searchEdit),
          static_cast<QWidget*>(listsUi_->titleList)}) {
        QRect area = control->geometry();
        if (area.right() >= right) area.setRight(right - 1);
        control->setGeometry(area);
    }
}

// The places live as long as the dialog, while lumenarButtons_ is replaced with each section and
// is null in between. So the callbacks look it up when they run and do nothing without it.
void CSectionsDialog::MakeLumenarPlaces() {
    // Created after the layout is recorded: the help buttons place them themselves.
    for (int id = CLumenarButtons::kFirstControlId; id <= CLumenarButtons::kLastControlId; ++id) {
        auto* place = new CLumenarButtonPlace(
            id,
            [this](QPainter& painter, int controlId, bool pressed) {
                if (lumenarButtons_) lumenarButtons_->DrawButton(painter, controlId, pressed);
            },
            this);
        connect(place, &QAbstractButton::clicked, this, [this, id] {
            if (lumenarButtons_) lumenarButtons_->OnButton(id);
        });
    }
}

void CSectionsDialog::MakeLumenarButtons() {
    // The old object must go before the new one is made. Its destructor hides the shared places,
    // and in a plain assignment that would happen last, hiding buttons the new object had already
    // shown.
    lumenarButtons_.reset();
    lumenarButtons_ =
        std::make_unique<CLumenarButtons>(this, g_currentVehicle.makeName, g_navigationState.sectionTitle);
}

void CSectionsDialog::StretchTitleList() {
    StretchTitleListAboveTotal(this, TitleList(), FindControl(this, kTotalLabel));
}

void CSectionsDialog::ReportListError(int status) {
    ReportError(uint32_t(status), kSourceIndex, QString(), ZOV_HERE);
}

void CSectionsDialog::UpdateSectionsLabel() {
    auto* label = qobject_cast<QLabel*>(FindControl(this, kSectionsLabel));
    // The text doubles an ampersand so that it shows as one: a label reads its ampersands as
    // mnemonics only when it has a buddy.
    if (!label->buddy()) label->setBuddy(FindControl(this, sectionCombo_ ? kSectionCombo : kSectionList));
    label->setText(SectionsLabelText(g_navigationState.categoryTitle, g_navigationState.categoryIndex,
                                     categoriesOnScreen_));
}

void CSectionsDialog::FillCategoryList() {
    int count = 0;
    const CurrentVehicle& vehicle = g_currentVehicle;
    const int status = BuildVehicleCategoryList(vehicle.yearCode, vehicle.makeCode, vehicle.modelCode, count);
    if (status != 0) {
        ReportListError(status);
        // After a failure the table of contents is the sole row, 0, and equals the count of 0, so
        // OnCategoryChosen still recognises it.
        count = 0;
    }
    g_navigationState.categoryCount = uint16_t(std::max(count, 0));
    QStringList names;
    for (int i = 0; i < count && i < int(g_pCategoryList.size()); ++i)
        names << Trimmed(g_pCategoryList[size_t(i)].nameText());
    names << kTableOfContents;
    if (categoryList_) {
        QListWidget* list = categoryList_->ListWidget();
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(names);
    } else if (categoryComboBox_) {
        QComboBox* combo = categoryComboBox_->ComboBox();
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(names);
        // A drop-down takes its first item as current when items are added to an empty one; -1
        // leaves it without a choice.
        combo->setCurrentIndex(-1);
    }
}

// Rows, count, titles and help buttons of the last category are cleared before anything can return
// early, so a category without sections shows none of them. Reads categoryIndex, which the caller
// must have set.
void CSectionsDialog::FillSectionList() {
    NavigationState& state = g_navigationState;
    sectionRows_ = SectionRows();
    sectionCount_ = 0;
    if (sectionList_) {
        const QSignalBlocker quiet(sectionList_->ListWidget());
        sectionList_->ListWidget()->clear();
    } else {
        const QSignalBlocker quiet(sectionComboBox_->ComboBox());
        sectionComboBox_->ComboBox()->clear();
    }
    TitleList()->clear();
    lumenarButtons_.reset();
    if (state.categoryIndex == kAllCategories) {
        state.sectionTitle = kAllSections;
        // The section control was just emptied, so OnSectionChosen finds no text: it builds no
        // titles and merely gives the title list the focus. Building the titles of all sections is
        // left to the caller.
        OnSectionChosen();
        return;
    }
    if (CurrentProductConfiguration().tsbEdition) {
        for (const int id : {kTechTipsButton, kQuickFixButton}) {
            if (QWidget* button = FindControl(this, id)) button->hide();
        }
    }
    // Done before the early returns below, so that no button stays enabled from the category shown
    // before.
    for (const int id : {kBulletinsButton, kTechTipsButton, kQuickFixButton}) {
        if (QWidget* button = FindControl(this, id)) button->setEnabled(false);
    }
    if (QWidget* prom = FindControl(this, kPromButton)) prom->hide();
    // A category position outside the list, such as one kept from before a failed build, leaves
    // the sections empty.
    if (state.categoryIndex < 0 || state.categoryIndex >= int(g_pCategoryList.size())) return;
    const int status =
        BuildCategorySectionList(g_pCategoryList[size_t(state.categoryIndex)].code, sectionCount_);
    if (status != 0) ReportListError(status);
    if (sectionCount_ <= 0) return;
    // The template without buttons lists the special sections among the others.
    const bool listsOwnScreens = categoriesOnScreen_ && !categoryCombo_ && !sectionCombo_;
    sectionRows_ = listsOwnScreens
                       ? ListedSectionsWithOwnScreens(g_pSectionList, sectionCount_,
                                                      CurrentProductConfiguration().vehicleListFiles)
                       : ListedSections(g_pSectionList, sectionCount_);
    if (!listsOwnScreens) EnableOwnScreenButtons();
    if (sectionList_) {
        const QSignalBlocker quiet(sectionList_->ListWidget());
        sectionList_->ListWidget()->addItems(sectionRows_.rows);
    } else {
        QComboBox* combo = sectionComboBox_->ComboBox();
        const QSignalBlocker quiet(combo);
        combo->addItems(sectionRows_.rows);
        combo->setCurrentIndex(-1);
    }
}

// Shows the titles already built: the caller must have built the article list and set titleCount.
// The line height is measured before the rows are added.
void CSectionsDialog::FillTitleList() {
    const WaitCursor wait;
    QListWidget* titles = TitleList();
    const QSignalBlocker quiet(titles);
    titles->clear();
    titleList_->MeasureLineHeight(IsTwoLineTitleMode() ? 2 : 1);
    const uint16_t count = g_navigationState.titleCount;
    FillTitleRows(titles, count);
    qobject_cast<QLabel*>(FindControl(this, kTotalLabel))->setText(QStringLiteral("Total: %1").arg(count));
}

int CSectionsDialog::CategoryRow() const {
    if (categoryList_) {
        const QListWidget* list = categoryList_->ListWidget();
        const int row = list->currentRow();
        // A Qt list can have a current row that is not selected, as after clearSelection; that
        // counts as no choice.
        return row >= 0 && list->item(row)->isSelected() ? row : -1;
    }
    return categoryComboBox_ ? categoryComboBox_->ComboBox()->currentIndex() : -1;
}

// Gives the text rather than the row, because rows may leave sections out; OnSectionChosen finds
// the position in g_pSectionList by name.
QString CSectionsDialog::SectionText() const {
    if (sectionList_) {
        const QList<QListWidgetItem*> selected = sectionList_->ListWidget()->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text();
    }
    const QComboBox* combo = sectionComboBox_->ComboBox();
    return combo->currentIndex() >= 0 ? combo->currentText() : QString();
}

// Takes a position in g_pSectionList, not a row. For a section without a row the drop-down is set
// to no choice, while the list keeps the selection it has.
void CSectionsDialog::SelectSectionRow(int entry) {
    const int row = sectionRows_.RowOf(entry);
    if (sectionList_) {
        QListWidget* list = sectionList_->ListWidget();
        const QSignalBlocker quiet(list);
        if (row >= 0) list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    } else {
        const QSignalBlocker quiet(sectionComboBox_->ComboBox());
        sectionComboBox_->ComboBox()->setCurrentIndex(row);
    }
}

void CSectionsDialog::SelectCategoryRow(int row) {
    if (categoryList_) {
        QListWidget* list = categoryList_->ListWidget();
        const QSignalBlocker quiet(list);
        if (row >= 0 && row < list->count()) list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    } else if (categoryComboBox_) {
        const QSignalBlocker quiet(categoryComboBox_->ComboBox());
        categoryComboBox_->ComboBox()->setCurrentIndex(row);
    }
}

// Choosing a category forgets the section. The category index is stored before FillSectionList and
// the label, which both read it.
void CSectionsDialog::OnCategoryChosen() {
    const int row = CategoryRow();
    if (row < 0) return;
    shownCategory_ = row;
    NavigationState& state = g_navigationState;
    state.sectionIndex = -1;
    if (row == state.categoryCount) {
        state.categoryIndex = kAllCategories;
        BuildCategoryTitle();
        UpdateSectionsLabel();
        state.listMode = kListArticles;
        // Must come before the titles are built and filled, as it clears the title list.
        FillSectionList();
        state.titleCount = 0;
        s_nLastTitleSel = -1;
        if (Shell()) Shell()->ClearViewedTitles();
        const int status = BuildAllSectionsArticleList(state.titleCount);
        if (status != 0) ReportListError(status);
        FillTitleList();
        platform::PostMessage(this, kFocusControlMessage, kSearchEdit);
        return;
    }
    // An ordinary category shows no titles yet: FillSectionList has emptied them, and they come
    // with the choice of a section.
    state.categoryIndex = int16_t(row);
    BuildCategoryTitle();
    UpdateSectionsLabel();
    FillSectionList();
    platform::PostMessage(this, kFocusControlMessage, sectionCombo_ ? kSectionCombo : kSectionList);
}

void CSectionsDialog::OnSectionChosen() {
    const QString text = SectionText();
    NavigationState& state = g_navigationState;
    if (!text.isEmpty()) {
        // The row's text leads back to the section's position. With QUICK FIX left out between
        // BRAKES and ENGINE, ENGINE is row 1 but is found at position 2, and that is what
        // sectionIndex keeps.
        const int found = FindSectionByText(g_pSectionList, sectionCount_, text);
        if (found >= 0) {
            state.sectionIndex = int16_t(found);
            state.sectionTitle = text;
        }
        // Comes after the section is stored and before the titles are touched: when another screen
        // takes over, the titles, their count and the last selected row stay as they were.
        if (categoriesOnScreen_ && OpenOwnScreenSection(text)) return;
        s_nLastTitleSel = -1;
        if (Shell()) Shell()->ClearViewedTitles();
        // Set to zero first, so that a text that names no section shows an empty list and a total
        // of 0.
        state.titleCount = 0;
        state.listMode = kListArticles;
        state.tsbNumberListing = false;
        if (found >= 0) {
            const int status = BuildArticleList(g_pSectionList[size_t(found)].code, state.titleCount);
            if (status != 0) ReportListError(status);
        }
        FillTitleList();
        if (lumenarScreen_) MakeLumenarButtons();
    }
    TitleList()->setFocus();
}

void CSectionsDialog::OnTitleChosen() {
    // A second click of a double click must not open the title again.
    if (!openPause_.isActive()) openPause_.start();
}

// Runs when the pause ends and takes the selection as it is then. Without a selected title it
// records -1 and opens nothing.
void CSectionsDialog::OpenSelectedTitle() {
    QListWidget* titles = TitleList();
    const int i =
        titles->currentRow() >= 0 && titles->currentItem()->isSelected() ? titles->currentRow() : -1;
    NavigationState& state = g_navigationState;
    s_nLastTitleSel = int16_t(i);
    if (Shell()) Shell()->SetPendingTitleIndex(int16_t(i));
    if (i < 0) return;
    // With auto-load on, the row chosen does not matter for what is opened: the fixed debug title
    // and file name are used, and PrepareTitleOpening is not called.
    if (ArticleAutoLoad()) {
        state.chosenTitle = kDebugArticleTitle;
        state.chosenFileName = kDebugArticleFile;
        state.titleIndex = uint16_t(i);
        ShowWaitCursorUntilIdle();
        if (Shell()) Shell()->SetRecordNextArticle(true);
        PostFrameCommand(kOpenArticleCommand);
        return;
    }
    SetCurrentArticleIndex(int16_t(i));
    const QString text = titles->item(i)->text();
    if (text.isEmpty()) {
        // An empty title stands for the bulletins.
        OnTsbButton();
        return;
    }
    // When this declines, titleIndex keeps its value and no command is posted. The state is
    // complete before PostFrameCommand, since the frame acts on it.
    if (!PrepareTitleOpening(i, text, this)) return;
    state.titleIndex = uint16_t(i);
    ShowWaitCursorUntilIdle();
    if (Shell()) Shell()->SetRecordNextArticle(true);
    PostFrameCommand(kOpenArticleCommand);
}

// Selects the first title that begins with the text, case ignored, without opening it. With "br"
// typed, "Brake Fluid" is selected if it comes before "Brake Pads".
void CSectionsDialog::OnSearchChanged(const QString& text) {
    QListWidget* titles = TitleList();
    const QSignalBlocker quiet(titles);
    int found = -1;
    for (int i = 0; !text.isEmpty() && i < titles->count() && found < 0; ++i) {
        if (titles->item(i)->text().startsWith(text, Qt::CaseInsensitive)) found = i;
    }
    if (found < 0) {
        // The current row remains after this, and for that reason OpenSelectedTitle also asks
        // whether the item is selected.
        titles->clearSelection();
        return;
    }
    titles->setCurrentRow(found, QItemSelectionModel::ClearAndSelect);
    titles->scrollToItem(titles->item(found));
}

void CSectionsDialog::OnFocusControl(int id) {
    QWidget* control = FindControl(this, id);
    if (!control || !control->isVisible()) return;
    switch (id) {
        case kSectionList:
        case kCategoryList:
        case kTitleList:
        case kSearchEdit:
            control->setFocus();
            break;
        case kSectionCombo:
            // For all categories the section drop-down is empty, so it gets neither the focus nor
            // an open popup.
            if (g_navigationState.categoryIndex == kAllCategories) break;
            [[fallthrough]];
        case kCategoryCombo:
            control->setFocus();
            if (auto* combo = qobject_cast<QComboBox*>(control)) combo->showPopup();
            break;
        default:
            break;
    }
}

// Moving through a list need not choose anything. When the focus leaves, the selection returns to
// the row whose contents are shown, so list and contents agree; with nothing chosen yet it stays.
void CSectionsDialog::OnListKillFocus(int id) {
    if (id == kSectionList) {
        if (g_navigationState.sectionIndex >= 0) SelectSectionRow(g_navigationState.sectionIndex);
    } else if (shownCategory_ >= 0) {
        SelectCategoryRow(shownCategory_);
    }
}

bool CSectionsDialog::event(QEvent* event) {
    if (event->type() == platform::MessageEvent::Type()) {
        const auto* message = static_cast<platform::MessageEvent*>(event);
        if (message->message() == kFocusControlMessage) {
            OnFocusControl(int(message->wParam()));
            return true;
        }
        // The high word of wParam holds the notification and command() the control's id. Other
        // notifications and ids go on to the base class.
        if (message->message() == platform::WM_COMMAND && (message->wParam() >> 16) == kListSelChange) {
            switch (message->command()) {
                case kSectionList:
                    OnSectionChosen();
                    return true;
                case kCategoryList:
                    OnCategoryChosen();
                    return true;
                case kTitleList:
                    OnTitleChosen();
                    return true;
                default:
                    break;
            }
        }
    }
    return CScalingDialog::event(event);
}

bool CSectionsDialog::eventFilter(QObject* watched, QEvent* event) {
    // While a title waits to be opened, a press on the titles is swallowed with a beep. It would
    // otherwise move the selection, and the timer would open the other title.
    if (event->type() == QEvent::MouseButtonPress && watched == TitleList()->viewport() &&
        openPause_.isActive()) {
        platform::MessageBeep(platform::MB_ICONASTERISK);
        return true;
    }
    // The focus change is only watched: the event still goes on to the base class.
    if (event->type() == QEvent::FocusOut) {
        if (sectionList_ && watched == sectionList_->ListWidget()) OnListKillFocus(kSectionList);
        if (categoryList_ && watched == categoryList_->ListWidget()) OnListKillFocus(kCategoryList);
    }
    return CScalingDialog::eventFilter(watched, event);
}

void CSectionsDialog::OnOK() {
    // Enter chooses the caret item of the list that has the focus.
    QWidget* focus = focusWidget();
    // Lists the template lacks are null and skipped. The cast gives the three pointers one type
    // for the loop; drop-downs are not handled here.
    for (CDevListBox* list :
         {categoryList_.get(), sectionList_.get(), static_cast<CDevListBox*>(titleList_.get())}) {
        if (list && list->ListWidget() == focus) list->OnListKey(Qt::Key_Return);
    }
}

// Leaves in two steps: from the titles the focus goes back to the sections, and from elsewhere the
// frame is asked for the previous screen.
void CSectionsDialog::OnCancel() {
    if (TitleList()->hasFocus()) {
        if (QWidget* sections = SectionsControl()) sections->setFocus();
        return;
    }
    PostFrameCommand(kPreviousScreenCommand);
}

// The base class goes first, because what follows depends on the new size and scale. Fonts are
// loaded before the title line is measured, and the help buttons are placed last, by the dialog's
// final size.
void CSectionsDialog::ScaleToScreen(const QRect& fitRect) {
    CScalingDialog::ScaleToScreen(fitRect);
    if (categoryList_) categoryList_->LoadFont();
    if (categoryComboBox_) categoryComboBox_->LoadFont();
    if (sectionList_) sectionList_->LoadFont();
    if (sectionComboBox_) sectionComboBox_->LoadFont();
    titleList_->LoadFont();
    titleList_->MeasureLineHeight(IsTwoLineTitleMode() ? 2 : 1);
    StretchTitleList();
    if (lumenarButtons_) lumenarButtons_->LayoutButtons();
}
