// The title window and the About box. Both show the program title and version beside the program's
// icon, and both are captioned "About " and the program title, so that a hand-over can find and cancel
// them by caption.
//
// CMainAboutDlg (template 100) is modeless: it shows itself when made. At start-up it is the title
// window, without its OK button; for the About command the OK button shows. OK (or Esc) hides it and
// calls the owner's close hook, which deletes the object later. CAboutDlg (template 9001) is modal and
// adds the installation kind, the free memory and the free share of memory.
#pragma once

#include <functional>
#include <memory>

#include "shared/scaling_dialog.h"

namespace Ui {
class CMainAboutDlg;
class CAboutDlg;
}  // namespace Ui

class CMainAboutDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 100;
    static constexpr int kTitleLine = 272;
    static constexpr int kVersionLine = 274;

    // parent may be null (the desktop); onClosed runs when OK closes the window.
    CMainAboutDlg(QWidget* parent, std::function<void()> onClosed);
    ~CMainAboutDlg() override;

    void ShowOkButton();
    QString CaptionText() const { return caption_; }
    QString VersionText() const { return version_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ComposeTexts();
    void ShowTexts();

    std::unique_ptr<Ui::CMainAboutDlg> ui_;
    std::function<void()> onClosed_;
    QString caption_;
    QString version_;
};

class CAboutDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 9001;
    static constexpr int kMemoryLine = 310;
    static constexpr int kResourcesLine = 311;

    explicit CAboutDlg(QWidget* parent);
    ~CAboutDlg() override;

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::CAboutDlg> ui_;
};
