// CLumenarButtons: the help buttons of one section on the sections screen. lumenar.ini (host
// directory, lumenar_button_list.h) lists up to eight for the current make and section; each shows
// its frame and its picture (the first eight characters of its name and ".BMP", host directory)
// and opens its help file (the same eight characters and ".HLP", the Lumenar directory of the disc)
// on its help context.
//
// The screen owns the object (one per section shown) and the eight hidden button places, controls
// 8000 to 8007 (CLumenarButtonPlace); the object moves, shows and draws the places of its items and
// hides them again when it goes. It makes no list (and stays disabled) without a main frame or while
// the frame does not offer Lumenar.
//
// Failures: a missing file, section or valid key gives no buttons; a picture that cannot be read, is
// damaged or is named so that it would lie outside the host directory leaves its button with the
// frame only; a frame picture that cannot be had is reported in a box "Failed". A help file that
// cannot be shown says "Unable to show help information" (the frame's help window).
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "screens/sections/lumenar_button_list.h"
#include "screens/sections/lumenar_frames.h"

// One owner-drawn button place; its owner draws it (the place says whether it is pressed).
class CLumenarButtonPlace : public QAbstractButton {
    Q_OBJECT
public:
    using Drawer = std::function<void(QPainter& painter, int controlId, bool pressed)>;
    CLumenarButtonPlace(int controlId, Drawer drawer, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawer drawer_;
};

class CLumenarButtons {
public:
    // The button places.
    static constexpr int kFirstControlId = CLumenarButtonList::kFirstControlId;
    static constexpr int kLastControlId = kFirstControlId + CLumenarButtonList::kMaxButtons - 1;

    CLumenarButtons(QWidget* parent, const QString& makeName, const QString& sectionTitle);
    ~CLumenarButtons();
    CLumenarButtons(const CLumenarButtons&) = delete;
    CLumenarButtons& operator=(const CLumenarButtons&) = delete;

    bool IsEnabled() const { return enabled_; }
    const CLumenarButtonList* ButtonList() const { return buttonList_.get(); }

    // Reads the make's section of lumenar.ini into the list.
    void ReadButtons(const QString& makeName);
    // Places the buttons for the parent's present size and scale, and shows them.
    void LayoutButtons();
    // Enables, moves and shows the place of every listed item.
    void ShowButtons(QWidget* parent);
    // Draws the button of that place: its frame, normal or pressed, and its picture on it, one pixel
    // lower and further right while pressed. Nothing for a place no item has.
    void DrawButton(QPainter& painter, int controlId, bool pressed);
    // The button of that place was pressed: its usage record, then its help.
    void OnButton(int controlId);

private:
    void LoadPictures();

    QPointer<QWidget> parent_;
    std::unique_ptr<CLumenarButtonList> buttonList_;
    bool enabled_ = false;
    QString sectionTitle_;
    double side_ = 1.0;                       // the buttons' scale
    std::map<QString, LumenarFrame> frames_;  // by picture name; missing ones were reported
    std::vector<QImage> pictures_;            // by item; null: frame only
};
