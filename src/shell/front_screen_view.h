// The frame's client area below the tool bar: it paints the front screen and tells the frame when its
// size changes. Screens lie over it.
#pragma once

#include <QWidget>

class CMainFrame;

namespace shell {

class FrontScreenView : public QWidget {
    Q_OBJECT

public:
    explicit FrontScreenView(CMainFrame* frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CMainFrame* frame_;
};

}  // namespace shell
