// CFigureView_Raster: the figure window's view of a raster figure. It fits the whole figure into the
// window, zooms in and out in steps of 6/5 between 100 (the whole figure) and 7500 per cent or to a
// rectangle dragged with the mouse, scrolls with its scroll bars or by grabbing the figure with the
// hand, enhances thin lines of 1-bit drawings (grey scale or preserve lines), and opens the pan
// window. Only the part of the figure that lies in the window is ever drawn.
//
// Ownership: the frame owns the view (Qt child); the view owns the image it took from the document
// at its initial update (deleted by the view), its pan window and its error holder. Every library
// call is followed by a drain of the library's error stack, one report per error; with no valid
// image, drawing, zoom, scroll, enhancement and pan do nothing.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QRect>
#include <cstdint>

#include "documents/figure/figure_error.h"
#include "platform/raster_provider.h"

class CFigureDocument;
class CFigureFrame;
class CRasterLibrary;
class CSubClassedPanWindow;
class QRubberBand;

class CFigureView_Raster : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr uint16_t kMinimumZoom = 100;
    static constexpr uint16_t kMaximumZoom = 7500;
    static constexpr uint16_t kZoomStepNumerator = 6;
    static constexpr uint16_t kZoomStepDenominator = 5;
    static constexpr int kZoomSlack = 5;
    static constexpr int kSmallestBand = 5;

    CFigureView_Raster(CFigureDocument& document, CFigureFrame& frame, QWidget* parent = nullptr);
    ~CFigureView_Raster() override;

    // Takes the document's image (dropping the one shown), fits it and switches the pan window on
    // at the view's first figure when [Figure Window] PanWindowSetting says so.
    void OnInitialUpdate();

    uint16_t MeasureZoom();
    void SetZoom();
    void UpdateZoomState();
    bool FitsWholeFigure(QSize client) const;
    // The band in window coordinates (right and bottom exclusive).
    void ZoomToRectangle(QRect band);
    void ApplyEnhancement(bool redraw);
    void SetEnhancement(int mode, int percentage, bool redraw);
    void CreatePanWindow();
    void DestroyPanWindow();
    void UpdatePanWindow(int flag);
    void OnPanWindowClosed();
    // The part of the image in the window, in image coordinates (inclusive).
    QRect GetVisibleImageRect();
    // Scrolls so that the image point is in the middle of the window, as far as the figure allows.
    void CentreOn(QPointF imagePoint);

    bool OnCommand(unsigned command);
    bool IsCommandEnabled(unsigned command) const;
    bool IsCommandChecked(unsigned command) const;

    platform::RasterHandle Image() const { return image_; }
    bool HasImage() const;
    uint16_t Zoom() const { return zoom_; }
    QSize ImageSize() const { return {int(width_), int(height_)}; }
    bool AtMinimum() const { return atMinimum_; }
    bool AtMaximum() const { return atMaximum_; }
    bool EnhanceFlag() const { return enhance_; }
    int EnhancementMode() const { return enhancementMode_; }
    int EnhancementPercentage() const { return percentage_; }
    bool PanFlag() const { return pan_; }
    bool GrabFlag() const { return grab_; }
    bool PanSavePosition() const { return panSavePosition_; }
    CSubClassedPanWindow* PanWindow() const;
    CRasterLibrary& Library() const;
    CFigureFrame& Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Drain();
    QRect DisplayRect() const;
    QRect DeviceRect();
    // Scroll bars from the display's ranges; the view and the pan window drawn again.
    void SyncScrollBars();
    void Redraw();
    void OnZoomStep(bool in);
    void OnEntireFigure();
    void OnDisplaySettings();
    void OnPrint();
    void HandleResize(QSize client);
    void UpdateCursor(QPoint at);
    void SaveToggles();

    CFigureDocument& document_;
    CFigureFrame& frame_;
    CFigureError error_;
    platform::RasterHandle image_ = 0;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    uint16_t zoom_ = kMinimumZoom;
    bool atMinimum_ = false;
    bool atMaximum_ = false;
    bool entireFigure_ = true;
    bool clamp_ = true;
    bool tracking_ = false;
    bool initialising_ = false;
    bool overImage_ = false;
    bool syncing_ = false;
    bool resizing_ = false;
    QPoint anchor_;
    QRect band_;
    QRect clip_;
    bool bandDrawn_ = false;
    QRubberBand* rubberBand_ = nullptr;
    bool enhance_ = false;
    int enhancementMode_ = 0;
    int percentage_ = 85;
    bool pan_ = false;
    bool panInitialised_ = false;
    // The pan window is placed by the view's place on the screen, which a view not yet painted does
    // not have: its creation waits for the first paint.
    bool painted_ = false;
    bool panPending_ = false;
    bool panSavePosition_ = true;
    QPointer<CSubClassedPanWindow> panWindow_;
    bool grab_ = false;
    bool grabbing_ = false;
    QPoint lastPoint_;
};
