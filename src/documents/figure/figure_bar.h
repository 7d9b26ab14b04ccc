// CFigureBar: the band under the figure tool bar with the figure's caption and number, each centred
// on a line of its own in the article view's title font and its colours of attribute 'I' (red on
// white without an article view), and a separator line below them. Without a font it is one pixel
// high. The frame owns it (Qt child); it reads the font and colours through the frame at each paint.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>

class CFigureFrame;

class CFigureBar : public QWidget {
    Q_OBJECT

public:
    explicit CFigureBar(CFigureFrame& frame, QWidget* parent = nullptr);

    void SetCaptions(const QString& first, const QString& second);
    const QString& FirstCaption() const { return first_; }
    const QString& SecondCaption() const { return second_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The height of the caption lines in the present font, 2 pixels included; 0 without a font.
    int TextHeight() const;
    void FetchLook();

    CFigureFrame& frame_;
    std::optional<QFont> font_;
    QColor text_ = QColor(255, 0, 0);
    QColor background_ = QColor(255, 255, 255);
    QString first_;
    QString second_;
};
