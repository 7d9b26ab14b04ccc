/*
 * Keeps the trail of followed links: Follow saves each place left and notes the first as the
 * origin, Back returns one step, and Home goes straight to the origin and drops the trail.
 */
#include "documents/article/hyperlink.h"

#include <new>

#include "documents/article/link_history.h"
#include "shared/error_report.h"

namespace {

constexpr uint32_t kNoMemory = 14;

// The run's one link object (none at start).
std::unique_ptr<CHyperlink> g_pHyperlink;

}  // namespace

CHyperlink::CHyperlink() : history_(new (std::nothrow) CLinkHistory) {
    // Without a history the object stays usable, but Follow, Back and Home return false.
    if (!history_) ReportError(kNoMemory, kSourceProgram, QString(), ZOV_HERE);
}

CHyperlink::~CHyperlink() = default;

bool CHyperlink::Follow(const CArticleLocator& source, const CArticleLocator& target) {
    if (!history_) return false;
    if (!started_) {
        origin_ = source;
        started_ = true;
    }
    target_ = target;
    PushLinkHistory(source, *history_);
    return true;
}

bool CHyperlink::Back(CArticleLocator* locator) {
    if (!history_) return false;
    if (!PopLinkHistory(locator, *history_)) return false;
    // After A to B to C, Back gives B and then A; that last step hands out origin_ instead of the
    // popped entry.
    if (history_->Count() == 0 && started_) {
        *locator = origin_;
        locator->SetGoToPosition();
    }
    return true;
}

bool CHyperlink::Home(CArticleLocator* locator) {
    if (!history_ || !started_) return false;
    *locator = origin_;
    locator->SetGoToPosition();
    // From here on this object records nothing; MakeHyperlink builds a new one only after
    // FreeHyperlink.
    history_.reset();
    return true;
}

int CHyperlink::GetDepth() const {
    // Tells whether a step back exists, not how many.
    return history_ && history_->Count() > 0 ? 1 : 0;
}

CHyperlink* GetHyperlink() {
    return g_pHyperlink.get();
}

CHyperlink* MakeHyperlink() {
    if (!g_pHyperlink) g_pHyperlink.reset(new (std::nothrow) CHyperlink);
    if (!g_pHyperlink) ReportError(kNoMemory, kSourceProgram, QString(), ZOV_HERE);
    return g_pHyperlink.get();
}

void FreeHyperlink() {
    g_pHyperlink.reset();
}
