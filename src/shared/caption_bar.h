// CCaptionBar: the caption of a dialog that asks for a caption and nothing else. Some window managers
// give every framed window minimise and maximise buttons whatever its hints say, so such a dialog goes
// without a frame of its own and carries this bar at its top: its window's title on a title bar drawn
// by the style, in the active colours while the window is active, and a press on it moves the window.
//
// Ownership: a child of the dialog (from its .ui); it watches the window it sits in and holds no other
// state.
#pragma once

#include <QWidget>

class CCaptionBar : public QWidget {
    Q_OBJECT

public:
    explicit CCaptionBar(QWidget* parent = nullptr);

    // The text on show: the title of the window the bar sits in.
    QString Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
