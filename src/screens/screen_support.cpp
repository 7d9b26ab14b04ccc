/*
 * Gives screens their links to the frame and some shared Qt behaviour. Calls to the frame first
 * test Shell(), so without one a post is dropped and a send returns 0. Key forwarding works as an
 * event filter over the list widgets recorded by Watch, while the wait cursor and help context
 * hang on application-wide Qt state and signals.
 */
#include "screens/screen_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/messages.h"
#include "shared/dev_list_box.h"
#include "shared/shell_link.h"

void PostToFrame(unsigned message, uintptr_t wParam, intptr_t lParam) {
    if (Shell()) platform::PostMessage(Shell()->FrameWindow(), message, wParam, lParam);
}

intptr_t SendToFrame(unsigned message, uintptr_t wParam, intptr_t lParam) {
    return Shell() ? platform::SendMessage(Shell()->FrameWindow(), message, wParam, lParam) : 0;
}

void PostFrameCommand(unsigned command) {
    if (Shell()) Shell()->PostFrameCommand(command);
}

void ShowWaitCursorUntilIdle() {
    // Override cursors stack, so each call here is matched by one restore from its own timer.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A zero timer fires after the events already posted.
    QTimer::singleShot(0, qApp, [] { QApplication::restoreOverrideCursor(); });
}

ListKeyForwarder::ListKeyForwarder(QObject* parent) : QObject(parent) {}

void ListKeyForwarder::Watch(CDevListBox* list) {
    QWidget* widget = list ? list->ListWidget() : nullptr;
    if (!widget) return;
    widget->installEventFilter(this);
    watched_.push_back({widget, list});
}

bool ListKeyForwarder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift is not in the mask, so capital letters still reach the list box.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (!IsListKey(key->key())) return false;
    for (const Watched& entry : watched_) {
        if (entry.widget == watched) {
            entry.list->OnListKey(key->key());
            // True swallows the key, so the list widget does not act on it a second time.
            return true;
        }
    }
    return false;
}

void TrackHelpContext(QWidget* screen, uint32_t context) {
    // With the screen as context object, Qt drops the connection when the screen is destroyed, so
    // the captured pointer is not used after that.
    QObject::connect(qApp, &QApplication::focusChanged, screen, [screen, context](QWidget*, QWidget* now) {
        if (now && (now == screen || screen->isAncestorOf(now)) && Shell()) Shell()->SetHelpContext(context);
    });
}

void StretchTitleListAboveTotal(const QWidget* screen, QWidget* titles, QWidget* total) {
    constexpr int kTitleListBottomGap = 20;
    constexpr int kTotalLabelSpacing = 4;
    // On a screen 400 high with a label 14 high the gap is 20, the list's last row is 379 and the
    // label's top is 383.
    const int gap = std::max(kTitleListBottomGap, total->height() + kTotalLabelSpacing);
    QRect area = titles->geometry();
    const int bottom = screen->height() - gap;
    if (bottom <= area.top()) return;
    area.setBottom(bottom - 1);
    titles->setGeometry(area);
    total->move(total->x(), bottom + (gap - total->height()) / 2);
}
