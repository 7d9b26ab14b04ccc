// CArticleListDlg: the figure, heading and table lists of the open article (template 120), a
// floating window over the main frame. Choosing an entry moves the article view to its line (a
// figure's also opens the figure window) and closes the list; the heading list can show the anchors between
// the headings (Expand) or hide them again (Collapse). The list opens with the entry at or before the view's
// top line selected.
//
// The main frame owns the dialog as its floating dialog and deletes it when the dialog posts the
// close command (a choice, Cancel, or the dialog losing the activation). The view and its document
// must outlive it. An article without the list's record, or with an empty one, is reported (errors
// 16 to 18) and Open answers false; entries whose records cannot be read are left out.
#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>

#include "documents/article/stored_position.h"
#include "shared/scaling_dialog.h"

class CArticleView;
class CDevListBox;

namespace Ui {
class CArticleListDlg;
}

class CArticleListDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 120;
    enum Type : uint16_t { kFigures = 0, kHeadingsExpanded = 1, kHeadingsCollapsed = 2, kTables = 3 };
    // The figure list shares the figure window's help.
    static constexpr uint32_t kFigureListHelpContext = 66242;
    static constexpr uint32_t kHeadingListHelpContext = 66243;
    static constexpr uint32_t kTableListHelpContext = 66247;

    CArticleListDlg(Type type, CArticleView* view, QWidget* parent);
    ~CArticleListDlg() override;

    // Fills the list and shows the dialog; false (reported) when the article has no such list.
    bool Open();

    Type ListType() const { return type_; }
    int InitialSelection() const { return initialSelection_; }
    bool HasAnchors() const { return hasAnchors_; }
    StoredPosition ChosenPosition() const { return chosen_; }
    QStringList Items() const;
    // The stored position an item names (behind its last tab).
    static StoredPosition ItemPosition(const QString& item);
    // Rescaling reloads the list's font as well.
    void ScaleToScreen(const QRect& fitRect) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool Fill();
    void AddItem(const QString& text, StoredPosition position, bool anchor, uint16_t line);
    void OnChoose();
    void OnExpandCollapse(Type type);
    void SelectRow(int row);
    void PostClose();

    std::unique_ptr<Ui::CArticleListDlg> ui_;
    std::unique_ptr<CDevListBox> list_;
    Type type_;
    CArticleView* view_;
    int initialSelection_ = 0;
    StoredPosition chosen_ = 0;
    uint16_t currentLine_ = 1;
    bool hasAnchors_ = false;
    bool wasActive_ = false;
    bool closing_ = false;
    int tabStops_[2] = {};
};
