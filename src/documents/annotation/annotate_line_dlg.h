// The line picker (template 1159, "Annotation"): a small modeless box at the top right of the
// screen area that puts the article view into line-picking mode; the next click on a line of the
// view opens that line's note. It goes when it loses the activation or is cancelled, by asking the
// main frame to close its floating dialog.
//
// The main frame owns the picker as its floating dialog; the view belongs to the frame too and is
// only pointed at (the picker stops using it when it goes).
#pragma once

#include <QPointer>
#include <QRect>
#include <memory>

#include "shared/scaling_dialog.h"

class CArticleView;

namespace Ui {
class CAnnotateLineDlg;
}

class CAnnotateLineDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 1159;
    static constexpr uint32_t kHelpContext = 131199;
    static constexpr int kCancelId = 272;

    CAnnotateLineDlg(CArticleView* view, const QRect& screenArea, QWidget* parentFrame);
    ~CAnnotateLineDlg() override;

protected:
    bool OnInitDialog() override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Close();

    std::unique_ptr<Ui::CAnnotateLineDlg> ui_;
    QPointer<CArticleView> view_;
    QRect screenArea_;
};
