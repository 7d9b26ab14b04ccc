/*
 * Passes painting and size changes on to the main frame, which does the work.
 */
#include "shell/front_screen_view.h"

#include <QPainter>

#include "shell/main_frame.h"

namespace shell {

FrontScreenView::FrontScreenView(CMainFrame* frame) : QWidget(frame), frame_(frame) {
    // Qt no longer clears the background, so OnPaint must cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrontScreenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    frame_->OnPaint(painter, rect());
}

void FrontScreenView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    frame_->OnSize();
}

}  // namespace shell
