/*
 * Shows a bar with six picture buttons above the article's title, passes clicks on to the view or
 * the shell, and gives hints in the bubble it shares with the main tool bar. RecalcLayout measures
 * the main bar's buttons and places its own by them, and runs again when the main bar changes. The
 * hints depend on tracking_ and hot_: eventFilter starts them over a button, and EndTracking ends
 * them. While tracking_ is set the bar also filters the events of the whole program. Until SetView
 * supplies a view, no title is drawn and Search Next cannot be enabled.
 */
#include "documents/article/article_tool_bar.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "documents/article/article_view.h"
#include "documents/article/points_to_pixels.h"
#include "documents/article/search_phrases.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/bitmap_buttons.h"
#include "shared/bubble.h"
#include "shared/shell_link.h"
#include "shared/tool_bar_ex.h"

namespace {

// This table, kPictures and ButtonIndex share one order, which is also that of buttons_; a change
// to one of them must be made in all.
const std::array<unsigned, ArticleToolBar::kButtonCount> kCommands = {
    kCommandSearchNext, kCommandPreviousArticle, kCommandNextArticle,
    kCommandFigureList, kCommandTableList,       kCommandViewHeadings};
// Pictures of each button: the name with "U" (up), "D" (down) and "X" (disabled).
const std::array<const char*, ArticleToolBar::kButtonCount> kPictures = {"SRCHNXT", "PREVART", "NXTART",
                                                                         "FIGBTN",  "TBLEBTN", "HEADBTN"};
enum ButtonIndex { kSearchNext, kPrevious, kNext, kFigures, kTables, kHeadings };

// Commands of the main tool bar that the buttons line up with.
constexpr unsigned kExitCommand = 701;
constexpr unsigned kHelpCommand = 703;
constexpr unsigned kSearchCommand = 32900;

constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 30;
constexpr int kButtonTop = 4;
constexpr int kEdgeMargin = 5;
constexpr int kDefaultSearchLeft = 60;
constexpr int kSearchGap = 2;
// The buttons end at 34 and leave 4 pixels free below. The shadow line is drawn at y 38 and the
// title band begins at 39, so the title at 41 has 2 pixels above it.
constexpr int kButtonBandHeight = 38;
constexpr int kTitleBandPadding = 6;
constexpr QPoint kTitleAt(5, 41);

const QString kTextSection = QStringLiteral("Article Text");
constexpr int kFaceNameLength = 31;
constexpr int kDefaultTitleHeight = 12;

// A picture button that shows where the keyboard focus is.
class ArticleBarButton : public CStateBitmapButton {
public:
    using CStateBitmapButton::CStateBitmapButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        CStateBitmapButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
};

// Without entries in the INI file this gives Arial, 12 points, bold. The size is stored in points,
// so it has to be converted for the widget's resolution.
QFont TitleFont(int dpi) {
    const QString zovIni = GetZovIniPath();
    const QString face = platform::GetProfileString(zovIni, kTextSection, QStringLiteral("TitleFontName"),
                                                    QStringLiteral("Arial"))
                             .left(kFaceNameLength);
    const int points =
        platform::GetProfileInt(zovIni, kTextSection, QStringLiteral("TitleHeight"), kDefaultTitleHeight);
    const bool bold = platform::GetProfileInt(zovIni, kTextSection, QStringLiteral("TitleBold"), 1) != 0;
    constexpr int kBold = 700;
    constexpr int kNormal = 500;
    return platform::MakeFont(face, PointsToPixels(points, dpi), bold ? kBold : kNormal);
}

// Goes up through the parents because the widget under the pointer is usually a button inside the
// bar. A null widget, as when the pointer is outside the program, gives false.
bool InBubbleToolBar(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const CToolBarEx*>(w)) return true;
    return false;
}

}  // namespace

const std::array<unsigned, ArticleToolBar::kButtonCount>& ArticleToolBar::Commands() {
    return kCommands;
}

ArticleToolBar::ArticleToolBar(CToolBarEx* mainToolBar, QWidget* parent)
    : QWidget(parent), mainToolBar_(mainToolBar), mainToolBarObject_(mainToolBar) {
    titleFont_ = TitleFont(logicalDpiY());
    titleHeight_ = QFontMetrics(titleFont_).height();
    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new ArticleBarButton(this);
        const QString name = QLatin1String(kPictures[size_t(i)]);
        button->LoadBitmaps(name + u'U', name + u'D', QString(), name + u'X');
        button->setFixedSize(kButtonWidth, kButtonHeight);
        // Focus comes by the Tab key only. If a click left the focus on a button, eventFilter
        // would hold back the hints afterwards.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(CommandTip(platform::ProgramString(kCommands[size_t(i)])));
        button->setEnabled(false);
        button->installEventFilter(this);
        const unsigned command = kCommands[size_t(i)];
        connect(button, &QAbstractButton::clicked, this, [this, command] { OnCommand(command); });
        buttons_[size_t(i)] = button;
    }
    setFixedHeight(barHeight());
    // The main tool bar lays its buttons out later than it is changed: follow it when it does.
    if (mainToolBar_) mainToolBar_->installEventFilter(this);
    RecalcLayout();
}

ArticleToolBar::~ArticleToolBar() {
    if (tracking_) EndTracking(true);
    // The flag belongs to CToolBarEx and outlives this bar, so it is put back even when no
    // tracking was under way.
    CToolBarEx::SetBubbleCancelOnLeave(true);
}

QSize ArticleToolBar::sizeHint() const {
    return {kEdgeMargin * 2 + kButtonCount * (kButtonWidth + kSearchGap), barHeight()};
}

void ArticleToolBar::SetView(CArticleView* view, const QColor& titleText, const QColor& titleBackground) {
    view_ = view;
    titleText_ = titleText;
    titleBackground_ = titleBackground;
    if (QAbstractButton* b = button(kCommandSearchNext))
        b->setEnabled(view_ && IsSearchAllowed(view_->HasPhrases()));
    update();
}

int ArticleToolBar::IndexOf(unsigned command) const {
    for (int i = 0; i < kButtonCount; ++i)
        if (kCommands[size_t(i)] == command) return i;
    return -1;
}

QAbstractButton* ArticleToolBar::button(unsigned command) const {
    const int i = IndexOf(command);
    return i < 0 ? nullptr : buttons_[size_t(i)];
}

// When the search is not allowed, Search Next is left as it is for both values of enable; SetView
// sets its state from the same test.
void ArticleToolBar::EnableCommand(unsigned command, bool enable) {
    // Search Next needs a view with phrases, and ZOV.INI may forbid it.
    if (command == kCommandSearchNext && (!view_ || !IsSearchAllowed(view_->HasPhrases()))) return;
    if (QAbstractButton* b = button(command)) b->setEnabled(enable);
}

void ArticleToolBar::EnableAll(bool enable) {
    for (unsigned command : kCommands)
        EnableCommand(command, enable);
}

bool ArticleToolBar::IsCommandEnabled(unsigned command) const {
    const QAbstractButton* b = button(command);
    return b && b->isEnabled();
}

// Gives the button's edges in this bar's coordinates by way of the screen: a button at screen x
// 110 has left 100 when this bar begins at 10. The outputs are written only when the answer is
// true, so a caller must have a default for a button that is missing or hidden.
bool ArticleToolBar::MainButtonSpan(unsigned command, int* left, int* right) const {
    if (!mainToolBar_) return false;
    for (QAction* action : mainToolBar_->actions()) {
        if (CToolBarEx::CommandId(action) != command) continue;
        const QWidget* widget = mainToolBar_->widgetForAction(action);
        if (!widget || !action->isVisible()) return false;
        *left = mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))).x();
        *right = *left + widget->width();
        return true;
    }
    return false;
}

void ArticleToolBar::RecalcLayout() {
    // Lines up with where the main tool bar's buttons stand now, not where they stood before its last change.
    if (mainToolBar_ && mainToolBar_->layout()) mainToolBar_->layout()->activate();
    auto place = [&](int index, int left) { buttons_[size_t(index)]->move(left, kButtonTop); };
    int left = 0;
    int right = 0;
    const int previousLeft = MainButtonSpan(kExitCommand, &left, &right) ? left : kEdgeMargin;
    place(kPrevious, previousLeft);
    place(kNext, previousLeft + kButtonWidth + 1);
    // The right-hand group is placed from the right edge with one pixel between buttons. Without a
    // Help button and with a width of 640, r is 635 and the left edges are 575, 514 and 453.
    const int r = MainButtonSpan(kHelpCommand, &left, &right) ? right : width() - kEdgeMargin;
    place(kTables, r - kButtonWidth);
    place(kHeadings, r - 2 * kButtonWidth - 1);
    const int figuresLeft = r - 3 * kButtonWidth - 2;
    place(kFigures, figuresLeft);
    int searchLeft = MainButtonSpan(kSearchCommand, &left, &right) ? left : kDefaultSearchLeft;
    // Search Next gives way to the figure button: with figuresLeft 453, a left edge of 400 would
    // reach 460, so it moves to 391.
    if (searchLeft + kButtonWidth > figuresLeft) searchLeft = figuresLeft - kSearchGap - kButtonWidth;
    place(kSearchNext, searchLeft);
}

void ArticleToolBar::MoveBar(const QRect& rect) {
    // The height of the given rectangle is ignored. A change of size reaches RecalcLayout through
    // resizeEvent.
    setGeometry(rect.left(), rect.top(), rect.width(), barHeight());
    update();
}

void ArticleToolBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RecalcLayout();
}

void ArticleToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    painter.fillRect(0, 0, w, kButtonBandHeight, palette().color(QPalette::Button));
    painter.fillRect(0, kButtonBandHeight + 1, w, height() - kButtonBandHeight - 1,
                     palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(0, kButtonBandHeight, w, kButtonBandHeight);
    if (!view_) return;
    painter.fillRect(0, kButtonBandHeight + 1, w, titleHeight_ + kTitleBandPadding, titleBackground_);
    painter.setFont(titleFont_);
    painter.setPen(titleText_);
    const QRect titleArea(kTitleAt, QSize(w - kTitleAt.x(), titleHeight_));
    // The text is clipped to its rectangle, so a title that is too long is cut at the right edge
    // and does not wrap.
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, view_->GetCurrentTitle());
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(0, height() - 1, w, height() - 1);
}

void ArticleToolBar::OnCommand(unsigned command) {
    EndTracking(true);
    switch (command) {
        case kCommandPreviousArticle:
            if (view_) view_->OnPreviousArticle();
            break;
        case kCommandNextArticle:
            if (view_) view_->OnNextArticle();
            break;
        case kCommandSearchNext:
            if (view_) view_->OnSearchAgain();
            break;
        case kCommandFigureList:
            if (ShellLink* shell = Shell()) shell->ShowFigureList();
            break;
        case kCommandTableList:
            if (ShellLink* shell = Shell()) shell->ShowTableList();
            break;
        case kCommandViewHeadings:
            if (ShellLink* shell = Shell()) shell->ShowHeadingList();
            break;
        default:
            break;
    }
}

// Compares addresses only and gives -1 for a foreign object. eventFilter relies on this to pass
// over the many other widgets it sees while it filters the whole program.
int ArticleToolBar::CommandOf(const QObject* button) const {
    for (int i = 0; i < kButtonCount; ++i)
        if (buttons_[size_t(i)] == button) return int(kCommands[size_t(i)]);
    return -1;
}

void ArticleToolBar::ShowHint(QAbstractButton* button) {
    CBubble* bubble = CToolBarEx::Bubble();
    const int command = CommandOf(button);
    if (!bubble || command < 0) return;
    bubble->SetOwner(window());
    bubble->ShowText(QCursor::pos() + QPoint(0, CBubble::kCursorSize / 2),
                     CommandTip(platform::ProgramString(unsigned(command))), unsigned(command));
}

// With cancel the bubble is cancelled and the cancel-on-leave flag set again; without it the
// bubble is only hidden and the flag left alone, so that another bar can carry on. It may be
// called when no tracking is under way, as a click or a mouse press does.
void ArticleToolBar::EndTracking(bool cancel) {
    if (tracking_) qApp->removeEventFilter(this);
    tracking_ = false;
    hot_ = nullptr;
    if (CBubble* bubble = CToolBarEx::Bubble()) cancel ? bubble->Cancel() : bubble->Hide();
    if (cancel) CToolBarEx::SetBubbleCancelOnLeave(true);
}

// Every path returns false, so no event is withheld from its receiver. While tracking, an event of
// a button arrives twice, once through the program's filter and once through the button's own, and
// the cases below must bear the repetition.
bool ArticleToolBar::eventFilter(QObject* watched, QEvent* event) {
    // While tracking the bar watches the whole program: any key ends the hints, and the next one
    // waits for its delay again.
    if (event->type() == QEvent::KeyPress && tracking_) {
        EndTracking(true);
        // EndTracking has just set this flag to true, so the order of the two calls matters.
        CToolBarEx::SetBubbleCancelOnLeave(false);
        return false;
    }
    // Compared as an object: the bar may be half destroyed when its last events arrive.
    if (watched == mainToolBarObject_) {
        const QEvent::Type type = event->type();
        // A filter runs before the main bar handles the event itself, when its buttons may still
        // stand in their old places. The queued call measures them afterwards.
        if (type == QEvent::LayoutRequest || type == QEvent::Resize || type == QEvent::Show)
            QMetaObject::invokeMethod(this, &ArticleToolBar::RecalcLayout, Qt::QueuedConnection);
        return false;
    }
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || CommandOf(button) < 0) return false;
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            // Moves within the same button, and the second delivery of an event, do not show the
            // hint again.
            if (hot_ == button) break;
            // Hints only for the active window, and not while the keyboard is in the bar.
            if (!window()->isActiveWindow() ||
                (focusWidget() && isAncestorOf(focusWidget()) && focusWidget()->hasFocus())) {
                if (tracking_) EndTracking(true);
                break;
            }
            CToolBarEx::SetBubbleCancelOnLeave(false);
            // Installed once for a whole tour of the bar: going from one button to the next keeps
            // tracking_ set.
            if (!tracking_) qApp->installEventFilter(this);
            tracking_ = true;
            hot_ = button;
            ShowHint(button);
            break;
        case QEvent::Leave:
            // Tracking goes on, since the pointer may be on its way to the next button; leaveEvent
            // decides when it leaves the bar. The test keeps a late event of a former button from
            // hiding the hint of the new one.
            if (hot_ == button) {
                hot_ = nullptr;
                if (CBubble* bubble = CToolBarEx::Bubble()) bubble->Hide();
            }
            break;
        case QEvent::MouseButtonPress:
            EndTracking(true);
            break;
        default:
            break;
    }
    return false;
}

// Passing from the bar onto one of its own buttons does not bring this event, so it marks a real
// departure.
void ArticleToolBar::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!tracking_) return;
    // Onto the main tool bar the hints go on there at once: only hide the bubble.
    EndTracking(!InBubbleToolBar(QApplication::widgetAt(QCursor::pos())));
}
