// CTSBTitlesDlg: the bulletin titles screen (template 292) that the frame shows for the bulletin
// titles command after a filter search. It shows the list that the last search built, in one or
// two lines per title (title_opening.h), searches it by prefix and opens a title as the sections
// screen does: a click opens it after a short pause, arrow keys only move the caret, Space or Enter
// open the caret title. Escape goes to the previous screen. The list index last opened survives the
// screen, so that coming back from an article selects the same title.
//
// Printing the list belongs to the print dialog; ListedTitles() hands it the rows.
#pragma once

#include <QTimer>
#include <memory>

#include "shared/scaling_dialog.h"

class CDevTwoLineListBox;
class ListKeyForwarder;
class QListWidget;

namespace Ui {
class CTSBTitlesDlg;
}

class CTSBTitlesDlg : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 292;
    static constexpr int kTotalLabel = 353;
    static constexpr int kSearchEdit = 354;
    static constexpr int kTitleList = 355;
    static constexpr uint32_t kHelpContext = 0x20000 + kTemplateId;
    static constexpr int kOpenPauseMs = 2 * 250;

    // The list index of the title last opened from this screen (-1 none).
    static int16_t s_nLastTsbTitleSel;

    CTSBTitlesDlg(const QRect& screenRect, QWidget* owner);
    ~CTSBTitlesDlg() override;

    bool IsTitleListEmpty() const;
    // Prints the list in one document (tsb_titles_print.cpp).
    void PrintTitleList(const QString& device, const QString& driver, const QString& port);
    QStringList ListedTitles() const;
    QListWidget* TitleList() const;
    void ScaleToScreen(const QRect& fitRect) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillTitleList();
    void OpenSelectedTitle();
    void OnSearchChanged(const QString& text);
    void StretchTitleList();

    std::unique_ptr<Ui::CTSBTitlesDlg> ui_;
    std::unique_ptr<CDevTwoLineListBox> titles_;
    ListKeyForwarder* keys_;
    QRect screenRect_;
    QTimer openPause_;
};
