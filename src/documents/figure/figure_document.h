// CFigureDocument: the figure shown in the figure window, and the article's list of figures for
// Next and Previous Figure. OpenFigure reads the figure line at a stored position of the article
// file, makes sure the article's disc is in, converts the figure file into VYGRAPH.TMP, has the
// raster library load it and switches the frame to the raster view, or to the empty view for
// anything that cannot be shown (a vector drawing, a missing or undecodable file).
//
// Ownership: the figure frame owns the document (it goes with the window); the document keeps
// pointers to the article view that opened the figure (cleared when that view goes) and to the
// frame. The loaded image is handed to the raster view, which deletes it. Failures are reported
// through the frame after the open has returned (command 1450), a refused disc by the disc library.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "documents/article/stored_position.h"
#include "platform/raster_provider.h"

class CArticleView;
class CFigureFrame;
class CRasterLibrary;
class FigureDiscs;

enum FigureOpenResult : int16_t { kFigureOpenFailed = 0, kFigureOpened = 1, kFigureDiscRefused = 2 };

class CFigureDocument : public QObject {
    Q_OBJECT

public:
    CFigureDocument(CRasterLibrary& library, std::unique_ptr<FigureDiscs> discs);
    ~CFigureDocument() override;

    void SetArticleView(CArticleView* view);
    CArticleView* GetArticleView() const;
    void SetFrame(CFigureFrame* frame);
    CRasterLibrary& Library() const { return library_; }

    // 1 when the disc check let the open go on, 0 when it failed, 2 when the user refused the disc.
    int16_t OpenFigure(StoredPosition position);
    int16_t CheckFigureDisc();
    // 0 when the raster view shows the figure; otherwise the empty view is shown and the result is
    // 1 or the conversion's error number.
    int LoadFigureFile();
    // Hands an error to the frame, which reports it once the open has returned.
    void ReportFigureError(const QString& message, uint16_t source, uint16_t number);
    void UpdateFrameCaptions();

    void OnNextFigure();
    void OnPreviousFigure();
    void OnShowFigurePath();
    bool CanNextFigure() const;
    bool CanPreviousFigure() const;

    int16_t FigureIndex() const { return figureIndex_; }
    int16_t FigureCount() const { return figureCount_; }
    // The image that the last open loaded (0 none); the raster view takes it over.
    platform::RasterHandle TakeImage();
    const QString& FigurePath() const { return figurePath_; }
    // The caption and number in the article's OEM bytes, and as they are shown.
    const QByteArray& Caption() const { return caption_; }
    QString CaptionText() const;
    QString FigureNumberText() const;

    // Asks every view to draw again.
    void UpdateAllViews() { emit ViewsUpdated(); }

signals:
    void ViewsUpdated();

private:
    void ReadFigureList();
    void WriteUsageRecord();
    void StepFigure(int step);

    CRasterLibrary& library_;
    std::unique_ptr<FigureDiscs> discs_;
    QPointer<CArticleView> articleView_;
    QPointer<CFigureFrame> frame_;
    StoredPosition position_ = 0;
    int16_t figureIndex_ = 0;
    int16_t figureCount_ = 1;
    platform::RasterHandle image_ = 0;
    QString figurePath_;
    QByteArray caption_;
    QByteArray figureNumber_;
};
