/*
 * Builds a list of print ranges from check boxes and hands it to the view in one call. The
 * constructor connects the controls only when there is a default printer and a document.
 * OnInitDialog() then reads the headings and deals them out: those with a figure take a dimension
 * box while one is free, the others go into the list. table_ leads from a box number to a heading
 * index, and OnOK() follows it to find the start and end of a ticked box. UpdateControls() keeps
 * the Print button and the content choices in step with the clicks.
 */
#include "documents/print/print_dim_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>

#include "documents/article/article_doc.h"
#include "documents/article/article_view.h"
#include "documents/print/article_print_request.h"
#include "documents/print/printer_helpers.h"
#include "shared/controls.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_print_dim_dlg.h"

namespace {

constexpr int kUnderbody = 1;
constexpr int kUpperbody = 2;
constexpr int kFirstFreeBox = 3;
constexpr int kLastBox = 11;
constexpr uint32_t kArticlePrintHelpContext = 131239;

// Lower case but for the first character: "FRONT VIEW" becomes "Front view". The check keeps an
// empty heading from being indexed.
QString Capitalised(const QString& text) {
    QString lower = text.toLower();
    if (!lower.isEmpty()) lower[0] = lower[0].toUpper();
    return lower;
}

}  // namespace

CPrintDimDlg::CPrintDimDlg(CArticleView* view, QWidget* parent)
    : FloatingPrintDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CPrintDimDlg>()),
      view_(view),
      document_(view ? view->GetDocument() : nullptr) {
    ui_->setupUi(this);
    setModal(false);
    // The first two boxes stand for headings 1 and 2 by position. The other entries stay 0 until
    // OnInitDialog() gives their box a heading.
    table_[kUnderbody] = kUnderbody;
    table_[kUpperbody] = kUpperbody;
    // On this way out contents_ is still null and hasWindow_ false; UpdateControls() and OnOK()
    // use contents_ unchecked, so they rely on HasWindow() being true.
    if (!CheckDefaultPrinter(false) || !document_) return;
    hasWindow_ = true;
    contents_ = new QButtonGroup(this);
    contents_->addButton(ui_->textWithoutFigures, kContentTextWithoutFigures);
    contents_->addButton(ui_->textWithFigures, kContentTextWithFigures);
    contents_->addButton(ui_->figuresOnly, kContentFiguresOnly);
    contents_->addButton(ui_->tablesOnly, kContentTablesOnly);
    // setChecked() does not emit clicked, so this box and the two it drives can set each other
    // without going round in a loop.
    connect(ui_->completeVehicle, &QCheckBox::clicked, this, [this](bool on) {
        ui_->completeUnderbody->setChecked(on);
        ui_->completeUpperbody->setChecked(on);
        UpdateControls();
    });
    for (int k = 1; k < kDimensionBoxes; ++k)
        connect(DimensionBox(k), &QCheckBox::clicked, this, [this] {
            ui_->completeVehicle->setChecked(ui_->completeUnderbody->isChecked() &&
                                             ui_->completeUpperbody->isChecked());
            UpdateControls();
        });
    for (QCheckBox* box : {ui_->markedBlock, ui_->screenRange, ui_->headingRange})
        connect(box, &QCheckBox::clicked, this, [this] { UpdateControls(); });
    connect(ui_->printButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(ui_->preferencesButton, &QPushButton::clicked, this, [this] { RunPrinterPreferences(); });
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (Shell()) Shell()->ShowHelp();
    });
    show();
}

CPrintDimDlg::~CPrintDimDlg() = default;

QCheckBox* CPrintDimDlg::DimensionBox(int k) const {
    return qobject_cast<QCheckBox*>(FindControl(this, kFirstDimensionBoxId + k));
}

void CPrintDimDlg::focusInEvent(QFocusEvent* event) {
    FloatingPrintDialog::focusInEvent(event);
    if (Shell()) Shell()->SetHelpContext(kArticlePrintHelpContext);
}

// This dialog stays when another window takes the activation: the floating dialogs' own handling,
// which asks to close them then, is passed over on purpose.
void CPrintDimDlg::changeEvent(QEvent* event) {
    CScalingDialog::changeEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

bool CPrintDimDlg::OnInitDialog() {
    const bool result = FloatingPrintDialog::OnInitDialog();
    if (Shell()) Shell()->SetHelpContext(kHelpContext);
    FillPrinterBox(ui_->printerBox);
    SetBusy(true);
    headings_ = ReadPrintHeadings(*document_);
    SetBusy(false);
    headingCount_ = int(headings_.size());
    const uint32_t top = PositionToOffset(view_->GetTopLinePosition());
    int select = -1;
    ui_->headingList->clear();
    for (int i = 1; i < headingCount_; ++i) {
        const PrintHeading& heading = headings_[size_t(i)];
        // Each later match overwrites the earlier one, so the last heading at or above the top
        // line wins. The count, read before the heading is added, is the row it gets if it goes
        // into the list.
        if (top >= PositionToOffset(heading.position)) select = ui_->headingList->count();
        if (heading.text == u"END OF ARTICLE") continue;
        if (document_->HeadingHasFigure(i)) {
            // With a figure, these two have their own fixed boxes and need neither a free box nor
            // a row; without one they go into the list like any other heading.
            if (i == kUnderbody || i == kUpperbody) continue;
            QCheckBox* free = nullptr;
            // Disabled means free: enabling the box below takes it, so the next heading finds the
            // next one. Boxes 3 to 11 hold at most nine headings; one that finds none free falls
            // through to the list.
            for (int k = kFirstFreeBox; k <= kLastBox && !free; ++k)
                if (!DimensionBox(k)->isEnabled()) free = DimensionBox(k);
            if (free) {
                const int k = ControlId(free) - kFirstDimensionBoxId;
                table_[size_t(k)] = i;
                QString label = heading.text;
                // Qt reads a single & in a button's text as a shortcut mark, so the first one is
                // doubled to be drawn: "A & B" becomes "A && B".
                if (const int amp = label.indexOf(u'&'); amp >= 0) label.insert(amp, u'&');
                free->setText(label);
                free->setEnabled(true);
                free->setVisible(true);
                continue;
            }
        }
        auto* item = new QListWidgetItem(Capitalised(heading.text.trimmed()));
        // Rows and heading indexes drift apart as headings go to boxes, so the row carries the
        // index that OnOK() needs.
        item->setData(Qt::UserRole, i);
        ui_->headingList->addItem(item);
    }
    // select equals the count when the last match was not listed and nothing was added after it;
    // there is no such row to choose.
    if (select >= 0 && select < ui_->headingList->count()) ui_->headingList->setCurrentRow(select);
    ui_->markedBlock->setEnabled(view_->mark().IsShown());
    ui_->markedBlock->setChecked(view_->mark().IsShown());
    UpdateControls();
    CenterOverParent();
    return result;
}

void CPrintDimDlg::UpdateControls() {
    bool any =
        ui_->headingRange->isChecked() || ui_->screenRange->isChecked() || ui_->markedBlock->isChecked();
    // Taken before the dimension boxes are added to any: a ticked dimension box is enough to
    // print, but it has a fixed content, so the radio buttons matter only for the three ranges.
    const bool ranges = any;
    for (int k = 1; k < kDimensionBoxes; ++k)
        any = any || DimensionBox(k)->isChecked();
    ui_->printButton->setEnabled(any);
    ui_->headingList->setEnabled(ui_->headingRange->isChecked());
    for (QAbstractButton* radio : contents_->buttons())
        radio->setEnabled(ranges);
    if (!ranges) return;
    // The loop above has just enabled all the radio buttons, so the ones this article cannot serve
    // are switched off again on each call.
    if (document_->FigureLines().empty()) {
        ui_->textWithFigures->setEnabled(false);
        ui_->figuresOnly->setEnabled(false);
        ui_->textWithoutFigures->setChecked(true);
    }
    if (document_->TableLines().empty()) ui_->tablesOnly->setEnabled(false);
    if (!contents_->checkedButton() && ui_->textWithFigures->isEnabled())
        ui_->textWithFigures->setChecked(true);
}

void CPrintDimDlg::OnCancel() {
    AskToClose();
}

void CPrintDimDlg::OnOK() {
    hide();
    // When the check fails, WhileHidden() has shown the dialog again after the message, so this
    // return leaves it open for another try.
    if (!CheckPrinterSelected(ui_->printerBox)) return;
    QString device, port;
    SelectedPrinter(ui_->printerBox, &device, &port);
    SavePrinterChoice(device, port);
    SetPrintInProgress(true);
    std::vector<PrintRangeEntry> entries;
    // The second bound keeps the fixed entries of boxes 1 and 2 inside headings_: with two
    // headings only indexes 0 and 1 exist, and box 2 is passed over.
    for (int k = 1; k < kDimensionBoxes && k < headingCount_; ++k) {
        if (!DimensionBox(k)->isChecked()) continue;
        const auto [start, end] = HeadingRange(*document_, headings_, table_[size_t(k)]);
        const bool legal = k == kUnderbody || k == kUpperbody ? true : GetPaperSizeIsLegal();
        entries.push_back({kRangeHeading, kContentFiguresOnly, start, end, legal});
    }
    // checkedId() is -1 when no radio button is checked, which becomes 0, text without figures.
    const uint16_t content = uint16_t(std::max(0, contents_->checkedId()));
    if (ui_->markedBlock->isChecked()) entries.push_back({kRangeMarkedBlock, content, 0, 0, false});
    if (ui_->screenRange->isChecked()) entries.push_back({kRangeScreen, content, 0, 0, false});
    if (ui_->headingRange->isChecked()) {
        QListWidgetItem* item = ui_->headingList->currentItem();
        // With no current row both positions become -1, which stand for the article's first and
        // last line.
        const auto [start, end] = item ? HeadingRange(*document_, headings_, item->data(Qt::UserRole).toInt())
                                       : std::pair(kWholeArticlePosition, kWholeArticlePosition);
        entries.push_back({kRangeHeading, content, start, end, false});
    }
    if (!entries.empty()) view_->PrintArticleRange(port, GetPrinterDriverName(device), device, entries);
    if (IsPrintInProgress()) SetPrintInProgress(false);
    AskToClose();
}
