// The article Print dialog (template 167): printer, copies, the part of the article (entire article,
// the screen, the marked block or one heading's section) and the content (text with or without
// figures, tables only, figures only). It refuses a figures-only or tables-only print of a part that
// holds none and hands the rest to the article view's print job. A floating dialog of the main frame;
// without a default printer no window is made.
#pragma once

#include <memory>
#include <vector>

#include "documents/print/floating_print_dialog.h"
#include "documents/print/print_ranges.h"

namespace Ui {
class CArticlePrintDlg;
}
class CArticleDoc;
class CArticleView;
class QButtonGroup;

class CArticlePrintDlg : public FloatingPrintDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 167;
    static constexpr uint32_t kHelpContext = 131239;

    CArticlePrintDlg(CArticleView* view, QWidget* parent);
    ~CArticlePrintDlg() override;
    bool HasWindow() const { return hasWindow_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void OnRangeChosen();
    std::unique_ptr<Ui::CArticlePrintDlg> ui_;
    CArticleView* view_;
    CArticleDoc* document_;
    std::vector<PrintHeading> headings_;
    QButtonGroup* ranges_ = nullptr;
    QButtonGroup* contents_ = nullptr;
    bool hasWindow_ = false;
};
