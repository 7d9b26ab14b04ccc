// ArticleToolBar: the strip between the main frame's tool bar and the article view. Its upper band
// holds six picture buttons (Search Next, Previous Article, Next Article, Figures, Tables, Headings)
// placed under the main tool bar's Exit, Search and Help buttons; its lower band shows the title of
// the article in the colours of the article's title marker. Hints for its buttons go to the bubble
// shared with the main tool bar.
//
// The main frame owns the bar and places it (MoveBar, RecalcLayout); the bar owns its buttons and
// font and keeps a pointer to the view that attaches itself (SetView). Without a view the title
// band stays empty; a button whose pictures are missing is still there and still works.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <array>

class CArticleView;
class CToolBarEx;
class QAbstractButton;

class ArticleToolBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kButtonCount = 6;
    // The commands of the buttons, left to right as they are made.
    static const std::array<unsigned, kButtonCount>& Commands();

    // mainToolBar: the main frame's tool bar, whose buttons the bar lines up with (or none).
    explicit ArticleToolBar(CToolBarEx* mainToolBar, QWidget* parent = nullptr);
    ~ArticleToolBar() override;

    void SetView(CArticleView* view, const QColor& titleText, const QColor& titleBackground);
    CArticleView* view() const { return view_; }
    // Commands other than the six are ignored; Search Next changes only with an attached view whose
    // search has phrases, and never when ZOV.INI forbids it.
    void EnableCommand(unsigned command, bool enable);
    void EnableAll(bool enable);
    bool IsCommandEnabled(unsigned command) const;

    // Places the buttons under the main tool bar's.
    void RecalcLayout();
    // To the rectangle's left, top and right, at the bar's own height.
    void MoveBar(const QRect& rect);
    int barHeight() const { return titleHeight_ + kBandsHeight; }
    int titleHeight() const { return titleHeight_; }
    QAbstractButton* button(unsigned command) const;
    bool IsTracking() const { return tracking_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kBandsHeight = 44;
    int IndexOf(unsigned command) const;
    int CommandOf(const QObject* button) const;
    void OnCommand(unsigned command);
    // The left and right edges of the main tool bar's button of a command, in the bar's coordinates.
    bool MainButtonSpan(unsigned command, int* left, int* right) const;
    void ShowHint(QAbstractButton* button);
    void EndTracking(bool cancel);

    QPointer<CToolBarEx> mainToolBar_;
    QPointer<QObject> mainToolBarObject_;
    std::array<QAbstractButton*, kButtonCount> buttons_{};
    QPointer<CArticleView> view_;
    QColor titleText_;
    QColor titleBackground_;
    QFont titleFont_;
    int titleHeight_ = 0;
    bool tracking_ = false;
    QAbstractButton* hot_ = nullptr;
};
