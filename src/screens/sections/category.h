// CCategory: the category screen (template 104). A picture of a car fills it, with the vehicle's
// categories as coloured buttons joined to the car's parts by callout lines; TOC opens every
// category and TOP10 the top-ten list. A choice writes the category part of g_navigationState and
// posts the sections command to the frame. Buttons, colours, positions and callouts come from
// ZOVBTN.INI and ZOV.INI (category_buttons.h); the picture from the resolution library of the
// frame's size, which the frame loads for it (ShellLink::LoadResolutionDll) while it lives, and that
// of the screen's own size after it.
//
// The screen lays itself out (the dialog base does not scale it): at the resolution class of the
// frame's size, which also sets the scaler's factors while the screen is laid out. Without a
// resolution library nothing is laid out. A category list that cannot be built is reported.
//
// Keys: Tab moves between the buttons, Enter or Space chooses, Escape goes to the previous screen.
#pragma once

#include <QImage>
#include <memory>
#include <vector>

#include "screens/sections/category_buttons.h"
#include "shared/scaling_dialog.h"

class QPushButton;

namespace platform {
class ResourceLibrary;
}

namespace Ui {
class CCategory;
}

class CCategory : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 104;
    static constexpr int kFirstButton = 116;
    static constexpr int kTocButton = 263;
    static constexpr int kTopTenButton = 267;
    static constexpr uint32_t kHelpContext = 0x20068;

    CCategory(QWidget* owner, const QRect& screenRect);
    ~CCategory() override;

    void ScaleToScreen(const QRect& fitRect) override;

    int TopTenIndex() const { return topTenIndex_; }
    QPushButton* CategoryButton(int index) const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void paintEvent(QPaintEvent* event) override;
    void OnPaint();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutCategoryScreen(bool reload);
    void LayoutCategoryButton(size_t index, bool reload);
    void OnCategoryButton(int id);
    void OnTocButton();
    void OnTopTenButton();
    // The owner drawing of a category button.
    void OnDrawItem(QPushButton* button, size_t index);
    QPoint Scaled(const QPoint& point) const;
    bool Scaling() const;

    std::unique_ptr<Ui::CCategory> ui_;
    CategoryScreenSettings settings_;
    QRect screenRect_;
    bool ownsResolution_ = true;
    bool showAllCategories_ = false;
    platform::ResourceLibrary* resolution_ = nullptr;  // the shell's
    QImage background_;
    int resolutionClass_ = 0;
    int topTenIndex_ = -1;
    int laidOutCount_ = 0;
    QFont buttonFont_;
    int buttonHeight_ = 0;
    int widthAdd_ = 0;
    QPoint backgroundAt_;
    std::vector<std::array<QPoint, kCalloutPoints>> callouts_;
};
