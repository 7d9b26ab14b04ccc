#include "shared/bubble.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "shared/app_paths.h"

namespace {

constexpr int kFontPoints = 8;
constexpr int kPointsPerInch = 72;
constexpr int kRegularWeight = 400;
// Room around the text: six border widths across, six border heights down.
constexpr int kTextMargin = 6;
// An offset beyond this would put the tip far from the cursor; an INI value is held to it.
constexpr int kMaxCursorOffset = 256;

int CursorOffset(const char* key) {
    const int value = platform::GetProfileInt(GetZovIniPath(), QStringLiteral("ToolBar"),
                                              QString::fromLatin1(key), CBubble::kCursorSize / 2);
    return std::clamp(value, -kMaxCursorOffset, kMaxCursorOffset);
}

// The left edge that keeps a window of that width inside the screen under a point.
int KeepInsideScreen(int x, int width, QPoint near) {
    QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return x;
    const QRect area = screen->geometry();
    return std::max(area.left(), std::min(x, area.left() + area.width() - width));
}

}  // namespace

// The tip itself: text in the bubble font, black on yellow, in a thin black frame. It never takes
// focus or input, so the cursor over it still belongs to whatever lies beneath.
class BubbleWindow : public QWidget {
public:
    BubbleWindow()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                               Qt::WindowTransparentForInput) {
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

    void setText(const QString& text) {
        text_ = text;
        // The font is made and measured at the first text: the bubble is made with the tool bar, long
        // before it shows, and a font of a given cell height needs the font database.
        if (height_ == 0) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
            setFont(platform::MakeFont(QStringLiteral("Arial"), qRound(kFontPoints * dpi / kPointsPerInch),
                                       kRegularWeight));
        }
        const QFontMetrics metrics(font());
        if (height_ == 0) height_ = metrics.height() + metrics.leading() + kTextMargin;
        resize(metrics.horizontalAdvance(text) + kTextMargin, height_);
        update();
    }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        CBubble::OnPaint(painter, rect(), text_);
    }

private:
    QString text_;
    int height_ = 0;
};

CBubble::CBubble() : offset_(CursorOffset("xCursorOffset"), CursorOffset("yCursorOffset")) {}

CBubble::~CBubble() = default;

bool CBubble::Create() {
    if (!window_) window_ = std::make_unique<BubbleWindow>();
    return true;
}

void CBubble::ShowText(QPoint position, const QString& text, unsigned promptId) {
    if (!window_) return;
    window_->hide();
    window_->setText(text);
    int x = position.x();
    if (x < 0) x = -x - window_->width() / 2;
    window_->move(KeepInsideScreen(x, window_->width(), position), position.y());
    promptId_ = promptId;
    if (!shown_) {
        delay_.start(kDelayMilliseconds, Qt::PreciseTimer, this);
        return;
    }
    showNearCursor(QPoint(0, kCursorSize / 2));
    sendPrompt(promptId_);
}

void CBubble::Hide() {
    if (window_) window_->hide();
    delay_.stop();
    sendPrompt(kIdlePrompt);
}

void CBubble::Cancel() {
    Hide();
    shown_ = false;
}

void CBubble::Destroy() {
    delay_.stop();
    window_.reset();
}

bool CBubble::isVisible() const {
    return window_ && window_->isVisible();
}

QString CBubble::text() const {
    return window_ ? window_->text() : QString();
}

QWidget* CBubble::window() const {
    return window_.get();
}

void CBubble::OnPaint(QPainter& painter, const QRect& area, const QString& text) {
    painter.fillRect(area, QColor(kBackground));
    painter.setPen(Qt::black);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.drawText(area, Qt::AlignCenter, text);
}

void CBubble::timerEvent(QTimerEvent* event) {
    if (event->timerId() != delay_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    OnTimer();
}

void CBubble::OnTimer() {
    delay_.stop();
    if (!window_) return;
    showNearCursor(offset_);
    shown_ = true;
    sendPrompt(promptId_);
}

void CBubble::showNearCursor(QPoint offset) {
    const QPoint at = QCursor::pos() + offset;
    window_->move(KeepInsideScreen(at.x(), window_->width(), at), at.y());
    window_->show();
    window_->raise();
}

void CBubble::sendPrompt(unsigned id) {
    if (owner_) platform::SendMessage(owner_, platform::WM_SETMESSAGESTRING, id);
}
