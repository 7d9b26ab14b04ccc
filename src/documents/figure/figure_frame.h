// CFigureFrame: the figure window, a top-level window beside the main frame. It carries the figure
// tool bar, the figure bar with the caption lines, a status bar with the vehicle and category, and
// one view of its document: the empty view, or the raster view for a raster figure. It restores and
// saves its position in the shared INI, reports the figure errors that the document hands to it
// once the open has returned, and gives each command to the raster view, the document or itself.
//
// Ownership: the frame owns its document, its bars and its view (Qt children and unique_ptr). It is
// made by the figure template, deletes itself when it closes, and then clears the template's pointer.
// Bars that cannot be made make Create fail; the template then shows no figure window.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "documents/figure/figure_commands.h"
#include "shared/frame_wnd_ex.h"

class CArticleView;
class CFigureBar;
class CFigureDocument;
class CFigureTemplate;
class CFigureView_Raster;
class CToolBarEx;
class QAction;
class QMenuBar;
class QVBoxLayout;

enum class FigureViewKind { kEmpty, kRaster };

class CFigureFrame : public CFrameWndEx {
    Q_OBJECT

public:
    // Status panes: year, make, model and category.
    static constexpr int kPaneCount = 4;
    static constexpr int kMinimumWidth = 160;

    CFigureFrame(CFigureTemplate& owner, std::unique_ptr<CFigureDocument> document, QWidget* parent);
    ~CFigureFrame() override;

    // Menu (when the main window has one), tool bar, figure bar, status bar and the empty view.
    bool Create();

    CFigureDocument* GetDocument() const { return document_.get(); }
    CArticleView* GetArticleView() const;
    // The view shown, and the same when it is the raster view.
    QWidget* ActiveView() const { return view_; }
    CFigureView_Raster* RasterView() const;

    // Makes a view of that kind the active one; an active view of that kind gets a new initial
    // update. False when the view could not be made.
    bool SwitchView(FigureViewKind kind);
    // Tool bar, figure bar, status bar and title: " Fig. %i of %i" after the program title.
    void UpdateFigureCaptions();

    bool IsToolBarEnabled() const;
    // 0 every button off, 1 on, 2 as the last 0 or 1 left it.
    void EnableFigureToolBar(int mode);

    void SetFigureError(uint16_t number, uint16_t source, const QString& message);
    void OnFigureError();

    // Commands: the raster view's, the document's, then the frame's. True when one was run.
    bool OnFigureCommand(unsigned command);
    bool IsCommandEnabled(unsigned command) const;
    // Enabling and checks of the tool bar and menu (the idle update).
    void UpdateCommandUi();

    CToolBarEx* ToolBar() const { return toolBar_; }
    CFigureBar* FigureBar() const { return figureBar_; }
    QMenuBar* FigureMenu() const { return menu_; }
    // A pane's text as shown; empty while it is hidden.
    QString PaneText(int pane) const;

    bool OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam, intptr_t* result) override;
    // Only the identifier is kept: the status bar holds the vehicle.
    bool ShowsPrompts() const override { return false; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool CreateToolBar();
    void CreateMenu();
    void CreateStatusBar();
    void AddAccelerators();
    void UpdateStatusPanes();
    void SavePosition();
    QString ProgramTitle() const;

    CFigureTemplate& owner_;
    std::unique_ptr<CFigureDocument> document_;
    CToolBarEx* toolBar_ = nullptr;
    CFigureBar* figureBar_ = nullptr;
    QMenuBar* menu_ = nullptr;
    QVBoxLayout* viewLayout_ = nullptr;
    QPointer<QWidget> view_;
    std::vector<QLabel*> panes_;
    bool savePosition_ = true;
    bool reporting_ = false;
    bool positionSaved_ = false;
    uint16_t errorNumber_ = 0;
    uint16_t errorSource_ = 0;
    QString errorMessage_;
};
