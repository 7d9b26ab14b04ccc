/*
 * Lists the headings, tables or figures of the open article and takes the view to the line of the
 * chosen one. Fill reads lists of record positions through the document and puts each position
 * into its item's text, behind a far tab stop, so a choice can be resolved from the text alone.
 * Mouse selections and the list box's own notices both end in OnChoose. Closing is requested from
 * the frame by a command, and closing_ keeps later choices and a loss of activation from acting in
 * the meantime.
 */
#include "documents/article/article_list_dlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

#include "documents/article/article_doc.h"
#include "documents/article/article_markers.h"
#include "documents/article/article_records.h"
#include "documents/article/article_view.h"
#include "documents/article/link_text.h"
#include "platform/code_page.h"
#include "platform/messages.h"
#include "platform/record_status.h"
#include "shared/app_paths.h"
#include "shared/dev_list_box.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_article_list_dlg.h"

namespace {

constexpr unsigned kCloseFloatingDialog = 32783;
constexpr unsigned kHomeScreen = 715;
constexpr int kFigureDiscRefused = 2;
constexpr int kListControl = 101;
constexpr int kRecordLimit = 1400;
// Where an entry's text begins in its line record.
constexpr int kFigureTextOffset = 14;
constexpr int kTextOffset = 2;
// Tab stops in dialog units: anchors are indented to the first, the position sits out of sight.
constexpr int kIndentStop = 30;
constexpr int kPositionStop = 2000;
constexpr int kDialogUnitsPerAverageWidth = 4;

// What differs between the kinds of list: the key of the record that holds the positions, the
// error reported when there are no entries, the window title and the help context.
struct TypeFacts {
    uint8_t key;
    uint32_t missingError;
    const char* title;
    uint32_t helpContext;
};

// Both heading kinds take the default branch: they share one record and one title, and differ in
// whether Fill adds the anchors.
TypeFacts FactsOf(CArticleListDlg::Type type) {
    switch (type) {
        case CArticleListDlg::kFigures:
            return {kFigureListKey, 17, "Figure List", CArticleListDlg::kFigureListHelpContext};
        case CArticleListDlg::kTables:
            return {kTableListKey, 18, "Tables List", CArticleListDlg::kTableListHelpContext};
        default:
            return {kHeadingListKey, 16, "Heading List", CArticleListDlg::kHeadingListHelpContext};
    }
}

// Black is the starting value for a letter that has no marker.
QRgb MarkerForeground(char letter) {
    QColor colour(Qt::black);
    if (const CArticleMarker* marker = GetArticleMarker(kAttributeMarker, letter))
        marker->GetForeground(colour);
    return colour.rgb() == 0 ? qRgb(0, 0, 1) : colour.rgb();  // 0 would mean the palette's colour
}

// Keys that the list box answers, and the page keys, which it leaves alone.
bool IsListBoxKey(int key) {
    return IsListKey(key) || key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home ||
           key == Qt::Key_End;
}

// The plain text of a record from a byte on, without leading blanks, in Unicode. A figure line's
// caption ends where its figure number, the link part, begins.
QString EntryText(const QByteArray& record, int offset) {
    // An empty text does not drop the entry: it is still listed and can be chosen by its position.
    if (record.size() <= offset) return {};
    QByteArray text = record.mid(offset);
    // Codes and blanks are removed while the text is still in the record's bytes; the conversion
    // to Unicode comes last.
    StripArticleControlCodes(text);
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ')
        ++blanks;
    return platform::FromCp437(QByteArrayView(text).sliced(blanks));
}

}  // namespace

CArticleListDlg::CArticleListDlg(Type type, CArticleView* view, QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CArticleListDlg>()),
      list_(std::make_unique<CDevListBox>(true)),
      type_(type),
      view_(view) {
    ui_->setupUi(this);
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const auto close = [this] { PostClose(); };
    connect(ui_->centreCancelButton, &QPushButton::clicked, this, close);
    connect(ui_->rightCancelButton, &QPushButton::clicked, this, close);
    connect(ui_->expandButton, &QPushButton::clicked, this, [this] { OnExpandCollapse(kHeadingsExpanded); });
    connect(ui_->collapseButton, &QPushButton::clicked, this,
            [this] { OnExpandCollapse(kHeadingsCollapsed); });
    // Clicking another item raises both signals, and closing_ lets OnChoose act on the first
    // alone.
    connect(ui_->entryList, &QListWidget::itemSelectionChanged, this, &CArticleListDlg::OnChoose);
    // A click on the item already selected chooses it as well.
    connect(ui_->entryList, &QListWidget::itemClicked, this, &CArticleListDlg::OnChoose);
}

// The unique_ptr members need their complete types here to delete what they own.
CArticleListDlg::~CArticleListDlg() = default;

// Returns false, without showing the dialog, when there is nothing to list; Fill has reported the
// error by then.
bool CArticleListDlg::Open() {
    InitDialog();
    if (!Fill()) return false;
    // An expanded list without anchors would look the same collapsed, so neither button is
    // offered.
    if (!hasAnchors_) {
        ui_->expandButton->setEnabled(false);
        ui_->collapseButton->setEnabled(false);
    }
    CenterOverParent();
    show();
    // The list takes the keys until it closes.
    raise();
    activateWindow();
    ui_->entryList->setFocus();
    return true;
}

bool CArticleListDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    const TypeFacts facts = FactsOf(type_);
    if (ShellLink* shell = Shell()) shell->SetHelpContext(facts.helpContext);
    const bool headings = type_ == kHeadingsExpanded || type_ == kHeadingsCollapsed;
    ui_->expandButton->setVisible(headings);
    ui_->collapseButton->setVisible(headings);
    ui_->rightCancelButton->setVisible(headings);
    ui_->centreCancelButton->setVisible(!headings);
    ui_->expandButton->setEnabled(false);
    ui_->collapseButton->setEnabled(type_ == kHeadingsExpanded);

    list_->SetControl(kListControl, this);
    list_->SetIniSource(QStringLiteral("General List"), GetZovIniPath());
    if (headings) list_->SetTextColors(MarkerForeground('F'), MarkerForeground('K'));
    list_->Initialize(false);
    // After the list box's own filter, so that the dialog sees the list's keys first.
    ui_->entryList->installEventFilter(this);
    setWindowTitle(QLatin1String(facts.title));
    // The first line of the document's cache window decides which entry Fill selects at the start.
    if (view_ && view_->GetDocument()) currentLine_ = view_->GetDocument()->CacheFirstLine();
    return result;
}

// The font is loaded again after the scaling. Tab stops do not change here, since Fill computes
// them from the font it finds.
void CArticleListDlg::ScaleToScreen(const QRect& fitRect) {
    CScalingDialog::ScaleToScreen(fitRect);
    list_->LoadFont();
}

// The strings are the raw items, with their tabs and positions, as ItemPosition expects them.
QStringList CArticleListDlg::Items() const {
    QStringList items;
    for (int i = 0; i < ui_->entryList->count(); ++i)
        items << ui_->entryList->item(i)->text();
    return items;
}

// Looks for the last tab, because an anchor also begins with one. AddItem writes the position as a
// signed number, so one with the top bit set appears negative; the casts bring back the same 32
// bits.
StoredPosition CArticleListDlg::ItemPosition(const QString& item) {
    const qsizetype tab = item.lastIndexOf(u'\t');
    return StoredPosition(int32_t(item.mid(tab + 1).toLong()));
}

bool CArticleListDlg::Fill() {
    // Clearing and filling the list must not raise a selection signal, which OnChoose would take
    // for a choice.
    const QSignalBlocker blocker(ui_->entryList);
    ui_->entryList->clear();
    initialSelection_ = 0;
    hasAnchors_ = false;
    const int average = QFontMetrics(ui_->entryList->font()).averageCharWidth();
    // Converts dialog units to pixels: with an average width of 6, the stops lie at 30 * 6 / 4 =
    // 45 and 2000 * 6 / 4 = 3000.
    tabStops_[0] = kIndentStop * average / kDialogUnitsPerAverageWidth;
    tabStops_[1] = kPositionStop * average / kDialogUnitsPerAverageWidth;
    list_->SetTabStops(2, tabStops_);

    CArticleDoc* document = view_ ? view_->GetDocument() : nullptr;
    const TypeFacts facts = FactsOf(type_);
    QByteArray record;
    std::vector<StoredPosition> anchors;
    if (document && type_ == kHeadingsExpanded &&
        document->GetSpecialRecord(kAnchorListKey, &record) == platform::kStatusOk)
        anchors = ParsePositionList(record);
    std::vector<StoredPosition> entries;
    if (document && document->GetSpecialRecord(facts.key, &record) == platform::kStatusOk)
        entries = ParsePositionList(record);
    // A missing document, an unreadable record and an empty list all end here, so the loops below
    // can use document without a check. The override cursor is taken off before the error is
    // reported.
    if (entries.empty()) {
        QApplication::restoreOverrideCursor();
        ReportError(facts.missingError, kSourceProgram, QString(), ZOV_HERE);
        return false;
    }

    const int textOffset = type_ == kFigures ? kFigureTextOffset : kTextOffset;
    // Merges two lists that are each expected in file order: headings at offsets 100 and 300 with
    // anchors at 150 and 200 are listed as 100, 150, 200, 300. The comparison needs
    // PositionToOffset, because the stored form of a position is not itself the offset.
    size_t nextAnchor = 0;
    for (StoredPosition entry : entries) {
        while (nextAnchor < anchors.size() &&
               PositionToOffset(anchors[nextAnchor]) < PositionToOffset(entry)) {
            const StoredPosition anchor = anchors[nextAnchor++];
            if (document->ReadRecordAt(anchor, &record, kRecordLimit)) {
                AddItem(EntryText(record, kTextOffset), anchor, true, document->LineFromPosition(anchor));
                hasAnchors_ = true;
            }
        }
        if (document->ReadRecordAt(entry, &record, kRecordLimit))
            AddItem(EntryText(record, textOffset), entry, false, document->LineFromPosition(entry));
    }
    SelectRow(initialSelection_);
    return true;
}

// Entries whose records cannot be read are left out, so the initial selection counts listed items.
void CArticleListDlg::AddItem(const QString& text, StoredPosition position, bool anchor, uint16_t line) {
    if (currentLine_ >= line) initialSelection_ = ui_->entryList->count();
    const QString number = QString::number(int32_t(position));
    ui_->entryList->addItem((anchor ? QStringLiteral("\t") : QString()) + text + u'\t' + number);
}

// Selects without choosing, which is why the list's signals are blocked. A row outside the list,
// as when no entry could be read, changes nothing.
void CArticleListDlg::SelectRow(int row) {
    QListWidget* list = ui_->entryList;
    if (row < 0 || row >= list->count()) return;
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(row));
}

void CArticleListDlg::OnChoose() {
    QListWidget* list = ui_->entryList;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty() || !view_ || closing_) return;
    chosen_ = ItemPosition(selected.front()->text());
    // Set before the view is called: if the view takes the activation away, changeEvent then posts
    // no close of its own.
    closing_ = true;
    if (type_ != kFigures) {
        view_->GoToPosition(chosen_, false);
        return PostClose();
    }
    // A figure's line is shown in the middle of the view, and the figure in its window.
    view_->GoToPosition(chosen_, true);
    // After a refused disc the frame gets the home screen command in place of the close command,
    // and closing_ stays set, so no further choice is taken.
    if (view_->OpenFigureAt(chosen_) == kFigureDiscRefused) {
        PostCommandToFrame(kHomeScreen);
        return;
    }
    PostClose();
}

void CArticleListDlg::OnExpandCollapse(Type type) {
    QListWidget* list = ui_->entryList;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty() || !view_ || !view_->GetDocument()) return;
    currentLine_ = view_->GetDocument()->LineFromPosition(ItemPosition(selected.front()->text()));
    type_ = type;
    Fill();
    ui_->expandButton->setEnabled(type_ == kHeadingsCollapsed);
    ui_->collapseButton->setEnabled(type_ == kHeadingsExpanded);
    list->setFocus();
}

// The flag is set before the command goes out, so neither OnChoose nor changeEvent acts while the
// dialog waits to be closed.
void CArticleListDlg::PostClose() {
    closing_ = true;
    PostCommandToFrame(kCloseFloatingDialog);
}

// The base class is not called, so Enter with the focus outside the list leaves the dialog open.
void CArticleListDlg::OnOK() {
    // Enter chooses the caret item of the list.
    if (ui_->entryList->hasFocus()) list_->OnListKey(Qt::Key_Return);
}

void CArticleListDlg::OnCancel() {
    // Going away is no deactivation that should close the next floating dialog.
    closing_ = true;
    CScalingDialog::OnCancel();
}

// The list box reports a choice as WM_COMMAND, with the notification code in the high word of
// wParam and the control's number as the command. This is how a choice made by key reaches
// OnChoose.
bool CArticleListDlg::event(QEvent* event) {
    if (event->type() == platform::MessageEvent::Type()) {
        const auto* message = static_cast<platform::MessageEvent*>(event);
        if (message->message() == platform::WM_COMMAND && (message->wParam() >> 16) == kListSelChange &&
            message->command() == kListControl) {
            OnChoose();
            return true;
        }
    }
    return CScalingDialog::event(event);
}

bool CArticleListDlg::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the list with nothing selected puts the first choice back.
    if (watched == ui_->entryList && event->type() == QEvent::FocusOut &&
        ui_->entryList->selectedItems().isEmpty())
        SelectRow(initialSelection_);
    // The list's keys go to the list box: the arrows and letters move the caret, Space and Enter
    // choose. The widget's own handling would choose at the first arrow or page key.
    if (watched == ui_->entryList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift is not in the mask, so a key pressed with Shift counts as the key alone. The page
        // keys, Home and End are consumed here too, which keeps the widget from moving its
        // selection.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
            IsListBoxKey(key->key())) {
            list_->OnListKey(key->key());
            return true;
        }
    }
    return CScalingDialog::eventFilter(watched, event);
}

// Closes the dialog when the user turns to another window. wasActive_ is needed because an
// activation change can arrive before the dialog has been active, and that must not close it while
// it opens.
void CArticleListDlg::changeEvent(QEvent* event) {
    CScalingDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        wasActive_ = true;
    } else if (wasActive_ && isVisible() && !closing_) {
        PostClose();
    }
}
