/*
 * Turns a QListWidget into a list whose caret and selection are moved by forwarded key codes.
 * Initialize attaches the widget and loads its look; the base class's delegate then calls DrawItem
 * for each row. Posted key codes are caught in eventFilter when sent to the widget and in event
 * when sent to this object, and both end in OnListKey. From there MoveCaret moves without
 * selecting, while SelectRow selects and notifies the owner.
 */
#include "shared/dev_list_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>

#include "platform/messages.h"
#include "shared/controls.h"

namespace {

constexpr int kIndent = 8;
constexpr int kBulletIndent = 16;
// The empty tabbed list's focus frame: in from the left as far as a bulleted item's text, from the right
// as far as a plain one's.
constexpr int kTabbedFocusLeft = kBulletIndent;
constexpr int kTabbedFocusRight = kIndent;
const QChar kListBullet(0xFB);

// Enter carries a carriage return, which is not printable, and so still reaches the widget, as do
// the arrows, whose text is empty. Space counts as printable.
bool IsTypedCharacter(const QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty()) return false;
    for (QChar c : text) {
        if (!c.isPrint()) return false;
    }
    return true;
}

// Qt's codes for these keys equal the ASCII digits and capital letters, which lets OnListKey turn
// the code straight into a search prefix.
bool IsLetterOrDigit(int key) {
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

bool IsMultiColumn(const QListWidget* list) {
    return list->flow() == QListView::TopToBottom && list->isWrapping();
}

}  // namespace

CDevListBox::CDevListBox(bool scaleFont) : DevListControl(scaleFont) {}

CDevListBox::~CDevListBox() {
    Detach();
}

QListWidget* CDevListBox::ListWidget() const {
    return qobject_cast<QListWidget*>(Control());
}

void CDevListBox::Initialize(bool bullet) {
    if (Owner()) {
        auto* list = qobject_cast<QListWidget*>(FindControl(Owner(), ControlIdentifier()));
        Attach(list, list);
    }
    if (!HasIniSource()) return;
    ClearBullet();
    if (bullet) ReadBulletSettings(QString(kListBullet), QStringLiteral("VYTable"));
    LoadFont();
}

int CDevListBox::Indent() const {
    return BulletText().isEmpty() ? kIndent : kBulletIndent;
}

void CDevListBox::DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    DrawTextItem(painter, option, index, Indent());
}

int CDevListBox::OnListKey(int key) {
    QListWidget* list = ListWidget();
    if (!list || list->count() == 0) return 0;
    const int count = list->count();
    const int caret = std::max(list->currentRow(), 0);
    // This silences the list widget itself; its selection model is a separate object and still
    // tells the view what to repaint.
    const QSignalBlocker quiet(list);

    const bool columns = IsMultiColumn(list);
    // A step that would leave the list keeps the caret in place but still clears the selection.
    // With 25 items, 10 to a column and the caret on 3, Right goes to 13, while Left would give -7
    // and stays on 3.
    auto byColumn = [&](int step) {
        const int target = caret + step * ItemsPerColumn();
        MoveCaret(target >= 0 && target < count ? target : caret);
    };
    switch (key) {
        case Qt::Key_Up:
            MoveCaret(std::max(caret - 1, 0));
            break;
        case Qt::Key_Down:
            MoveCaret(std::min(caret + 1, count - 1));
            break;
        case Qt::Key_Left:
            columns ? byColumn(-1) : MoveCaret(std::max(caret - 1, 0));
            break;
        case Qt::Key_Right:
            columns ? byColumn(1) : MoveCaret(std::min(caret + 1, count - 1));
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            SelectRow(caret);
            break;
        default:
            if (IsLetterOrDigit(key)) {
                const QString prefix(QChar(static_cast<char16_t>(key)));
                // Pressing the caret item's letter again goes on to the next item with it.
                const int start =
                    list->item(caret)->text().startsWith(prefix, Qt::CaseSensitive) ? caret : -1;
                const int found = FindPrefix(start, prefix);
                if (found >= 0) MoveCaret(found);
            }
            break;
    }
    return 0;
}

// Searches from the row after start, wrapping round, with start itself tried last: start 2 of 4
// rows gives 3, 0, 1, 2. A start of -1 gives plain order from row 0.
int CDevListBox::FindPrefix(int start, const QString& prefix) const {
    const QListWidget* list = ListWidget();
    const int count = list->count();
    for (int step = 1; step <= count; ++step) {
        const int row = (start + step) % count;
        if (list->item(row)->text().startsWith(prefix, Qt::CaseInsensitive)) return row;
    }
    return -1;
}

// Needs at least one item, since the first is measured; OnListKey returns early on an empty list.
// A viewport 200 high with rows of 15 holds 13.
int CDevListBox::ItemsPerColumn() const {
    const QListWidget* list = ListWidget();
    int height = list->visualItemRect(list->item(0)).height();
    if (height <= 0) height = ItemHeight();
    return height > 0 ? std::max(list->viewport()->height() / height, 1) : 1;
}

// NoUpdate moves the current index without touching the selection, which is why the selection is
// cleared separately first.
void CDevListBox::MoveCaret(int row) {
    QListWidget* list = ListWidget();
    list->clearSelection();
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    list->scrollTo(index);
}

void CDevListBox::SelectRow(int row) {
    QListWidget* list = ListWidget();
    // Changing the current index can make the view scroll to it, so both scroll positions are
    // saved here and put back afterwards.
    const int top = list->verticalScrollBar()->value();
    const int left = list->horizontalScrollBar()->value();
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list->verticalScrollBar()->setValue(top);
    list->horizontalScrollBar()->setValue(left);
    list->viewport()->update(list->visualRect(index));
    QObject* target = Owner() ? static_cast<QObject*>(Owner()) : list->parentWidget();
    // The mask keeps the identifier in the low word, clear of the notification code above it:
    // identifier 1005 gives 1005 + 65536 = 66541.
    const auto id = static_cast<uintptr_t>(ControlIdentifier() & 0xFFFF);
    platform::PostMessage(target, platform::WM_COMMAND, id | (uintptr_t{kListSelChange} << 16), 0);
}

// An empty list has no row for the delegate to paint, so the focus frame is drawn here, from
// within the viewport's paint event. With tab stops and a viewport 200 wide it starts at 16 and is
// 200 - 16 - 8 = 176 wide.
void CDevListBox::DrawEmptyListFocus(QWidget* viewport) const {
    const QListWidget* list = ListWidget();
    if (!list || list->count() != 0 || !list->hasFocus()) return;
    QStyleOptionViewItem option;
    option.font = list->font();
    const QFontMetrics metrics(ItemFont(option));
    const int height = ItemHeight() > 0 ? ItemHeight() : metrics.height();
    const int offset = (height - metrics.height()) / 2;
    const int left = HasTabStops() ? kTabbedFocusLeft : Indent();
    const int right = HasTabStops() ? kTabbedFocusRight : Indent();
    QPainter painter(viewport);
    const QRect rect(left, offset, viewport->width() - left - right, height - 2 * offset);
    DrawFocusRect(&painter, rect, list->palette().color(QPalette::Text));
}

bool CDevListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Control()) {
        if (event->type() == QEvent::KeyPress && IsTypedCharacter(static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == platform::MessageEvent::Type()) {
            const auto* message = static_cast<platform::MessageEvent*>(event);
            if (message->message() == kListKeyMessage) {
                OnListKey(static_cast<int>(message->wParam()));
                return true;
            }
        }
    } else if (View() && watched == View()->viewport() && event->type() == QEvent::Paint) {
        DrawEmptyListFocus(View()->viewport());
    }
    return DevListControl::eventFilter(watched, event);
}

bool CDevListBox::event(QEvent* event) {
    if (event->type() == platform::MessageEvent::Type()) {
        const auto* message = static_cast<platform::MessageEvent*>(event);
        if (message->message() == kListKeyMessage) {
            OnListKey(static_cast<int>(message->wParam()));
            return true;
        }
    }
    return DevListControl::event(event);
}

// Must match the keys handled in OnListKey's switch, its default branch included.
bool IsListKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        default:
            return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
    }
}
