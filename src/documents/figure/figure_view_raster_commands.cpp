// The raster view's commands: the tool bar's toggles (enhancement, pan window, grab hand), the
// Figure Display Settings and Print, and the pan window that goes with the view.
#include <QApplication>
#include <QShowEvent>

#include "documents/article/article_view.h"
#include "documents/figure/fig_settings_dlg.h"
#include "documents/figure/figure_commands.h"
#include "documents/figure/figure_document.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_settings.h"
#include "documents/figure/figure_view_raster.h"
#include "documents/figure/pan_window.h"
#include "documents/figure/raster_library.h"
#include "documents/print/printer_helpers.h"
#include "platform/raster_render.h"

namespace fs = figure_settings;

// With enhancement off this sends mode 0 and the percentage last used, so 85 stays 85 for the next
// time. Grey scale also passes the old percentage along; only preserve lines reads a new one from
// the settings.
void CFigureView_Raster::ApplyEnhancement(bool redraw) {
    int mode = 0;
    int percentage = percentage_;
    if (enhance_) {
        if (fs::ReadEnhancementType() == QLatin1String(fs::kGrayScale)) {
            mode = platform::kAliasGreyScale;
        } else {
            mode = platform::kAliasPreserveLines;
            percentage = fs::ReadInt(fs::kFigureWindow, fs::kPercentPreservation);
        }
    }
    SetEnhancement(mode, percentage, redraw);
}

// Without a valid image nothing is stored, so the mode and percentage fields keep describing the
// last values handed to the library. With redraw false the new mode is set but the caller has to
// see to the drawing.
void CFigureView_Raster::SetEnhancement(int mode, int percentage, bool redraw) {
    if (!HasImage()) return;
    enhancementMode_ = mode;
    percentage_ = percentage;
    Library().DisplayAliasSet(image_, mode, percentage, 0);
    Drain();
    if (redraw) document_.UpdateAllViews();
}

// Callers set pan_ first, because the call returns at once while it is false. It also returns
// while a pan window exists, so repeated calls never make a second one.
void CFigureView_Raster::CreatePanWindow() {
    if (panWindow_ || !pan_) return;
    // Before the first paint only the request is noted. pan_ stays set, so the same call made
    // later goes through.
    panPending_ = !painted_;
    if (panPending_) return;
    // Read before the window is constructed, since its constructor copies this flag to decide
    // whether to save its rectangle at the end.
    panSavePosition_ = fs::ReadInt(fs::kPanWindow, fs::kSavePosition) != 0;
    QRect rect;
    if (panSavePosition_) rect = fs::ReadWindowRect(fs::kPanWindow, fs::kPanWindowRect);
    // An empty rectangle means that the position is not kept or that none could be read. The
    // window then starts 10 pixels in from the view's top left corner at a fifth of its size: a
    // view of 1000 by 800 gives 200 by 160.
    if (rect.isEmpty()) {
        const QRect screen(mapToGlobal(QPoint(0, 0)), size());
        rect = QRect(screen.topLeft() + QPoint(10, 10), QSize(screen.width() / 5, screen.height() / 5));
    }
    panWindow_ = new CSubClassedPanWindow(*this);
    panWindow_->setGeometry(rect);
    panWindow_->show();
    if (!panWindow_) pan_ = false;
}

// The delete runs the pan window's destructor, which may save its rectangle, but not its
// closeEvent, so OnPanWindowClosed is not called and pan_ is left to the caller. The QPointer
// becomes null by itself.
void CFigureView_Raster::DestroyPanWindow() {
    panPending_ = false;
    if (panWindow_) delete panWindow_.data();
}

void CFigureView_Raster::UpdatePanWindow(int /*flag*/) {
    if (HasImage() && panWindow_) panWindow_->update();
}

// Only the flag and the captions change here. The window is still inside its own close event and
// arranges its deletion itself, so it must not be deleted from this method.
void CFigureView_Raster::OnPanWindowClosed() {
    pan_ = false;
    frame_.UpdateFigureCaptions();
}

// A disabled tool bar turns off all the commands, whatever the state of the view. OnCommand does
// not ask this method, so a direct call is carried out regardless.
bool CFigureView_Raster::IsCommandEnabled(unsigned command) const {
    if (!frame_.IsToolBarEnabled()) return false;
    switch (command) {
        case kFigCmdZoomIn:
            return !atMaximum_;
        case kFigCmdZoomOut:
        case kFigCmdEntireFigure:
            return !atMinimum_;
        case kFigCmdPrint:
            return HasImage();
        case kFigCmdEnhanceImage:
        case kFigCmdPanWindow:
        case kFigCmdGrabFigure:
        case kFigCmdDisplaySettings:
            return true;
        default:
            return false;
    }
}

bool CFigureView_Raster::IsCommandChecked(unsigned command) const {
    switch (command) {
        case kFigCmdEnhanceImage:
            return enhance_;
        case kFigCmdPanWindow:
            return pan_;
        case kFigCmdGrabFigure:
            return grab_;
        default:
            return false;
    }
}

// The result says whether the command is known, not whether it had an effect: printing without an
// image still returns true.
bool CFigureView_Raster::OnCommand(unsigned command) {
    switch (command) {
        case kFigCmdZoomIn:
        case kFigCmdZoomOut:
            OnZoomStep(command == kFigCmdZoomIn);
            return true;
        case kFigCmdEntireFigure:
            OnEntireFigure();
            return true;
        case kFigCmdEnhanceImage:
            enhance_ = !enhance_;
            ApplyEnhancement(true);
            return true;
        case kFigCmdPanWindow:
            // Flipped before the call because CreatePanWindow does nothing while pan_ is false.
            pan_ = !pan_;
            if (pan_)
                CreatePanWindow();
            else
                DestroyPanWindow();
            frame_.UpdateFigureCaptions();
            return true;
        case kFigCmdGrabFigure:
            grab_ = !grab_;
            return true;
        case kFigCmdDisplaySettings:
            OnDisplaySettings();
            return true;
        case kFigCmdPrint:
            OnPrint();
            return true;
        default:
            return false;
    }
}

void CFigureView_Raster::OnDisplaySettings() {
    frame_.EnableFigureToolBar(0);
    CFigSettings dialog(this);
    const int answer = dialog.exec();
    frame_.EnableFigureToolBar(1);
    // If the dialog was not accepted, the stored settings are read again and replace whatever mode
    // and percentage the image was last given.
    if (answer != QDialog::Accepted && enhance_) ApplyEnhancement(true);
}

void CFigureView_Raster::OnPrint() {
    CArticleView* article = document_.GetArticleView();
    if (!HasImage() || !article) return;
    // Noted before the print dialog opens, as the dialog would become the active window itself.
    SetPrintReturnWindow(QApplication::activeWindow());
    article->OpenFigurePrintDialog(document_.FigurePath(), document_.CaptionText(),
                                   document_.FigureNumberText(), document_.FigureIndex(), this);
}

void CFigureView_Raster::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    if (panWindow_) {
        // Lets the pan window come back with the view without taking the keyboard focus from it.
        panWindow_->setAttribute(Qt::WA_ShowWithoutActivating);
        panWindow_->show();
    }
}

void CFigureView_Raster::hideEvent(QHideEvent* event) {
    QAbstractScrollArea::hideEvent(event);
    // A spontaneous hide comes from the window system, for instance when the window is minimised;
    // the pan window is hidden only when the program itself hides the view.
    if (panWindow_ && !event->spontaneous()) panWindow_->hide();
}
