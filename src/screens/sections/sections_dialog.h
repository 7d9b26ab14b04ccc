// CSectionsDialog: the sections screen. The user moves from a category of the current vehicle to its
// sections and from a section to its article titles, and opens a title: the screen writes
// g_navigationState and posts the open-article command to the frame, which builds the article screen.
// The frame creates it for the sections command on one of three templates (section_choice.h): 151
// sections only, 12155 category and section lists, 12157 their drop-downs; "Table of Contents" at the
// end of the categories lists the titles of every section.
//
// Coming back (Previous Screen, the article screen) rebuilds the same category, section, titles and
// selection from g_navigationState; the titles are built again only when titleCount is 0. Titles the
// frame has seen opened are marked. List failures are reported (Index) and the screen shows what it has.
//
// The bulletins, Quick Fix and Tech Tips buttons (or, on the template without buttons, their sections)
// run the filter box (screens/bulletin/filter_titles_dlg.h) and show the list it built; the PROM button
// asks the frame for the PROM selection screen.
//
// On the template of category and section lists (unless the vehicle list files are on), a section
// of the current make may have help buttons (screens/sections/lumenar_buttons.h) at the right edge;
// while the frame offers Lumenar the titles keep clear of their two columns.
//
// Keys: Tab moves between the lists, the search edit and the buttons; the list keys work in the lists
// and Enter or Space chooses; typing in the search edit selects the first title that begins with the
// text; Escape in the titles goes back to the sections, elsewhere to the previous screen.
#pragma once

#include <QPointer>
#include <QTimer>
#include <memory>

#include "screens/sections/section_choice.h"
#include "shared/scaling_dialog.h"

namespace platform {
struct PrinterMode;
}
class CDevComboBox;
class CDevListBox;
class CDevTwoLineListBox;
class CLumenarButtons;
class ListKeyForwarder;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace Ui {
class CSectionsDialog;
class CSectionsLists;
class CSectionsDropDowns;
}  // namespace Ui

// Private message of a screen to itself: wParam the control to take the focus.
inline constexpr unsigned kFocusControlMessage = 0x5A6;

class CSectionsDialog : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kSectionList = 101;
    static constexpr int kCategoryList = 102;
    static constexpr int kTitleList = 148;
    static constexpr int kSearchEdit = 150;
    static constexpr int kSectionsLabel = 222;
    static constexpr int kTotalLabel = 264;
    static constexpr int kSectionCombo = 351;
    static constexpr int kCategoryCombo = 404;
    static constexpr int kPromButton = 186;
    static constexpr int kTechTipsButton = 187;
    static constexpr int kQuickFixButton = 188;
    static constexpr int kBulletinsButton = 189;
    static constexpr uint32_t kHelpContext = 0x20000 + kSectionsOnlyTemplate;
    // The pause after a title is chosen, in which a second click is refused.
    static constexpr int kOpenPauseMs = 2 * 250;

    // The title-list index of the title last opened (-1 none): the screen selects it again when it
    // is built anew, and the article screen moves it within its set (through the frame).
    static int16_t s_nLastTitleSel;

    CSectionsDialog(const QRect& screenRect, int templateId, QWidget* owner);
    ~CSectionsDialog() override;

    void ScaleToScreen(const QRect& fitRect) override;
    // The frame disables printing while there is nothing to print.
    bool IsTitleListEmpty() const;
    // Prints the title list (sections_print.cpp); the block's copies are the number of documents.
    void PrintTitleList(const QString& device, const QString& driver, const QString& port,
                        const platform::PrinterMode* mode);

    QListWidget* TitleList() const;
    QWidget* SectionsControl() const;
    QWidget* CategoryControl() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillCategoryList();
    void FillSectionList();
    void FillTitleList();
    void UpdateSectionsLabel();
    void OnCategoryChosen();
    void OnSectionChosen();
    void OnTitleChosen();
    void OpenSelectedTitle();
    void OnSearchChanged(const QString& text);
    void OnFocusControl(int id);
    void OnListKillFocus(int id);
    void ReportListError(int status);
    int CategoryRow() const;
    QString SectionText() const;
    void SelectSectionRow(int entry);
    void SelectCategoryRow(int row);
    void StretchTitleList();
    void EnableOwnScreenButtons();
    // A chosen special section acts as its button does; false for any other name.
    bool OpenOwnScreenSection(const QString& name);
    void OnTsbButton();
    void OnQuickFixButton();
    void OnTechTipsButton();
    void OnPromButton();
    void OpenFilteredList(const QString& sectionName);
    void MakeLumenarPlaces();
    void KeepTitlesClearOfLumenarButtons();
    void MakeLumenarButtons();

    std::unique_ptr<Ui::CSectionsDialog> sectionsUi_;
    std::unique_ptr<Ui::CSectionsLists> listsUi_;
    std::unique_ptr<Ui::CSectionsDropDowns> dropDownsUi_;
    QRect screenRect_;
    bool categoriesOnScreen_;
    bool categoryCombo_;
    bool sectionCombo_;
    int shownCategory_ = -1;
    int sectionCount_ = 0;
    SectionRows sectionRows_;
    std::unique_ptr<CDevListBox> categoryList_;
    std::unique_ptr<CDevComboBox> categoryComboBox_;
    std::unique_ptr<CDevListBox> sectionList_;
    std::unique_ptr<CDevComboBox> sectionComboBox_;
    std::unique_ptr<CDevTwoLineListBox> titleList_;
    ListKeyForwarder* keys_;
    QTimer openPause_;
    uint16_t savedListMode_ = 0;
    bool promButtonLoaded_ = false;
    // The template and settings have help buttons; the object of the section shown, or null.
    bool lumenarScreen_ = false;
    std::unique_ptr<CLumenarButtons> lumenarButtons_;
};
