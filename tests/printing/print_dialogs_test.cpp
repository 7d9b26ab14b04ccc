/*
 * Drives the print dialogs the way a user does and checks what they offer, refuse and store. Most
 * tests build a small article, open it in the fixture's view and construct a dialog over that
 * view, so the article's headings, figures and marks decide which controls are enabled. Controls
 * are reached by numeric id, and results are read from widgets, message boxes, the shared settings
 * and the PDF folder. The layout tests at the end build the dialogs on several screen sizes and
 * look for cut text and overlapping controls.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "dialog_layout.h"
#include "documents/print/article_print_dlg.h"
#include "documents/print/article_print_request.h"
#include "documents/print/load_legal_paper_dlg.h"
#include "documents/print/load_letter_paper_dlg.h"
#include "documents/print/print_dim_dlg.h"
#include "documents/print/printer_prefs_dlg.h"
#include "documents/print/printing_dlg.h"
#include "documents/print/screen_print_dlg.h"
#include "print_test_fixture.h"
#include "shared/controls.h"

namespace {

// Delivers the key press directly and returns once it is handled, so the caller can check the
// result on its next line. The event may live on the stack because sendEvent does not take
// ownership, as postEvent would.
void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

// Gives null when the control is of another type than T, and the callers use the result unchecked,
// so id and type must match the dialog.
template <typename T>
T* Control(QWidget* dialog, int id) {
    return qobject_cast<T*>(FindControl(dialog, id));
}

class PrintDialogsTest : public PrintTest {};

// Ids 243 to 246 choose the content and 107 to 110 the range: 107 is the choice when nothing is
// marked, 108 goes by headings, 109 takes the screen and 110 the mark. With no figure or table in
// the article, only 244 stays open among the contents.
TEST_F(PrintDialogsTest, AnArticleWithoutListsOffersTextWithoutFiguresOnly) {
    ArticleBuilder article;
    article.AddHeading(article.AddLine("  First heading", kHeadingLine));
    article.AddLines(30);
    article.AddHeading(article.AddLine("END OF ARTICLE", kHeadingLine));
    PutPlain("ART0", article);
    SetTitles({"Plain"});
    Open(0, "Plain");
    CArticlePrintDlg dialog(view.get(), nullptr);
    ASSERT_TRUE(dialog.HasWindow());
    print_test::KeepPicture(dialog, "dialog-article-print");
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 244)->isChecked());
    for (int id : {243, 245, 246})
        EXPECT_FALSE(Control<QRadioButton>(&dialog, id)->isEnabled()) << id;
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 107)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(&dialog, 110)->isEnabled());
    auto* headings = Control<QListWidget>(&dialog, 242);
    // Two headings were added but one is listed: END OF ARTICLE is left out, and the other loses
    // its leading spaces.
    ASSERT_EQ(headings->count(), 1);
    EXPECT_EQ(headings->item(0)->text(), "First heading");
    EXPECT_FALSE(headings->isEnabled());
    // The heading list can be used only while printing by headings is chosen.
    Control<QRadioButton>(&dialog, 108)->click();
    EXPECT_TRUE(headings->isEnabled());
    EXPECT_EQ(Control<QLineEdit>(&dialog, 367)->text(), "1");
}

TEST_F(PrintDialogsTest, FiguresOnlyOfAScreenWithoutFiguresIsRefusedAndTheDialogStays) {
    ArticleBuilder article;
    article.AddLines(40);
    // The figure follows forty lines, so the article has one but the first screen does not show
    // it.
    article.AddFigure(article.AddNamedLine(kFigureLine, "FIG1.VY4", "Fig. 1"));
    PutPlain("ART0", article);
    SetTitles({"Figures"});
    Open(0, "Figures");
    // Shift+Down extends a mark, and a dialog opened over a marked view starts with the mark as
    // its range.
    Key(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    Key(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_TRUE(view->mark().IsShown());
    CArticlePrintDlg dialog(view.get(), nullptr);
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 110)->isChecked());
    Control<QRadioButton>(&dialog, 109)->click();
    Control<QRadioButton>(&dialog, 246)->click();
    Control<QPushButton>(&dialog, 1)->click();
    EXPECT_TRUE(Boxes().join("|").contains("There are no figure lines currently displayed on the screen."))
        << Boxes().join("|").toStdString();
    EXPECT_TRUE(dialog.isVisible());
    // AllFiles also counts hidden files and those without a .pdf ending, so a job that was begun
    // and dropped would show up here.
    EXPECT_TRUE(print_test::AllFiles().isEmpty());
    // The copies box keeps to digits.
    auto* copies = Control<QLineEdit>(&dialog, 367);
    copies->clear();
    // The characters are typed one by one so that the box can refuse the x; setText would bypass a
    // validator.
    QTest::keyClicks(copies, "2x");
    EXPECT_EQ(copies->text(), "2");
}

// The view's range tests behind the figures-only and tables-only checks: inclusive ends, an unset
// mark end counting as the last line, and a range whose end is the end of the article.
TEST_F(PrintDialogsTest, RangeTestsFindFigureAndTableLinesAtTheEndsOfTheirRanges) {
    ArticleBuilder article;
    article.AddLines(29);
    const int figure = article.AddNamedLine(kFigureLine, "FIG1.VY4", "Fig. 1");
    article.AddFigure(figure);
    article.AddLines(19);
    const int table = article.AddLine("Table", 3);
    article.AddTable(table);
    article.AddLines(20);
    PutPlain("ART0", article);
    SetTitles({"Ranges"});
    Open(0, "Ranges", 10);

    view->GoToLine(uint16_t(figure - 9), false);
    EXPECT_TRUE(view->ScreenHasFigure());  // the bottom row
    EXPECT_FALSE(view->ScreenHasTable());
    view->GoToLine(uint16_t(figure + 1), false);
    EXPECT_FALSE(view->ScreenHasFigure());
    view->GoToLine(uint16_t(table), false);
    EXPECT_TRUE(view->ScreenHasTable());  // the top row

    // The range tests take stored positions, not line numbers, so each line is converted first.
    const auto at = [&](int line) { return article.Position(line); };
    struct Case {
        StoredPosition start, end;
        bool figure, table;
    } cases[] = {
        {at(1), at(figure - 1), false, false},         {at(figure), at(figure), true, false},
        {at(figure + 1), at(table - 1), false, false}, {at(figure + 1), kWholeArticlePosition, false, true},
        {at(1), kWholeArticlePosition, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view->RangeHasFigure(c.start, c.end), c.figure) << c.start << " " << c.end;
        EXPECT_EQ(view->RangeHasTable(c.start, c.end), c.table) << c.start << " " << c.end;
    }

    // No mark: the whole article. A mark of two lines below the figure holds neither.
    EXPECT_TRUE(view->MarkHasFigure());
    EXPECT_TRUE(view->MarkHasTable());
    view->GoToLine(uint16_t(figure + 1), false);
    Key(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_TRUE(view->mark().IsShown());
    EXPECT_FALSE(view->MarkHasFigure());
    EXPECT_FALSE(view->MarkHasTable());
}

TEST_F(PrintDialogsTest, PrinterPreferencesShowTheDefaultsAndWriteThem) {
    CPrinterPrefsDlg dialog(nullptr);
    dialog.show();
    print_test::KeepPicture(dialog, "dialog-printer-preferences");
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 108)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 265)->isChecked());
    EXPECT_EQ(Control<QLineEdit>(&dialog, 268)->text(), "20");
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 1036)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 273)->isChecked());
    EXPECT_EQ(Control<QComboBox>(&dialog, 270)->currentText(), "Letter 8 1/2 x 11 in");
    Control<QLineEdit>(&dialog, 268)->setText("x9");
    // OK writes the untouched defaults as well as the edited field, so every key checked below has
    // a value afterwards.
    Control<QPushButton>(&dialog, 1)->click();
    EXPECT_EQ(SharedValue("Printer", "PageTablesOnly"), "0");
    EXPECT_EQ(SharedValue("Printer Figure", "RotatingAllowed"), "0");
    // The height is stored as the text stands in the field, without being turned into a number.
    EXPECT_EQ(SharedValue("Printer Figure", "MaxHeightInLines"), "x9");
    EXPECT_EQ(SharedValue("Printer", "UseWinPrinter"), "1");
    EXPECT_EQ(SharedValue("Printer", "DraftMode"), "1");
    // The setting keeps the short paper name, not the longer text shown in the combo box.
    EXPECT_EQ(SharedValue("Printer", "PaperSize"), "Letter");
}

TEST_F(PrintDialogsTest, TheScreenDialogShowsTheFigureControlsOnlyForAFigure) {
    ArticleBuilder article;
    article.AddLines(5);
    PutPlain("ART0", article);
    SetTitles({"Five"});
    Open(0, "Five");
    QWidget list;
    // The generic lambda accepts whatever arguments the dialog passes to its print callback, so
    // the test does not depend on that signature.
    CScreenPrintDlg forList(&list, nullptr, [](auto&&...) {});
    // This article has no figure line, yet the figure controls appear: being built over the
    // article view is enough.
    CScreenPrintDlg forFigure(view.get(), nullptr);
    print_test::KeepPicture(forList, "dialog-screen-print-list");
    print_test::KeepPicture(forFigure, "dialog-screen-print-figure");
    for (int id : {1, 272})
        EXPECT_TRUE(FindControl(&forList, id)->isVisible()) << id;
    for (int id : {112, 273, 318, 107, 108}) {
        EXPECT_FALSE(FindControl(&forList, id)->isVisible()) << id;
        EXPECT_TRUE(FindControl(&forFigure, id)->isVisible()) << id;
    }
    EXPECT_TRUE(Control<QRadioButton>(&forFigure, 107)->isChecked());
    // A second job while one runs is refused.
    SetPrintInProgress(true);
    // Counts callback runs. The busy dialog must leave it at 0 and show the message instead.
    int printed = 0;
    CScreenPrintDlg busy(&list, nullptr, [&](auto&&...) { ++printed; });
    Control<QPushButton>(&busy, 1)->click();
    EXPECT_EQ(printed, 0);
    ASSERT_FALSE(platform::MessageBoxScript::shown().isEmpty());
    EXPECT_EQ(platform::MessageBoxScript::shown().last().caption, "PRINTER BUSY");
    SetPrintInProgress(false);
    // Here the test does not raise the flag: the dialog does so before it calls back and lowers it
    // when the callback returns.
    CScreenPrintDlg idle(&list, nullptr, [&](auto&&...) {
        ++printed;
        EXPECT_TRUE(IsPrintInProgress());
    });
    Control<QPushButton>(&idle, 1)->click();
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(IsPrintInProgress());
}

TEST_F(PrintDialogsTest, DimensionChartsGetBoxesAndTheCompleteVehicleBoxDrivesBoth) {
    ArticleBuilder article;
    const char* names[] = {"Index", "Underbody", "Upperbody", "Front & Rear", "Doors", "Hood", "Trim"};
    for (int i = 0; i < 7; ++i) {
        article.AddHeading(article.AddLine(names[i], kHeadingLine));
        // Headings 1 to 5 get a chart and so a check box of the same index. Trim, at index 6, has
        // none and goes into the list, while Index, at 0, is not in the list.
        if (i >= 1 && i <= 5) article.AddFigure(article.AddNamedLine(kFigureLine, "DIM.VY4", "Chart"));
        article.AddLines(3);
    }
    article.AddAttribute(kDimensionAttribute);
    PutPlain("ART0", article);
    SetTitles({"Dimensions"});
    Open(0, "Dimensions");
    CPrintDimDlg dialog(view.get(), nullptr);
    ASSERT_TRUE(dialog.HasWindow());
    print_test::KeepPicture(dialog, "dialog-dimension-print");
    // Qt reads a single ampersand in a check box text as the mark of a shortcut key, so it has to
    // be doubled to be shown.
    EXPECT_EQ(dialog.DimensionBox(3)->text(), "Front && Rear");
    EXPECT_TRUE(dialog.DimensionBox(5)->isVisible());
    EXPECT_FALSE(dialog.DimensionBox(6)->isVisible());
    auto* list = Control<QListWidget>(&dialog, 242);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Trim");
    auto* print = Control<QPushButton>(&dialog, 1);
    EXPECT_FALSE(print->isEnabled());
    // The complete vehicle box ticks boxes 1 and 2, and with something chosen the Print button
    // opens. Unticking either part has to clear it again, as the click on box 2 shows.
    Control<QCheckBox>(&dialog, 10000)->click();
    EXPECT_TRUE(dialog.DimensionBox(1)->isChecked());
    EXPECT_TRUE(dialog.DimensionBox(2)->isChecked());
    EXPECT_TRUE(print->isEnabled());
    dialog.DimensionBox(2)->click();
    EXPECT_FALSE(Control<QCheckBox>(&dialog, 10000)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(&dialog, 243)->isEnabled());
}

}  // namespace

// The print boxes that need no article, on the usual screens: every text fits its control, and no
// control lies over another or half on a frame (the preferences' "No" buttons once reached under
// OK, Cancel and Help).
TEST(PrintDialogLayout, NoTextIsCutAndNoControlOverlapsAnother) {
    dialog_layout::ExpectNoFaultsOnScreens({
        {"printer preferences", [](QWidget* frame) { return new CPrinterPrefsDlg(frame); }},
        {"printing", [](QWidget* frame) { return new CPrintingDlg(frame); }},
        {"legal paper", [](QWidget* frame) { return new CLoadLegalPaperDlg(frame); }},
        {"letter paper", [](QWidget* frame) { return new CLoadLetterPaperDlg(frame); }},
    });
}

TEST_F(PrintDialogsTest, TheArticleAndScreenPrintBoxesCutNoText) {
    ArticleBuilder article;
    article.AddHeading(article.AddLine("  A heading of an article printed in part", kHeadingLine));
    article.AddLines(30);
    PutPlain("ART0", article);
    SetTitles({"Plain"});
    Open(0, "Plain");
    // std::function with a QDialog* result lets one loop build two unrelated dialog types. Both
    // need the open view, which is why this test uses the fixture.
    for (const auto& make : std::initializer_list<std::function<QDialog*(QWidget*)>>{
             [this](QWidget* frame) { return new CArticlePrintDlg(view.get(), frame); },
             [this](QWidget* frame) { return new CScreenPrintDlg(view.get(), frame); }}) {
        const QStringList faults = dialog_layout::FaultsOnScreens(make);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

// The screen Print box of a list or page screen shows no figure controls and leaves no room for them:
// below its buttons lies the margin above its printer box.
TEST_F(PrintDialogsTest, TheScreenPrintBoxOfAListEndsBelowItsButtons) {
    for (const QSize size : dialog_layout::kScreenSizes) {
        dialog_layout::ScreenOfSize screen(size);
        // Declared after the screen, the list is destroyed before it and leaves its parent in
        // time. A stack widget still attached when its parent dies would be deleted by it.
        QWidget list(screen.frame());
        CScreenPrintDlg dialog(&list, screen.frame());
        ASSERT_TRUE(dialog.isVisible());
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printerBox"));
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"));
        ASSERT_TRUE(printers && cancel);
        // bottom() is the button's last row, hence the 1. In a dialog 200 high with a button on
        // rows 160 to 184, 200 - 184 - 1 leaves 15 free rows, which must equal the space above the
        // printer box.
        EXPECT_EQ(dialog.height() - cancel->geometry().bottom() - 1, printers->y()) << size.width();
        const QStringList faults = dialog_layout::Faults(dialog);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}
