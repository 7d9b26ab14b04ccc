// CAbortSearch: the "Searching..." box (template 207) that a search shows once it has run for the
// set wait. Its Cancel stops the search; meanwhile the box keeps the article view, the figure window
// and the main frame's tool bar switched off, so that it is the only window that takes the user's
// input.
//
// The article view owns the box and deletes it when it lays itself out again. The box is a window
// over the main frame; Cancel only hides it, so that the search can still read the abort flag.
#pragma once

#include <QPointer>
#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CAbortSearch;
}

class CAbortSearch : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 207;

    // owner: the window that stays disabled while the box is up (the article view). The box is
    // shown at once.
    explicit CAbortSearch(QWidget* owner);
    ~CAbortSearch() override;

    bool IsAborted() const { return aborted_; }

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void EnableOwner();

    std::unique_ptr<Ui::CAbortSearch> ui_;
    QPointer<QWidget> owner_;
    QPointer<QWidget> figureWindow_;  // disabled while the box is up, like the owner
    bool aborted_ = false;
};
