#include "shared/caption_bar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionTitleBar>
#include <QStylePainter>
#include <QWindow>

CCaptionBar::CCaptionBar(QWidget* parent) : QWidget(parent) {
    // The title and the activation are the window's: it tells of their changes.
    if (parent) parent->window()->installEventFilter(this);
}

QString CCaptionBar::Text() const {
    return window()->windowTitle();
}

void CCaptionBar::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.text = Text();
    // The title alone: no icon and no buttons.
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
    option.subControls = QStyle::SC_TitleBarLabel;
    option.activeSubControls = QStyle::SC_None;
    // Styles read the activation from the title bar's state as a style state flag.
    const bool active = window()->isActiveWindow();
    option.titleBarState = active ? int(QStyle::State_Active) : 0;
    if (active) {
        option.state |= QStyle::State_Active;
    } else {
        option.state &= ~QStyle::State_Active;
    }
    QStylePainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawComplexControl(QStyle::CC_TitleBar, option);
}

void CCaptionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && window()->windowHandle()) {
        window()->windowHandle()->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

bool CCaptionBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() &&
        (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ActivationChange))
        update();
    return QWidget::eventFilter(watched, event);
}
