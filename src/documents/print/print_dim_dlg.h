// The dimension Print dialog (template 12150) of body-dimension chart articles: one check box per
// dimension chart (the complete underbody and upperbody charts, printed on legal paper, and up to
// nine more), and the marked block, the screen and one heading with a content, all printed in one
// document by the view's range print job. A floating dialog that stays when it loses activation;
// without a default printer no window is made.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "documents/print/floating_print_dialog.h"
#include "documents/print/print_ranges.h"

namespace Ui {
class CPrintDimDlg;
}
class CArticleDoc;
class CArticleView;
class QButtonGroup;
class QCheckBox;

class CPrintDimDlg : public FloatingPrintDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12150;
    static constexpr uint32_t kHelpContext = 140074;
    static constexpr int kDimensionBoxes = 12;
    static constexpr int kFirstDimensionBoxId = 10000;

    CPrintDimDlg(CArticleView* view, QWidget* parent);
    ~CPrintDimDlg() override;
    bool HasWindow() const { return hasWindow_; }
    QCheckBox* DimensionBox(int k) const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void UpdateControls();
    std::unique_ptr<Ui::CPrintDimDlg> ui_;
    CArticleView* view_;
    CArticleDoc* document_;
    std::vector<PrintHeading> headings_;
    int headingCount_ = 0;
    std::array<int, kDimensionBoxes> table_{};
    QButtonGroup* contents_ = nullptr;
    bool hasWindow_ = false;
};
