#include "shared/tool_bar_ex.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QWidgetAction>

#include "platform/messages.h"
#include "platform/string_table.h"
#include "shared/bubble.h"
#include "shared/controls.h"

namespace {

// After the cursor moved to another button, it must rest this long before the tip follows.
constexpr int kSettleMilliseconds = 150;
// A figure's pan window may be active while the tips of its frame's bar still show.
constexpr QStringView kPanWindowCaption = u"PAN WINDOW";

bool g_cancelOnLeave = true;

}  // namespace

QString CommandTip(const QString& commandString) {
    const qsizetype newline = commandString.lastIndexOf(u'\n');
    return newline < 0 ? commandString : commandString.mid(newline + 1);
}

QString CommandPrompt(const QString& commandString) {
    const qsizetype newline = commandString.lastIndexOf(u'\n');
    return newline < 0 ? commandString : commandString.left(newline);
}

// What all bubble-help bars share. Owned jointly by the bars; the last one deletes it, which
// destroys the bubble window and removes the key filter from the application.
class BubbleHelp : public QObject {
public:
    BubbleHelp() {
        settle_.setSingleShot(true);
        settle_.setInterval(kSettleMilliseconds);
        settle_.setTimerType(Qt::PreciseTimer);
        connect(&settle_, &QTimer::timeout, this, &BubbleHelp::settled);
        qApp->installEventFilter(this);
    }
    ~BubbleHelp() override {
        if (qApp) qApp->removeEventFilter(this);
        bubble.Destroy();
    }

    CBubble bubble;
    bool tracking = false;

    void move(CToolBarEx* bar, QPoint globalPos) {
        const QWidget* active = QApplication::activeWindow();
        if (!active || (bar->window() != active && !active->windowTitle().contains(kPanWindowCaption))) {
            endTracking();
            return;
        }
        const QWidget* grabber = QWidget::mouseGrabber();
        if (grabber && grabber != bar && !bar->isAncestorOf(grabber)) {
            endTracking();
            return;
        }
        if (tracking && hotBar_ != bar) stopTracking();
        const Item item = itemAt(bar, globalPos);
        if (!tracking) {
            tracking = true;
            hotBar_ = bar;
            hot_ = item;
            bubble.SetOwner(bar->window());
            if (item.action) bar->ShowTipFor(item.action, item.control);
            return;
        }
        if (item == hot_) return;
        hot_ = item;
        settle_.stop();
        bubble.Hide();
        if (!item.action) return;
        if (item.control) {
            bar->ShowTipFor(item.action, item.control);
        } else {
            settle_.start();
        }
    }

    // The cursor left a bar or one of its controls, for wherever it is now.
    void left(CToolBarEx* bar) {
        if (!tracking) return;
        const QWidget* under = QApplication::widgetAt(QCursor::pos());
        if (under && (under == bar || bar->isAncestorOf(under))) return;
        if (under && under->window() == bubble.window()) {
            bubble.Hide();
            hot_ = {};
            return;
        }
        for (const QWidget* w = under; w; w = w->parentWidget()) {
            if (qobject_cast<const CToolBarEx*>(w)) {
                stopTracking();
                return;
            }
        }
        endTracking();
    }

    void endTracking() {
        stopTracking(false);
        if (g_cancelOnLeave) {
            bubble.Cancel();
        } else {
            bubble.Hide();
        }
    }

    // A bar goes: its frame may be half destroyed, so no prompt is sent to it.
    void forget(const CToolBarEx* bar) {
        if (hotBar_ != bar) return;
        stopTracking(false);
        if (QWidget* window = bubble.window()) window->hide();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && tracking) endTracking();
        return false;
    }

private:
    // A button (action only) or a child control (action and its widget); empty over nothing.
    struct Item {
        QPointer<QAction> action;
        QPointer<QWidget> control;
        bool operator==(const Item& other) const {
            return action == other.action && control == other.control;
        }
    };

    static Item itemAt(const CToolBarEx* bar, QPoint globalPos) {
        QAction* action = bar->actionAt(bar->mapFromGlobal(globalPos));
        if (!action || action->isSeparator()) return {};
        if (qobject_cast<QWidgetAction*>(action)) return {action, bar->widgetForAction(action)};
        return {action, nullptr};
    }

    // Tracking stops without a cancel; with hide, the bubble goes but the next tip comes at once.
    void stopTracking(bool hide = true) {
        tracking = false;
        hot_ = {};
        hotBar_ = nullptr;
        settle_.stop();
        if (hide) bubble.Hide();
    }

    void settled() {
        if (!tracking || !hotBar_ || !hot_.action) return;
        if (itemAt(hotBar_, QCursor::pos()) == hot_) hotBar_->ShowTipFor(hot_.action, hot_.control);
    }

    QTimer settle_;
    Item hot_;
    QPointer<CToolBarEx> hotBar_;
};

namespace {
std::weak_ptr<BubbleHelp> g_help;
}

CToolBarEx::CToolBarEx(QWidget* parent) : QToolBar(parent) {
    help_ = g_help.lock();
    if (!help_) {
        help_ = std::make_shared<BubbleHelp>();
        g_help = help_;
    }
    setMouseTracking(true);
}

CToolBarEx::~CToolBarEx() {
    help_->forget(this);
}

bool CToolBarEx::Create(QMainWindow* frame, Qt::ToolBarArea area) {
    if (frame) frame->addToolBar(area, this);
    return help_->bubble.Create();
}

QAction* CToolBarEx::AddButton(unsigned commandId, const QIcon& icon) {
    if (commandId == 0) return addSeparator();
    QAction* action = addAction(icon, QString());
    action->setProperty(kCommandIdProperty, commandId);
    connect(action, &QAction::triggered, this,
            [this, commandId] { platform::PostCommand(window(), commandId); });
    return action;
}

unsigned CToolBarEx::CommandId(const QAction* action) {
    return action ? action->property(kCommandIdProperty).toUInt() : 0;
}

void CToolBarEx::SetBubbleCancelOnLeave(bool cancel) {
    g_cancelOnLeave = cancel;
}

bool CToolBarEx::BubbleCancelOnLeave() {
    return g_cancelOnLeave;
}

CBubble* CToolBarEx::Bubble() {
    const auto help = g_help.lock();
    return help ? &help->bubble : nullptr;
}

bool CToolBarEx::IsTracking() {
    const auto help = g_help.lock();
    return help && help->tracking;
}

void CToolBarEx::EndTracking() {
    help_->endTracking();
}

void CToolBarEx::OnMouseMove(QPoint globalPos) {
    help_->move(this, globalPos);
}

// A button's tip comes below the cursor, a control's centred below the control.
void CToolBarEx::ShowTipFor(const QAction* button, const QWidget* control) {
    CBubble& bubble = help_->bubble;
    if (control) {
        const int id = std::max(ControlId(control), 0);
        const QRect box(control->mapToGlobal(QPoint(0, 0)), control->size());
        bubble.ShowText(QPoint(-box.center().x(), box.bottom() + 1), CommandTip(CommandString(id)),
                        static_cast<unsigned>(id));
        return;
    }
    const unsigned id = CommandId(button);
    bubble.ShowText(QCursor::pos() + QPoint(0, CBubble::kCursorSize / 2), CommandTip(CommandString(id)), id);
}

QString CToolBarEx::CommandString(unsigned id) const {
    return platform::ProgramString(id);
}

// The bar's own events and its children's: the cursor followed, tracking ended by a click.
void CToolBarEx::OnPointerEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
            OnMouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            break;
        case QEvent::Leave:
            help_->left(this);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            EndTracking();
            break;
        case QEvent::ChildAdded:
            watch(static_cast<QChildEvent*>(event)->child());
            break;
        default:
            break;
    }
}

bool CToolBarEx::event(QEvent* event) {
    const QEvent::Type type = event->type();
    // Only while tracking: a frame being destroyed hides its bars, and must get no prompt.
    if ((type == QEvent::WindowDeactivate || type == QEvent::Hide) && IsTracking()) EndTracking();
    OnPointerEvent(event);
    return QToolBar::event(event);
}

bool CToolBarEx::eventFilter(QObject* watched, QEvent* event) {
    OnPointerEvent(event);
    return QToolBar::eventFilter(watched, event);
}

// Children of the bar report moves, leaves and clicks through the filter, at every depth.
void CToolBarEx::watch(QObject* child) {
    if (!child->isWidgetType()) return;
    child->installEventFilter(this);
    // A widget without tracking never hears of the bare cursor moving over it, and Qt drops the move
    // there rather than pass it on to the bar: a button would never show its tip.
    auto* widget = static_cast<QWidget*>(child);
    if (!widget->isWindow()) widget->setMouseTracking(true);
    for (QObject* grandChild : child->children())
        watch(grandChild);
}
