/*
 * Opens a figure of an article and keeps its place in the article's figure list. OpenFigure checks
 * the disc, reads the figure line, loads the image, then finds the position in the list and
 * refreshes the captions; Next and Previous pick a position from the list and go through it again.
 * The image handle belongs to the document from loading until TakeImage is called. An article view
 * must be set before a figure is opened, because the disc letter and the article file are reached
 * through it.
 */
#include "documents/figure/figure_document.h"

#include <QApplication>
#include <algorithm>
#include <utility>

#include "data/btrieve_file.h"
#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_records.h"
#include "documents/article/article_view.h"
#include "documents/figure/figure_commands.h"
#include "documents/figure/figure_discs.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_graphic.h"
#include "documents/figure/figure_line.h"
#include "documents/figure/figure_template.h"
#include "documents/figure/raster_library.h"
#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/record_status.h"
#include "shared/error_report.h"
#include "shared/watch_log.h"

namespace {

constexpr uint16_t kInvalidFigureReference = 13;
constexpr uint16_t kImageLibraryErrors = 0;
constexpr uint16_t kViewNotMade = 1;
constexpr int kKeyBufferSize = 256;
constexpr int8_t kArticleKey = 0;
constexpr int kDiscLetterBase = 64;  // 'A' is disc 1

}  // namespace

CFigureDocument::CFigureDocument(CRasterLibrary& library, std::unique_ptr<FigureDiscs> discs)
    : library_(library), discs_(std::move(discs)) {}

CFigureDocument::~CFigureDocument() {
    // An image that no view took over is freed with the document.
    if (image_ && library_.ImageIsValid(image_)) library_.ImageDelete(image_);
}

void CFigureDocument::SetArticleView(CArticleView* view) {
    articleView_ = view;
}

CArticleView* CFigureDocument::GetArticleView() const {
    return articleView_;
}

void CFigureDocument::SetFrame(CFigureFrame* frame) {
    frame_ = frame;
}

platform::RasterHandle CFigureDocument::TakeImage() {
    // Clearing the handle while returning it passes ownership to the caller; if it stayed here,
    // the destructor or the next load would delete an image that the caller now owns.
    return std::exchange(image_, 0);
}

QString CFigureDocument::CaptionText() const {
    return platform::FromCp437(caption_);
}

QString CFigureDocument::FigureNumberText() const {
    return platform::FromCp437(figureNumber_);
}

int16_t CFigureDocument::OpenFigure(StoredPosition position) {
    // ReadFigureList later looks for this value in the list to find the figure's index.
    position_ = position;
    const int16_t disc = CheckFigureDisc();
    if (disc != kFigureOpened) return disc;
    CArticleDoc* article = articleView_ ? articleView_->GetDocument() : nullptr;
    CBtrieveFile* file = article ? article->ArticleFile() : nullptr;
    if (!file || ResolveFigureFile(*file, position, discs_->FigureRoot(), &figurePath_, &caption_,
                                   &figureNumber_) != 0) {
        ReportFigureError(figurePath_, kSourceProgram, kInvalidFigureReference);
        // The result speaks for the disc check only, so a bad reference also returns
        // kFigureOpened; the caller learns of it through the reported error. The list and the
        // captions are not refreshed in this case.
        return kFigureOpened;
    }
    if (LoadFigureFile() == 0) WriteUsageRecord();
    // Runs whatever the load gave, so Next and Previous can still move on from a figure that
    // cannot be shown.
    ReadFigureList();
    UpdateFrameCaptions();
    return kFigureOpened;
}

int16_t CFigureDocument::CheckFigureDisc() {
    CArticleDoc* article = articleView_ ? articleView_->GetDocument() : nullptr;
    if (!article) return kFigureOpenFailed;
    const int letter = article->CurrentDiscLetter().unicode();
    // 'C' is 67 and gives disc 3. The clamp comes before the narrowing to eight bits: a null
    // letter gives -64 and becomes 0, where a plain cast would wrap it to 192.
    const auto disc = uint8_t(std::clamp(letter - kDiscLetterBase, 0, 255));
    // The search without a prompt comes first, so the user is asked only when the disc is not
    // found.
    if (discs_->EnsureDiscFor(disc) == 1) return kFigureOpened;
    const int answer = discs_->EnsureDisc(disc);
    if (answer == kFigureDiscRefused) return kFigureDiscRefused;
    if (answer == 0) return kFigureOpenFailed;
    return kFigureOpened;
}

int CFigureDocument::LoadFigureFile() {
    // The previous figure's image never stays behind under the new caption.
    if (image_ && library_.ImageIsValid(image_)) library_.ImageDelete(image_);
    // Cleared before the early returns below, so that TakeImage cannot hand out the handle of a
    // deleted image.
    image_ = 0;
    const auto showEmpty = [this] {
        if (frame_) frame_->SwitchView(FigureViewKind::kEmpty);
    };
    // Other kinds of figure get the empty view without an error report, and no conversion is
    // tried.
    if (GetFigureKind(figurePath_) != kFigureRaster) {
        showEmpty();
        return kViewNotMade;
    }
    const int extracted = ExtractFigureGraphic(library_, figurePath_, &image_, nullptr);
    if (extracted != kFigureExtracted) {
        ReportFigureError(figurePath_, kSourceImageLibrary, uint16_t(extracted));
        showEmpty();
        return extracted;
    }
    if (!library_.ImageIsValid(image_)) {
        ReportFigureError(figurePath_, kSourceImageLibrary, kImageLibraryErrors);
        showEmpty();
        return 0;
    }
    if (frame_ && frame_->SwitchView(FigureViewKind::kRaster)) return 0;
    // Reached when there is no frame or it did not switch to the raster view. Had a view already
    // called TakeImage, image_ would be 0 here and the image would not be deleted a second time.
    if (image_ && library_.ImageIsValid(image_)) library_.ImageDelete(image_);
    image_ = 0;
    showEmpty();
    return kViewNotMade;
}

void CFigureDocument::ReadFigureList() {
    CArticleDoc* article = articleView_ ? articleView_->GetDocument() : nullptr;
    CBtrieveFile* file = article ? article->ArticleFile() : nullptr;
    std::vector<StoredPosition> list;
    if (file) {
        QByteArray record(kArticleRecordBufferSize, '\0');
        QByteArray key(kKeyBufferSize, '\0');
        key[0] = char(kFigureListKey);
        // Goes in as the size of the buffer and comes back as the length of the record. Cutting
        // the buffer to that length keeps its zero filling away from ParsePositionList.
        uint16_t length = kArticleRecordBufferSize;
        if (file->Call(platform::kOpGetEqual, record.data(), &length, key.data(), kArticleKey) ==
            platform::kStatusOk) {
            record.truncate(length);
            list = ParsePositionList(record);
        }
    }
    // Index and count are 16-bit, so a longer list is cut at 32767 entries.
    figureCount_ = int16_t(std::min<size_t>(list.size(), INT16_MAX));
    // The count itself stands for "not in the list". With five figures the index is then 5: Next
    // is not offered, and Previous leads to index 4, the last figure.
    figureIndex_ = figureCount_;
    for (int16_t i = 0; i < figureCount_; ++i) {
        if (list[size_t(i)] == position_) {
            figureIndex_ = i;
            break;
        }
    }
    if (figureCount_ == 0) figureIndex_ = 0;
}

// Vehicle, section and title are taken from the program's global state as it stands at this
// moment; the file name and caption come from the figure just opened.
void CFigureDocument::WriteUsageRecord() {
    CWatchRecord record;
    record.year = g_currentVehicle.yearName;
    record.make = g_currentVehicle.makeName;
    record.model = g_currentVehicle.modelName;
    record.section = g_navigationState.sectionTitle;
    record.title = g_navigationState.chosenTitle;
    record.fileName = figurePath_;
    record.caption = CaptionText();
    WriteWatchRecord(kWatchFigureViewed, record);
}

void CFigureDocument::ReportFigureError(const QString& message, uint16_t source, uint16_t number) {
    // Without a frame nothing could receive the posted command, so the error is reported at once.
    if (!frame_) {
        ReportError(number, source, message, ZOV_HERE);
        return;
    }
    frame_->SetFigureError(number, source, message);
    platform::PostCommand(frame_, kFigCmdFigureError);
}

void CFigureDocument::UpdateFrameCaptions() {
    if (CFigureFrame* frame = GetFigureFrame()) frame->UpdateFigureCaptions();
}

bool CFigureDocument::CanNextFigure() const {
    // The tool bar's state counts only when there is a frame; without one the index alone decides.
    return figureIndex_ < figureCount_ - 1 && (!frame_ || frame_->IsToolBarEnabled());
}

bool CFigureDocument::CanPreviousFigure() const {
    return figureIndex_ > 0 && (!frame_ || frame_->IsToolBarEnabled());
}

void CFigureDocument::StepFigure(int step) {
    figureIndex_ = int16_t(figureIndex_ + step);
    CArticleDoc* article = articleView_ ? articleView_->GetDocument() : nullptr;
    CBtrieveFile* file = article ? article->ArticleFile() : nullptr;
    // An article view and its file are both needed here. The calls on articleView_ further down
    // rely on this test, since the file was reached through that view.
    if (!file) return;
    // The list is read again: the article file is the only place that keeps it.
    QByteArray record(kArticleRecordBufferSize, '\0');
    QByteArray key(kKeyBufferSize, '\0');
    key[0] = char(kFigureListKey);
    uint16_t length = kArticleRecordBufferSize;
    if (file->Call(platform::kOpGetEqual, record.data(), &length, key.data(), kArticleKey) !=
        platform::kStatusOk)
        return;
    record.truncate(length);
    const std::vector<StoredPosition> list = ParsePositionList(record);
    // The index was worked out against an earlier reading, so it is checked against the list just
    // read before it is used.
    if (figureIndex_ < 0 || size_t(figureIndex_) >= list.size()) return;
    const StoredPosition position = list[size_t(figureIndex_)];
    // Moves the article to the figure's line first; OpenFigure then works out figureIndex_ again
    // from the position.
    articleView_->GoToPosition(position, true);
    OpenFigure(position);
    // OpenFigure returns before its own caption update when the disc check fails or the reference
    // is bad, so the captions are refreshed here as well.
    UpdateFrameCaptions();
}

void CFigureDocument::OnNextFigure() {
    // With five figures the last step goes from index 3 to 4. An index equal to the count, for a
    // figure not in the list, does not move.
    if (figureIndex_ <= figureCount_ - 2) StepFigure(1);
}

void CFigureDocument::OnPreviousFigure() {
    // From the "not in the list" index this steps to the last figure.
    if (figureIndex_ >= 1) StepFigure(-1);
}

void CFigureDocument::OnShowFigurePath() {
    // There is no path to show until a figure's file has been resolved.
    if (figurePath_.isEmpty()) return;
    QWidget* owner = frame_ ? static_cast<QWidget*>(frame_) : QApplication::activeWindow();
    platform::MessageBox(owner, figurePath_.toUpper(), QString(),
                         platform::MB_OK | platform::MB_ICONINFORMATION);
}
