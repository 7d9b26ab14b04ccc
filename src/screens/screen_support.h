// What the selection screens share: talking to the frame, the wait cursor, list keys and help context.
//
// The frame is reached through the shell link (shared/shell_link.h); without one, messages go nowhere.
//
// ListKeyForwarder takes the keys of a screen's list boxes before the list widgets see them and hands
// the list keys (arrows, letters, digits, Space, Enter) to CDevListBox::OnListKey, as the screens'
// owners do; Tab, Escape and the rest go on as usual. It belongs to the screen (Qt parent).
//
// TrackHelpContext sets the screen's help context whenever the focus enters the screen.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "shared/wait_cursor.h"

// Messages to the frame's window, and a command through the shell link.
void PostToFrame(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0);
intptr_t SendToFrame(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0);
void PostFrameCommand(unsigned command);

// The wait cursor until the messages posted so far have been handled (the next screen is up).
void ShowWaitCursorUntilIdle();

class CDevListBox;
class QWidget;

class ListKeyForwarder : public QObject {
    Q_OBJECT
public:
    explicit ListKeyForwarder(QObject* parent);
    // Forwards the keys of the list box's widget (after CDevListBox::Initialize).
    void Watch(CDevListBox* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QPointer<QWidget> widget;
        CDevListBox* list;
    };
    std::vector<Watched> watched_;
};

void TrackHelpContext(QWidget* screen, uint32_t context);

// A title list stretched down to the gap above the screen's bottom edge, with its total label
// centred in that gap (at least 20 pixels, or the label's height and 4 more).
void StretchTitleListAboveTotal(const QWidget* screen, QWidget* titles, QWidget* total);
