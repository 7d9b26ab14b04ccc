// The figure template: the program's one way to a figure window. OpenFigureDocument makes sure the
// figure window exists (a new document, frame and empty view when none does) and shows the figure
// of an article's figure line in it. There is at most one figure window; the template keeps a
// pointer to it, which the frame clears when it goes.
//
// Ownership: the application object owns the template and the raster library it was given (both for
// the whole run) and registers the template with SetFigureTemplate. The figure frame is a top-level
// window that deletes itself, and its document, when it closes. Nothing here fails silently: every
// failure of an open is reported, by the document or by the article view that asked.
//
// For printing: the decoded picture of a figure is got by ExtractFigureGraphic (figure_graphic.h)
// with Library(), then CRasterLibrary::ImageGet(handle) gives it as a QImage (1-bit drawings as
// Format_Mono, index 1 black); delete the image with ImageDelete when done.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "documents/article/stored_position.h"

class CArticleView;
class CFigureDocument;
class CFigureFrame;
class CRasterLibrary;
class FigureDiscs;

class CFigureTemplate : public QObject {
    Q_OBJECT

public:
    // Discs: made afresh for every new document; the disc library of the run when not given.
    explicit CFigureTemplate(CRasterLibrary& library,
                             std::function<std::unique_ptr<FigureDiscs>()> makeDiscs = nullptr);
    ~CFigureTemplate() override;

    // 1 opened (the figure or an error report follows), 0 failed, 2 the user refused the figure's
    // disc; 0 when no figure window could be made.
    int OpenFigureDocument(CArticleView* view, StoredPosition position);

    CFigureFrame* GetFigureFrame() const;
    void SetFigureFrame(CFigureFrame* frame);
    CRasterLibrary& Library() const { return library_; }

private:
    CFigureFrame* NewFigureWindow();

    CRasterLibrary& library_;
    std::function<std::unique_ptr<FigureDiscs>()> makeDiscs_;
    QPointer<CFigureFrame> frame_;
};

// The run's template, registered by the application object; null before and after.
CFigureTemplate* FigureTemplate();
void SetFigureTemplate(CFigureTemplate* figureTemplate);

// The same through the registered template: 0 without one; the frame is null without one.
int OpenFigureDocument(CArticleView* view, StoredPosition position);
CFigureFrame* GetFigureFrame();
void SetFigureFrame(CFigureFrame* frame);
