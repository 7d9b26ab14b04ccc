/*
 * Builds the figure window, swaps its view and keeps its title, captions and panes in step with
 * the document and the current vehicle. The constructor only links the document and restores the
 * place; Create must succeed before the rest is of use, because it makes the layout and the first
 * view that SwitchView replaces. UpdateFigureCaptions is the common refresh after a swap and when
 * the window becomes active. An error is stored by SetFigureError and reported later by
 * OnFigureError. Closing saves the place and leads to the destructor.
 */
#include "documents/figure/figure_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "documents/article/article_view.h"
#include "documents/figure/figure_bar.h"
#include "documents/figure/figure_document.h"
#include "documents/figure/figure_settings.h"
#include "documents/figure/figure_template.h"
#include "documents/figure/figure_view_empty.h"
#include "documents/figure/figure_view_raster.h"
#include "platform/messages.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/pictures.h"
#include "shared/shell_link.h"
#include "shared/tool_bar_ex.h"

namespace {

constexpr unsigned kProgramTitleString = 0xE000;
// Same order as the values in UpdateStatusPanes, which pairs panes and texts by index.
constexpr unsigned kPaneIds[CFigureFrame::kPaneCount] = {59144, 59145, 59146, 32790};
constexpr int kMinimumPaneWidth = 30;
constexpr int kMinimumViewHeight = 50;
// The module that figure reports name as their source.
constexpr const char* kModule = "figframe";

// The tool bar's slots: 0 is a separator.
constexpr unsigned kToolBarSlots[] = {kFigCmdExitFigureView,
                                      0,
                                      kFigCmdZoomOut,
                                      kFigCmdZoomIn,
                                      kFigCmdEntireFigure,
                                      0,
                                      kFigCmdEnhanceImage,
                                      kFigCmdPanWindow,
                                      kFigCmdGrabFigure,
                                      0,
                                      kFigCmdPreviousFigure,
                                      kFigCmdNextFigure,
                                      0,
                                      kFigCmdPrint,
                                      0,
                                      kFigCmdDisplaySettings,
                                      0,
                                      kFigCmdHelp};

bool PaneHidden(const QString& value) {
    return value.isEmpty() || value == u"1901" || value == u"1902" || value == u"ALL";
}

}  // namespace

CFigureFrame::CFigureFrame(CFigureTemplate& owner, std::unique_ptr<CFigureDocument> document, QWidget* parent)
    : CFrameWndEx(parent, Qt::Window), owner_(owner), document_(std::move(document)) {
    // Qt deletes the window through a deferred event after the close, so code that follows close()
    // in a handler still has its object.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("figureFrame"));
    document_->SetFrame(this);
    // Read once: it decides both the restoring here and the saving in SavePosition for this
    // window's whole life.
    savePosition_ =
        figure_settings::ReadInt(figure_settings::kFigureWindow, figure_settings::kSavePosition) != 0;
    if (savePosition_) {
        const QRect saved = figure_settings::ReadWindowRect(figure_settings::kFigureWindow,
                                                            figure_settings::kFigureWindowRect);
        if (!saved.isEmpty()) setGeometry(saved);
    }
}

// Members such as document_ go right after this body, but Qt children only later, in the base
// class. Without the explicit delete the view would outlive the document it was given.
CFigureFrame::~CFigureFrame() {
    // Covers a window destroyed without a close event; after a close that has saved,
    // positionSaved_ makes this call do nothing.
    SavePosition();
    // When the template already points to another frame, that pointer must stay.
    if (owner_.GetFigureFrame() == this) owner_.SetFigureFrame(nullptr);
    // The view goes before the document it shows.
    delete view_.data();
}

QString CFigureFrame::ProgramTitle() const {
    return LoadResString(kProgramTitleString);
}

bool CFigureFrame::Create() {
    if (Shell()) Shell()->SetHelpContext(kFigureWindowHelp);
    CreateMenu();
    if (!CreateToolBar()) return false;
    auto* central = new QWidget(this);
    viewLayout_ = new QVBoxLayout(central);
    viewLayout_->setContentsMargins(0, 0, 0, 0);
    viewLayout_->setSpacing(0);
    figureBar_ = new CFigureBar(*this, central);
    viewLayout_->addWidget(figureBar_);
    auto* empty = new CFigureView_Empty(central);
    // The stretch of 1 against the figure bar's 0 gives the spare height to the view; SwitchView
    // uses the same value.
    viewLayout_->addWidget(empty, 1);
    empty->setMinimumHeight(kMinimumViewHeight);
    view_ = empty;
    setCentralWidget(central);
    CreateStatusBar();
    AddAccelerators();
    setMinimumWidth(kMinimumWidth);
    EnableFigureToolBar(1);
    UpdateStatusPanes();
    setWindowTitle(ProgramTitle());
    // Added last, when the tool bar, menu and view that UpdateCommandUi looks at have been made.
    platform::IdleUpdates::Add(this, [this] { UpdateCommandUi(); });
    return true;
}

void CFigureFrame::CreateMenu() {
    // No shell or no main window gives null here; menu_ then stays null, and its users test for
    // that.
    auto* main = qobject_cast<QMainWindow*>(Shell() ? Shell()->FrameWindow() : nullptr);
    // Without a menu in the main window the figure window has none either.
    if (!main || !main->menuWidget() || main->menuWidget()->isHidden()) return;
    menu_ = new QMenuBar(this);
    // Must stay the first menu: UpdateCommandUi goes through the entries of menu 0 only and finds
    // each command by the kCommandIdProperty set below.
    QMenu* file = menu_->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Print"), this, [this] { OnFigureCommand(kFigCmdPrint); })
        ->setProperty(kCommandIdProperty, kFigCmdPrint);
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), this, [this] { OnFigureCommand(kFigCmdExitFigureView); })
        ->setProperty(kCommandIdProperty, kFigCmdExitFigureView);
    setMenuBar(menu_);
}

bool CFigureFrame::CreateToolBar() {
    toolBar_ = new CToolBarEx(this);
    toolBar_->setObjectName(QStringLiteral("figureToolBar"));
    if (!toolBar_->Create(this)) return false;
    toolBar_->setMovable(false);
    for (unsigned command : kToolBarSlots) {
        QAction* button = toolBar_->AddButton(
            command, command ? LoadIconResource(QStringLiteral("FIGURETOOL_%1").arg(command)) : QIcon());
        // Slot 0 is a separator, so a null button matters only for a real command.
        if (command && !button) return false;
    }
    return true;
}

void CFigureFrame::CreateStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(true);
    for (unsigned id : kPaneIds) {
        auto* pane = new QLabel(bar);
        pane->setProperty("paneId", id);
        pane->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(pane);
        panes_.push_back(pane);
    }
    setStatusBar(bar);
}

void CFigureFrame::AddAccelerators() {
    const struct {
        QKeySequence keys;
        unsigned command;
    } keys[] = {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), kFigCmdExitProgram},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), kFigCmdShowFigurePath},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), kFigCmdToggleMenu},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), kFigCmdMainOnly},
        {QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), kFigCmdZoomIn},
        {QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), kFigCmdZoomOut},
        {QKeySequence(Qt::Key_PageDown), kFigCmdNextFigure},
        {QKeySequence(Qt::Key_PageUp), kFigCmdPreviousFigure},
        {QKeySequence(Qt::Key_F1), kFigCmdHelpTask},
        {QKeySequence(Qt::SHIFT | Qt::Key_F1), kFigCmdContextHelp},
        {QKeySequence(Qt::Key_F3), kFigCmdSearchAgain},
    };
    for (const auto& key : keys) {
        auto* action = new QAction(this);
        action->setShortcut(key.keys);
        // The keys work wherever the focus is inside this window. OnFigureCommand still tests the
        // command, so a key does nothing while its command is disabled.
        action->setShortcutContext(Qt::WindowShortcut);
        const unsigned command = key.command;
        connect(action, &QAction::triggered, this, [this, command] { OnFigureCommand(command); });
        addAction(action);
    }
}

CArticleView* CFigureFrame::GetArticleView() const {
    return document_ ? document_->GetArticleView() : nullptr;
}

// Null before Create as well as with the empty view, since the cast of null gives null.
CFigureView_Raster* CFigureFrame::RasterView() const {
    return qobject_cast<CFigureView_Raster*>(view_.data());
}

bool CFigureFrame::SwitchView(FigureViewKind kind) {
    if (!view_ || !viewLayout_) return false;
    const bool isRaster = RasterView() != nullptr;
    // True when the wanted kind is already shown. Raster asked for and shown gives true == true,
    // and the view is set up again in place; empty and empty gives false == false, and only the
    // captions are refreshed.
    if (isRaster == (kind == FigureViewKind::kRaster)) {
        if (CFigureView_Raster* raster = RasterView()) raster->OnInitialUpdate();
        UpdateFigureCaptions();
        return true;
    }
    // Taken before the delete, which sets the QPointer view_ to null. Qt also removes the deleted
    // widget from the layout, so the new view takes its place below the figure bar.
    QWidget* parent = view_->parentWidget();
    delete view_.data();
    QWidget* made = nullptr;
    if (kind == FigureViewKind::kRaster)
        made = new CFigureView_Raster(*document_, *this, parent);
    else
        made = new CFigureView_Empty(parent);
    viewLayout_->addWidget(made, 1);
    // The frame keeps at least this much of its view when the user makes it small.
    made->setMinimumHeight(kMinimumViewHeight);
    // Must be set before the calls below: RasterView and the title both look at view_.
    view_ = made;
    made->show();
    UpdateFigureCaptions();
    if (CFigureView_Raster* raster = RasterView()) raster->OnInitialUpdate();
    made->setFocus();
    return true;
}

void CFigureFrame::UpdateFigureCaptions() {
    platform::IdleUpdates::Request();
    if (figureBar_ && document_) {
        figureBar_->SetCaptions(document_->CaptionText(), document_->FigureNumberText());
        figureBar_->repaint();
    }
    UpdateStatusPanes();
    QString title = ProgramTitle();
    // FigureIndex counts from 0: index 0 of 3 figures gives " Fig. 1 of 3".
    if (view_ && document_)
        title +=
            QStringLiteral(" Fig. %1 of %2").arg(document_->FigureIndex() + 1).arg(document_->FigureCount());
    setWindowTitle(title);
}

void CFigureFrame::UpdateStatusPanes() {
    const QString values[kPaneCount] = {g_currentVehicle.yearName, g_currentVehicle.makeName,
                                        g_currentVehicle.modelName, g_navigationState.categoryTitle};
    for (int i = 0; i < int(panes_.size()); ++i) {
        QLabel* pane = panes_[size_t(i)];
        if (PaneHidden(values[i])) {
            pane->clear();
            pane->hide();
            continue;
        }
        const QString text = QLatin1Char(' ') + values[i] + QLatin1Char(' ');
        pane->setText(text);
        // With its two blanks, a text 18 pixels wide gets the minimum of 30 and one of 90 gets 90.
        pane->setMinimumWidth(std::max(kMinimumPaneWidth, pane->fontMetrics().horizontalAdvance(text)));
        pane->show();
    }
}

QString CFigureFrame::PaneText(int pane) const {
    // isHidden tells of the pane's own hiding, so the text is also given while the window itself
    // is not on screen.
    if (pane < 0 || pane >= int(panes_.size()) || panes_[size_t(pane)]->isHidden()) return {};
    return panes_[size_t(pane)]->text();
}

// Holds a single error: a second call before OnFigureError replaces the first.
void CFigureFrame::SetFigureError(uint16_t number, uint16_t source, const QString& message) {
    errorNumber_ = number;
    errorSource_ = source;
    errorMessage_ = message;
}

void CFigureFrame::OnFigureError() {
    reporting_ = true;
    ReportError(errorNumber_, errorSource_, errorMessage_, __LINE__, kModule, BuildStamp());
    reporting_ = false;
    show();
    activateWindow();
}

void CFigureFrame::SavePosition() {
    // Saves once. A minimized window returns before positionSaved_ is set, so a later call can
    // still save.
    if (positionSaved_ || !savePosition_ || isMinimized()) return;
    positionSaved_ = true;
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
    figure_settings::WriteWindowRect(figure_settings::kFigureWindow, figure_settings::kFigureWindowRect,
                                     figure_settings::KeptOnScreen(geometry(), screen));
}

void CFigureFrame::closeEvent(QCloseEvent* event) {
    SavePosition();
    if (CArticleView* article = GetArticleView()) article->setFocus();
    hide();
    event->accept();
}

void CFigureFrame::changeEvent(QEvent* event) {
    CFrameWndEx::changeEvent(event);
    // Goes through modes 0 and 1, so disabling the window also changes the flag that mode 2 reads.
    if (event->type() == QEvent::EnabledChange) EnableFigureToolBar(isEnabled() ? 1 : 0);
    // The event comes on losing activation too, hence the test. On return the panes pick up a
    // vehicle or category changed in the meantime.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isMinimized())
        UpdateFigureCaptions();
}

void CFigureFrame::focusInEvent(QFocusEvent* event) {
    CFrameWndEx::focusInEvent(event);
    // Only focus on the frame itself comes here, not focus on its children.
    if (Shell()) Shell()->SetHelpContext(kFigureWindowHelp);
}
