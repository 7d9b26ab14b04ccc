// The article view's commands: opening the article a locator names, the article tool bar, Previous
// and Next Article, and the box that shows the article's path.
#include <QApplication>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_set.h"
#include "documents/article/article_tool_bar.h"
#include "documents/article/article_view.h"
#include "documents/article/hyperlink.h"
#include "platform/message_box.h"
#include "platform/record_status.h"
#include "platform/string_table.h"
#include "shared/shell_link.h"
#include "shared/wait_cursor.h"
#include "shared/watch_log.h"

namespace {

constexpr unsigned kArticlePathText = 9190;

}  // namespace

void CArticleView::SetToolBar(ArticleToolBar* toolBar) {
    toolBar_ = toolBar;
    if (toolBar_) toolBar_->SetView(this, colours_.attributeI.text, colours_.attributeI.background);
}

void CArticleView::UpdateToolBar(bool enable) {
    if (!toolBar_ || !articleSet_) return;
    if (!enable) {
        toolBar_->EnableAll(false);
        return;
    }
    // The search keeps the buttons off until it has ended.
    if (searching_) return;
    const bool stepping = articleSet_->IsSearchAllAllowed();
    toolBar_->EnableCommand(kCommandPreviousArticle, stepping && !articleSet_->IsAtFirstArticle());
    toolBar_->EnableCommand(kCommandNextArticle, stepping && !articleSet_->IsAtLastArticle());
    toolBar_->EnableCommand(kCommandSearchNext, true);
    toolBar_->EnableCommand(kCommandFigureList, HasSpecialRecord(kFigureListKey));
    toolBar_->EnableCommand(kCommandTableList, HasSpecialRecord(kTableListKey));
    toolBar_->EnableCommand(kCommandViewHeadings, true);
}

bool CArticleView::HasSpecialRecord(uint8_t key) const {
    if (!document_ || !document_->ArticleFile()) return false;
    QByteArray record;
    return document_->GetSpecialRecord(key, &record) != platform::kStatusKeyNotFound;
}

QString CArticleView::GetCurrentTitle() const {
    return articleSet_ ? articleSet_->GetCurrentTitle() : QString();
}

bool CArticleView::OpenArticle(const CArticleLocator& locator, bool showHeadingList) {
    const bool goToPosition = locator.IsGoToPosition();
    layout_.ScrollTo(1);
    // Reached by a link while the back-stack holds entries; after Home the working copy is reused.
    bool reachedByLink = false;
    if (const CHyperlink* link = GetHyperlink()) {
        reachedByLink = link->GetDepth() != 0;
        if (!reachedByLink) reuseWorkingCopy_ = true;
    }

    CWatchRecord record;
    record.year = g_currentVehicle.yearName;
    record.make = g_currentVehicle.makeName;
    record.model = g_currentVehicle.modelName;
    record.section = g_navigationState.sectionTitle;
    record.title = locator.GetTitle();
    record.fileName = locator.GetFileName();
    WriteWatchRecord(kWatchArticleViewed, record);

    marking_.ClearMark();
    currentTitle_ = locator.GetTitle();
    articleSet_ = std::make_unique<CArticleSet>(locator, reachedByLink, CurrentArticleIndex());
    UpdateToolBar(true);
    if (document_) {
        document_->SetOpenedByLink(openedByLink_);
        document_->SetReuseWorkingCopy(reuseWorkingCopy_);
        const WaitCursor wait;
        document_->UpdateAllViews();
    } else {
        OnUpdate();
    }
    // Placed: at a stored position, at a link's target, or the top-ten article at its top.
    bool placed = goToPosition || (!reachedByLink && IsTopTenArticle(locator));
    if (goToPosition) {
        GoToPosition(locator.GetPosition(), false);
    } else if (reachedByLink && !locator.GetText().isEmpty() && document_) {
        uint16_t line = 1;
        document_->FindLinkTarget(locator, &line);
        GoToLine(line, false);
        placed = true;
    }
    if (toolBar_) toolBar_->update();
    // An article that opens otherwise offers its headings when the frame asks for them.
    if (!placed && showHeadingList && document_ && document_->IsHeadingListMeaningful())
        PostCommandToFrame(kCommandViewHeadings);
    else
        setFocus();
    return true;
}

void CArticleView::OnPreviousArticle() {
    OpenAdjacent(false);
}

void CArticleView::OnNextArticle() {
    OpenAdjacent(true);
}

void CArticleView::OpenAdjacent(bool next) {
    if (!document_ || !articleSet_ || articleSwitching_) return;
    articleSwitching_ = true;
    AdjacentArticle answer;
    {
        const WaitCursor wait;
        hitShown_ = false;
        marking_.ClearMark();
        search_.reset();
        answer = OpenAdjacentArticle(*document_, *articleSet_, next);
    }
    articleSwitching_ = false;
    if (answer != AdjacentArticle::kOpened) {
        PostCommandToFrame(answer == AdjacentArticle::kHomeScreen ? kCommandHomeScreen
                                                                  : kCommandPreviousScreen);
        return;
    }
    currentTitle_ = articleSet_->GetCurrentTitle();
    // The figure window showed a figure of the article before: its list and places are not this one's.
    CloseFigureWindow();
    UpdateToolBar(true);
    layout_.ScrollTo(1);
    // The text size follows the new article as it does at every open.
    OnUpdate();
    if (toolBar_) toolBar_->update();
    setFocus();
}

void CArticleView::ShowArticlePath(const QString& caption) {
    if (!document_) return;
    QString text = platform::ProgramString(kArticlePathText);
    text = text.isEmpty() ? document_->BasePath() : text.arg(document_->BasePath());
    platform::MessageBox(this, text, caption, platform::MB_OK);
}
