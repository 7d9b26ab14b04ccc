/*
 * Runs a modeless dialog that turns the user's printer, copies, range and content choices into one
 * ArticlePrintRequest for the article view. The constructor wires the controls and shows the
 * window, OnInitDialog fills the lists and picks the starting choices, and OnOK checks them,
 * prints and asks to close. The ids of the two button groups are the range and content codes that
 * go into the request. Rows of the heading list and entries of headings_ run in step, since OnOK
 * uses the list row as the index.
 */
#include "documents/print/article_print_dlg.h"

#include <QButtonGroup>

#include "documents/article/article_doc.h"
#include "documents/article/article_view.h"
#include "documents/print/article_print_request.h"
#include "documents/print/printer_helpers.h"
#include "documents/print/screen_print_dlg.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_article_print_dlg.h"

namespace {

const QString kEndOfArticle = QStringLiteral("END OF ARTICLE");

struct MissingContent {
    uint32_t number;
    const char* text;
};
// By content (figures, tables) and range (screen, marked block, heading).
constexpr MissingContent kMissingFigures[] = {
    {kErrorNoFigureOnScreen, "There are no figure lines currently displayed on the screen."},
    {kErrorNoFigureInBlock, "There are no figure lines in the currently marked block of text."},
    {kErrorNoFigureInHeading, "There are no figure lines for the selected heading."}};
constexpr MissingContent kMissingTables[] = {
    {kErrorNoTableOnScreen, "There are no tables currently displayed on the screen."},
    {kErrorNoTableInBlock, "There are no tables in the currently marked block of text."},
    {kErrorNoTableInHeading, "There are no tables for the selected heading."}};

// Gives the index into either table, so their rows must stay in the order screen, block, heading:
// a marked block gives 1. The entire article would also give 2, but OnOK looks nothing up for that
// range.
int MissingIndex(int range) {
    return range == kRangeScreen ? 0 : range == kRangeMarkedBlock ? 1 : 2;
}

}  // namespace

// Without a default printer or a document it returns before the groups are made: ranges_ and
// contents_ stay null, show() is not called and HasWindow() stays false.
CArticlePrintDlg::CArticlePrintDlg(CArticleView* view, QWidget* parent)
    : FloatingPrintDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CArticlePrintDlg>()),
      view_(view),
      document_(view ? view->GetDocument() : nullptr) {
    ui_->setupUi(this);
    setModal(false);
    if (!CheckDefaultPrinter(false) || !document_) return;
    hasWindow_ = true;
    ranges_ = new QButtonGroup(this);
    ranges_->addButton(ui_->entireArticle, kRangeEntireArticle);
    ranges_->addButton(ui_->markedBlock, kRangeMarkedBlock);
    ranges_->addButton(ui_->screenRange, kRangeScreen);
    ranges_->addButton(ui_->headingRange, kRangeHeading);
    contents_ = new QButtonGroup(this);
    contents_->addButton(ui_->textWithoutFigures, kContentTextWithoutFigures);
    contents_->addButton(ui_->textWithFigures, kContentTextWithFigures);
    contents_->addButton(ui_->figuresOnly, kContentFiguresOnly);
    contents_->addButton(ui_->tablesOnly, kContentTablesOnly);
    // idClicked comes from user clicks and not from setChecked, so OnInitDialog sets the heading
    // list's state itself.
    connect(ranges_, &QButtonGroup::idClicked, this, [this] { OnRangeChosen(); });
    connect(ui_->printButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { AskToClose(); });
    connect(ui_->preferencesButton, &QPushButton::clicked, this, [this] { RunPrinterPreferences(); });
    // activated fires only for a choice by the user, so filling the box saves nothing. A chosen
    // printer is saved at once, even when the dialog is then cancelled.
    connect(ui_->printerBox, &QComboBox::activated, this, [this] {
        QString device, port;
        if (SelectedPrinter(ui_->printerBox, &device, &port)) SavePrinterChoice(device, port);
    });
    show();
}

CArticlePrintDlg::~CArticlePrintDlg() = default;

void CArticlePrintDlg::focusInEvent(QFocusEvent* event) {
    FloatingPrintDialog::focusInEvent(event);
    if (Shell()) Shell()->SetHelpContext(kHelpContext);
}

bool CArticlePrintDlg::OnInitDialog() {
    const bool result = FloatingPrintDialog::OnInitDialog();
    if (Shell()) Shell()->SetHelpContext(kHelpContext);
    GuardCopiesEdit(ui_->copiesEdit);
    ui_->copiesEdit->setText(QStringLiteral("1"));
    FillPrinterBox(ui_->printerBox);

    SetBusy(true);
    const std::vector<PrintHeading> all = ReadPrintHeadings(*document_);
    SetBusy(false);
    const StoredPosition top = PositionToOffset(view_->GetTopLinePosition());
    // The preselected heading is the last one at or above the top line on screen: with headings at
    // offsets 100, 400 and 900 and the top at 500, row 1 is selected. When none qualifies, row 0
    // stays.
    int selected = 0;
    for (const PrintHeading& heading : all) {
        if (heading.text.compare(kEndOfArticle, Qt::CaseInsensitive) == 0) continue;
        // The size before push_back is the row this heading is about to take; a skipped heading
        // takes none, which keeps list and vector aligned.
        if (PositionToOffset(heading.position) <= top) selected = int(headings_.size());
        headings_.push_back(heading);
        ui_->headingList->addItem(heading.text);
    }
    if (!headings_.empty()) ui_->headingList->setCurrentRow(selected);

    if (document_->FigureLines().empty()) {
        ui_->textWithFigures->setEnabled(false);
        ui_->figuresOnly->setEnabled(false);
        ui_->textWithoutFigures->setChecked(true);
    }
    if (document_->TableLines().empty()) ui_->tablesOnly->setEnabled(false);
    ui_->markedBlock->setEnabled(view_->mark().IsShown());
    ui_->headingList->setEnabled(false);
    if (view_->mark().IsShown()) ui_->markedBlock->setChecked(true);
    // These defaults apply only where nothing is checked yet, so they have to follow the
    // marked-block and no-figures cases above, or a disabled content could be selected.
    if (!ranges_->checkedButton()) ui_->entireArticle->setChecked(true);
    if (!contents_->checkedButton()) ui_->textWithFigures->setChecked(true);
    CenterOverParent();
    return result;
}

void CArticlePrintDlg::OnRangeChosen() {
    ui_->headingList->setEnabled(ui_->headingRange->isChecked());
}

void CArticlePrintDlg::OnCancel() {
    AskToClose();
}

void CArticlePrintDlg::OnOK() {
    const int range = ranges_->checkedId();
    const int content = contents_->checkedId();
    StoredPosition start = kWholeArticlePosition, end = kWholeArticlePosition;
    if (range == kRangeHeading) {
        const int row = ui_->headingList->currentRow();
        if (row >= 0) std::tie(start, end) = HeadingRange(*document_, headings_, row);
    }
    // The entire article needs no search: OnInitDialog has disabled the figures and tables buttons
    // when the article has none.
    if ((content == kContentFiguresOnly || content == kContentTablesOnly) && range != kRangeEntireArticle) {
        const bool figures = content == kContentFiguresOnly;
        bool found = false;
        if (range == kRangeScreen)
            found = figures ? view_->ScreenHasFigure() : view_->ScreenHasTable();
        else if (range == kRangeMarkedBlock)
            found = figures ? view_->MarkHasFigure() : view_->MarkHasTable();
        else
            found = figures ? view_->RangeHasFigure(start, end) : view_->RangeHasTable(start, end);
        if (!found) {
            const MissingContent& missing = (figures ? kMissingFigures : kMissingTables)[MissingIndex(range)];
            WhileHidden([&] {
                ReportErrorBrief(missing.number, kSourceProgram, QString::fromLatin1(missing.text), ZOV_HERE);
            });
            return;
        }
    }
    QString device, port;
    if (!CheckPrinterSelected(ui_->printerBox) || !SelectedPrinter(ui_->printerBox, &device, &port)) return;
    const uint16_t copies = CopiesFromText(ui_->copiesEdit->text());
    SavePrinterChoice(device, port);
    // PrintArticle reads the copy count from this mode and repeats the document itself. The
    // request holds only a raw pointer, so the mode must live until PrintArticle returns.
    std::unique_ptr<platform::PrinterMode> mode = BuildPrinterDevMode(device, port, copies);
    SetPrintInProgress(true);
    ArticlePrintRequest request;
    request.view = view_;
    request.mode = mode.get();
    request.port = port;
    request.driver = GetPrinterDriverName(device);
    request.device = device;
    request.start = start;
    request.end = end;
    request.content = uint16_t(content);
    request.range = uint16_t(range);
    SetBusy(true);
    view_->PrintArticle(request);
    SetBusy(false);
    if (IsPrintInProgress()) SetPrintInProgress(false);
    AskToClose();
}
