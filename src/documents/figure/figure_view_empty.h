// CFigureView_Empty: the figure window's view for no figure, or one that cannot be shown (a vector
// drawing, a missing or undecodable file). It draws nothing but the white of the window.
#pragma once

#include <QWidget>

class CFigureView_Empty : public QWidget {
    Q_OBJECT

public:
    explicit CFigureView_Empty(QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("figureViewEmpty"));
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }
};
