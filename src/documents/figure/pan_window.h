// CSubClassedPanWindow: the pan window, a small tool window over the figure window that shows the
// whole figure with a frame around the part that the raster view shows. Dragging the frame (or
// pressing anywhere) scrolls the view there. It keeps the program's icon and help topic, saves its
// rectangle in [Pan Window] when it goes (if its view says so and it is not minimised), and tells
// its view when the user closed it.
//
// Ownership: the raster view owns the pan window (it deletes it); the pan window keeps a reference
// to its view and a scaled copy of the figure for drawing, made again when its size or the figure
// changes.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/raster_provider.h"

class CFigureView_Raster;

class CSubClassedPanWindow : public QWidget {
    Q_OBJECT

public:
    explicit CSubClassedPanWindow(CFigureView_Raster& owner);
    ~CSubClassedPanWindow() override;

    // Where the figure and the view's frame lie in the window.
    QRect PictureRect() const;
    QRect FrameRect();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    double Scale() const;
    void DragTo(QPoint at);

    CFigureView_Raster& owner_;
    QImage picture_;
    platform::RasterHandle pictureOf_ = 0;  // the image that the picture shows
    bool savePosition_ = true;
    bool dragging_ = false;
    bool closing_ = false;
    QPointF grabOffset_;
};
