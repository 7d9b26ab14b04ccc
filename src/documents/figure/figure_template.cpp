/*
 * Keeps the single figure window and opens figures in it. An open request reuses the window if
 * there is one or builds a document and frame, hands the document the asking article view, lets it
 * open the figure, and brings the window to the front on success. The free functions forward to
 * whichever template is registered and fall back to failure or null without one.
 */
#include "documents/figure/figure_template.h"

#include <QApplication>
#include <QGuiApplication>
#include <new>

#include "documents/figure/figure_discs.h"
#include "documents/figure/figure_document.h"
#include "documents/figure/figure_frame.h"
#include "shared/shell_link.h"

namespace {

CFigureTemplate* g_figureTemplate = nullptr;

}  // namespace

CFigureTemplate::CFigureTemplate(CRasterLibrary& library,
                                 std::function<std::unique_ptr<FigureDiscs>()> makeDiscs)
    : library_(library), makeDiscs_(std::move(makeDiscs)) {
    if (!makeDiscs_) makeDiscs_ = [] { return MakeDiscLibraryFigureDiscs(); };
}

CFigureTemplate::~CFigureTemplate() {
    // The guarded pointer is null if the frame has already gone, and deleting null does nothing.
    delete frame_.data();
    // Unregisters only itself, so a template registered in its place stays in use.
    if (g_figureTemplate == this) g_figureTemplate = nullptr;
}

CFigureFrame* CFigureTemplate::GetFigureFrame() const {
    return frame_;
}

void CFigureTemplate::SetFigureFrame(CFigureFrame* frame) {
    frame_ = frame;
}

CFigureFrame* CFigureTemplate::NewFigureWindow() {
    auto document = std::make_unique<CFigureDocument>(library_, makeDiscs_());
    QWidget* main = Shell() ? Shell()->FrameWindow() : nullptr;
    auto* frame = new (std::nothrow) CFigureFrame(*this, std::move(document), main);
    if (!frame) return nullptr;
    // The frame is remembered only after Create succeeds; a failed one is deleted here, so a later
    // open starts afresh.
    if (!frame->Create()) {
        delete frame;
        return nullptr;
    }
    frame_ = frame;
    return frame;
}

int CFigureTemplate::OpenFigureDocument(CArticleView* view, StoredPosition position) {
    CFigureFrame* frame = frame_ ? frame_.data() : NewFigureWindow();
    if (!frame) return kFigureOpenFailed;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // repaint() draws at once, before the open keeps the event loop from doing so.
    if (QWidget* main = Shell() ? Shell()->FrameWindow() : nullptr) main->repaint();
    CFigureDocument* document = frame->GetDocument();
    document->SetArticleView(view);
    const int16_t result = document->OpenFigure(position);
    QGuiApplication::restoreOverrideCursor();
    // Tests frame_ again, not the local pointer: the window may have been closed and deleted
    // during the open, which clears frame_ but leaves frame dangling.
    if (frame_ && result == kFigureOpened) {
        frame->show();
        frame->raise();
        frame->activateWindow();
    }
    return result;
}

CFigureTemplate* FigureTemplate() {
    return g_figureTemplate;
}

void SetFigureTemplate(CFigureTemplate* figureTemplate) {
    g_figureTemplate = figureTemplate;
}

int OpenFigureDocument(CArticleView* view, StoredPosition position) {
    return g_figureTemplate ? g_figureTemplate->OpenFigureDocument(view, position) : kFigureOpenFailed;
}

CFigureFrame* GetFigureFrame() {
    return g_figureTemplate ? g_figureTemplate->GetFigureFrame() : nullptr;
}

void SetFigureFrame(CFigureFrame* frame) {
    if (g_figureTemplate) g_figureTemplate->SetFigureFrame(frame);
}
