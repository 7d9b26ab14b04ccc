// The main tool bar: applying a layout, stretching its gap, switching its buttons on and off, and the
// update handlers that decide every button and pane when the program goes idle.
#include <QAction>
#include <QLayout>
#include <QPainter>
#include <QProxyStyle>
#include <QToolButton>

#include "documents/article/article_view.h"
#include "platform/fonts.h"
#include "platform/string_table.h"
#include "shared/dialog_style.h"
#include "shared/pictures.h"
#include "shared/tool_bar_ex.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

constexpr QSize kButtonSize(kButtonStep, 48);
constexpr QSize kImageSize(50, 40);
constexpr int kToolbarHeight = 49;
constexpr int kToolbarMargin = kLayoutStartWidth / 2;
constexpr int kBoldWeight = 700;

// The pictures of the tool-bar strip 149, one per command.
QString ToolbarPictureName(int command) {
    return QStringLiteral("149_%1").arg(ToolbarPictureCommand(command));
}

// Without its picture a button still says what it does: its tip, written small.
QImage TipPicture(int command) {
    constexpr int kTipFontPixels = 9;
    QImage image(kImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font = platform::MakeFont(QStringLiteral("Arial"), -kTipFontPixels, kBoldWeight);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     CommandTip(platform::ProgramString(static_cast<unsigned>(command))));
    return image;
}

QIcon ToolbarIcon(int command) {
    const QIcon icon = LoadIconResource(ToolbarPictureName(command));
    return icon.isNull() ? QIcon(QPixmap::fromImage(TipPicture(command))) : icon;
}

// Separators are space between buttons, not lines.
class BlankSeparatorStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorToolBarSeparator) return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget) const override {
        const QIcon arrows = ExtensionArrowIcon(pixmap);
        return arrows.isNull() ? QProxyStyle::standardIcon(pixmap, option, widget) : arrows;
    }
};

}  // namespace

bool CMainFrame::CreateToolbar() {
    toolbar_ = new CToolBarEx(this);
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(kImageSize);
    toolbar_->setFixedHeight(kToolbarHeight);
    toolbar_->setContentsMargins(0, 0, 0, 0);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* style = new BlankSeparatorStyle();
    style->setParent(toolbar_);
    toolbar_->setStyle(style);
    toolbar_->layout()->setContentsMargins(0, 0, 0, 0);
    toolbar_->layout()->setSpacing(0);
    // The gap follows the bar's own width, which settles after the frame's.
    toolbar_->installEventFilter(this);
    return toolbar_->Create(this);
}

void CMainFrame::SetToolbarLayout(int number) {
    const std::span<const ToolbarLayout> layouts = GetToolbarLayouts();
    if (number >= 0 && number < static_cast<int>(layouts.size()))
        ApplyToolbarLayout(layouts[static_cast<size_t>(number)]);
}

void CMainFrame::ApplyToolbarLayout(ToolbarLayout layout) {
    if (!toolbar_) return;
    // The button goes where the feature is off; without advertisers it stays, disabled.
    const bool lumenar = ComputeLumenarFlag();
    if (lumenar && AdvertiserCount() < 1) lumenarFlag_ = false;
    if (!lumenar) AddHiddenButton(kCmdLumenar);
    layout_ = layout;
    toolbar_->clear();
    gapAction_ = nullptr;
    // Half of the start width that the arithmetic counts stands before the first button, half after
    // the last.
    if (QWidget* margin = toolbar_->widgetForAction(toolbar_->AddButton(kSeparator))) {
        margin->setStyle(toolbar_->style());
        margin->setFixedWidth(kToolbarMargin);
    }
    for (int i = 0; i < static_cast<int>(layout.size()); ++i) {
        const int32_t entry = layout[static_cast<size_t>(i)];
        if (IsButtonEntry(entry)) {
            if (hidden_.Contains(entry)) continue;
            QAction* action = toolbar_->AddButton(static_cast<unsigned>(entry), ToolbarIcon(entry));
            if (QWidget* button = toolbar_->widgetForAction(action)) button->setFixedSize(kButtonSize);
            action->setEnabled(toolbarEnabled_);
            continue;
        }
        QAction* separator = toolbar_->AddButton(kSeparator);
        if (QWidget* widget = toolbar_->widgetForAction(separator)) {
            widget->setStyle(toolbar_->style());
            widget->setFixedWidth(std::max(EntryWidth(layout, i, hidden_), 0));
        }
        if (entry == kFlexibleGap) {
            gapAction_ = separator;
            if (QWidget* widget = toolbar_->widgetForAction(separator)) widget->setFixedWidth(0);
        }
    }
    StretchToolbarGap();
    toolbar_->update();
}

void CMainFrame::StretchToolbarGap() {
    if (!toolbar_ || layout_.empty() || !gapAction_) return;
    // What the bar's own layout keeps for itself is not the layout's to fill.
    const QLayout* own = toolbar_->layout();
    const int items = static_cast<int>(toolbar_->actions().size());
    const int kept = own->contentsMargins().left() + own->contentsMargins().right() +
                     std::max(own->spacing(), 0) * std::max(items - 1, 0);
    const GapStretch stretch = StretchGap(layout_, hidden_, toolbar_->width() - kept);
    if (stretch.width < 0) return;
    if (QWidget* widget = toolbar_->widgetForAction(gapAction_)) widget->setFixedWidth(stretch.width);
}

QAction* CMainFrame::ToolbarButton(unsigned command) const {
    if (!toolbar_) return nullptr;
    for (QAction* action : toolbar_->actions()) {
        if (!action->isSeparator() && CToolBarEx::CommandId(action) == command) return action;
    }
    return nullptr;
}

void CMainFrame::SetButtonsEnabled(bool enabled) {
    if (!toolbar_) return;
    for (QAction* action : toolbar_->actions()) {
        if (!action->isSeparator()) action->setEnabled(enabled);
    }
}

void CMainFrame::EnableToolbar(int mode) {
    if (mode == 0 || mode == 1) toolbarEnabled_ = mode == 1;
    SetButtonsEnabled(toolbarEnabled_);
    // The article tool bar has no idle update: mode 2 sets it as its article says, so that a report
    // shown over the article (mode 0 before, mode 2 after) leaves it usable.
    if (CArticleView* view = CurrentArticleView()) view->UpdateToolBar(mode != 0);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == toolbar_ && event->type() == QEvent::Resize && created_ && !constructing_)
        StretchToolbarGap();
    return CFrameWndEx::eventFilter(watched, event);
}
