// CProductSearchDlg (template 173): the small modeless box that shows the directory being searched
// for installable products, with Cancel. Add Products makes it for one search and deletes it after;
// the search looks at Cancelled() between directories.
#pragma once

#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CProductSearchDlg;
}

class CProductSearchDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 173;
    static constexpr int kDirectoryText = 254;

    explicit CProductSearchDlg(QWidget* parent);
    ~CProductSearchDlg() override;

    void ShowDirectory(const QString& directory);
    QString Directory() const;
    bool Cancelled() const { return cancelled_; }
    // Cancel: the search ends at its next directory.
    void reject() override;

private:
    std::unique_ptr<Ui::CProductSearchDlg> ui_;
    bool cancelled_ = false;
};
