/*
 * Lists the titles of g_navigationState when the dialog is initialized and turns the user's pick
 * into a command for the frame. A mouse click (after the openPause_ timer), a list command in
 * event() and OnOK() lead to OpenSelectedTitle(), which records the row, prepares the article and
 * posts the open command. The row goes into a static member, so the next instance of the screen
 * can select it again in FillTitleList(). List changes made by the code itself, when filling or
 * searching, run with the list's signals blocked.
 */
#include "screens/bulletin/tsb_titles_dlg.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "data/navigation_state.h"
#include "documents/article/article_set.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "screens/bulletin/title_opening.h"
#include "screens/screen_support.h"
#include "shared/app_paths.h"
#include "shared/dev_two_line_list_box.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_tsb_titles_dlg.h"

namespace {

constexpr unsigned kOpenArticleCommand = 32785;
constexpr unsigned kPreviousScreenCommand = 716;
const QString kDebugArticleTitle = QStringLiteral("Debug Article link");
const QString kDebugArticleFile = QStringLiteral("TEST01.A  ");

}  // namespace

int16_t CTSBTitlesDlg::s_nLastTsbTitleSel = -1;

CTSBTitlesDlg::CTSBTitlesDlg(const QRect& screenRect, QWidget* owner)
    : CScalingDialog(g_pScreenScaler, kTemplateId, owner, screenRect, true, false),
      ui_(std::make_unique<Ui::CTSBTitlesDlg>()),
      titles_(std::make_unique<CDevTwoLineListBox>()),
      keys_(new ListKeyForwarder(this)),
      screenRect_(screenRect) {
    // Qt::Widget takes away the window flag a QDialog normally has, so the screen lies inside its
    // owner instead of floating as a window of its own.
    setWindowFlags(Qt::Widget);
    ui_->setupUi(this);
    // The controls exist only after setupUi(), so the list wrapper and the connections have to
    // follow it.
    titles_->SetControl(kTitleList, this);
    titles_->SetIniSource(QStringLiteral("Articles List"), GetZovIniPath());
    connect(ui_->titleList, &QListWidget::itemClicked, this, [this] {
        // A second click of a double click must not open the title again.
        if (!openPause_.isActive()) openPause_.start();
    });
    connect(ui_->searchEdit, &QLineEdit::textChanged, this, &CTSBTitlesDlg::OnSearchChanged);
    openPause_.setSingleShot(true);
    openPause_.setInterval(kOpenPauseMs);
    connect(&openPause_, &QTimer::timeout, this, &CTSBTitlesDlg::OpenSelectedTitle);
    TrackHelpContext(this, kHelpContext);
    // Comes last because initialization works with titles_, keys_ and the controls prepared above.
    InitDialog();
}

// Defined here and not in the header, where the types held by the unique_ptr members are only
// forward-declared and could not be deleted.
CTSBTitlesDlg::~CTSBTitlesDlg() = default;

QListWidget* CTSBTitlesDlg::TitleList() const {
    return ui_->titleList;
}

bool CTSBTitlesDlg::IsTitleListEmpty() const {
    return ui_->titleList->count() == 0;
}

QStringList CTSBTitlesDlg::ListedTitles() const {
    QStringList rows;
    for (int i = 0; i < ui_->titleList->count(); ++i)
        rows << ui_->titleList->item(i)->text();
    return rows;
}

bool CTSBTitlesDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    // Without an enabled scaler the rectangle given to the constructor is applied directly; an
    // empty one leaves the geometry alone.
    if ((!Scaler() || !Scaler()->IsEnabled()) && !screenRect_.isEmpty()) setGeometry(screenRect_);
    titles_->InitializeTwoLine();
    keys_->Watch(titles_.get());
    // Mouse presses in a QListWidget arrive at its viewport, so the filter has to sit there for
    // eventFilter() to see them.
    ui_->titleList->viewport()->installEventFilter(this);
    StretchTitleList();
    FillTitleList();
    ui_->titleList->setFocus();
    return true;
}

void CTSBTitlesDlg::FillTitleList() {
    QListWidget* list = ui_->titleList;
    // Clearing the list and restoring the selection would otherwise emit the same signals as a
    // pick by the user.
    const QSignalBlocker quiet(list);
    list->clear();
    titles_->MeasureLineHeight(IsTwoLineTitleMode() ? 2 : 1);
    const uint16_t count = g_navigationState.titleCount;
    FillTitleRows(list, count);
    ui_->totalLabel->setText(QStringLiteral("Total: %1").arg(count));
    const int last = s_nLastTsbTitleSel;
    // The remembered value is a row number, and the list may have become shorter since: 40 against
    // 12 rows selects nothing, while 3 selects the fourth row and scrolls it to the top.
    if (last >= 0 && last < list->count()) {
        list->setCurrentRow(last, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(last), QAbstractItemView::PositionAtTop);
    }
}

void CTSBTitlesDlg::StretchTitleList() {
    StretchTitleListAboveTotal(this, ui_->titleList, ui_->totalLabel);
}

void CTSBTitlesDlg::OpenSelectedTitle() {
    QListWidget* list = ui_->titleList;
    // Qt keeps the current row apart from the selection: clearSelection() in OnSearchChanged()
    // leaves a current row behind. Such an unselected row counts as no choice and gives -1.
    const int i = list->currentRow() >= 0 && list->currentItem()->isSelected() ? list->currentRow() : -1;
    // Stored and passed to the shell before the test for a missing choice, so -1 also replaces an
    // earlier row.
    s_nLastTsbTitleSel = int16_t(i);
    if (Shell()) Shell()->SetPendingTitleIndex(int16_t(i));
    if (i < 0) return;
    NavigationState& state = g_navigationState;
    // In this mode the fixed title and file name go to the frame instead of the listed one, and
    // PrepareTitleOpening() is skipped; a row must still be selected to get this far.
    if (ArticleAutoLoad()) {
        state.chosenTitle = kDebugArticleTitle;
        state.chosenFileName = kDebugArticleFile;
        ShowWaitCursorUntilIdle();
        PostFrameCommand(kOpenArticleCommand);
        return;
    }
    SetCurrentArticleIndex(int16_t(i));
    // When the preparation fails no command is posted, and the screen stays as it is.
    if (!PrepareTitleOpening(i, list->item(i)->text(), this)) return;
    ShowWaitCursorUntilIdle();
    PostFrameCommand(kOpenArticleCommand);
}

// Selects the first row that begins with the typed text, ignoring case: with rows "ABS lamp",
// "Brake noise" and "Brake pull", typing "br" selects the second. Empty text or no match clears
// the selection, so Enter then opens nothing.
void CTSBTitlesDlg::OnSearchChanged(const QString& text) {
    QListWidget* list = ui_->titleList;
    const QSignalBlocker quiet(list);
    // The test for empty text belongs to the loop condition because every string starts with the
    // empty string; without it, erasing the search would select row 0.
    for (int i = 0; !text.isEmpty() && i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            list->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
            list->scrollToItem(list->item(i));
            return;
        }
    }
    list->clearSelection();
}

// Enter opens a title only from the list or the search field; from another control it just moves
// the focus to the list, and the next Enter opens.
void CTSBTitlesDlg::OnOK() {
    QWidget* focus = focusWidget();
    if (focus != ui_->titleList && focus != ui_->searchEdit) {
        ui_->titleList->setFocus();
        return;
    }
    OpenSelectedTitle();
}

void CTSBTitlesDlg::OnCancel() {
    PostFrameCommand(kPreviousScreenCommand);
}

bool CTSBTitlesDlg::event(QEvent* event) {
    if (event->type() == platform::MessageEvent::Type()) {
        const auto* message = static_cast<platform::MessageEvent*>(event);
        // The low word of a WM_COMMAND wParam is the control and the high word the notification
        // code, hence the shift by 16.
        if (message->message() == platform::WM_COMMAND && message->command() == kTitleList &&
            (message->wParam() >> 16) == kListSelChange) {
            OpenSelectedTitle();
            return true;
        }
    }
    return CScalingDialog::event(event);
}

bool CTSBTitlesDlg::eventFilter(QObject* watched, QEvent* event) {
    // While the pause runs, a further press in the list is answered with a beep and swallowed, so
    // the mouse cannot move the selection between the click and the moment the timer opens the
    // row.
    if (event->type() == QEvent::MouseButtonPress && watched == ui_->titleList->viewport() &&
        openPause_.isActive()) {
        platform::MessageBeep(platform::MB_ICONASTERISK);
        return true;
    }
    return CScalingDialog::eventFilter(watched, event);
}

void CTSBTitlesDlg::ScaleToScreen(const QRect& fitRect) {
    CScalingDialog::ScaleToScreen(fitRect);
    // The font is loaded before the line height is measured, and the list is stretched last, once
    // the row height is settled.
    titles_->LoadFont();
    titles_->MeasureLineHeight(IsTwoLineTitleMode() ? 2 : 1);
    StretchTitleList();
}
