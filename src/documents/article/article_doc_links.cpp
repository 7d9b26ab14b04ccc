// The links of the open article: following one, and finding the place that a link names.
#include "data/btrieve_file.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_records.h"
#include "documents/article/hyperlink.h"
#include "documents/article/hyperlink_resolve.h"
#include "documents/article/inline_codes.h"
#include "shared/shell_link.h"

namespace {

constexpr unsigned kCommandLinkToArticle = 729;

// True when the record's stripped text, leading blanks removed, begins with the target text
// (letters compared without regard to case).
bool TextStartsWith(const QByteArray& record, const QByteArray& target) {
    // A record's text begins at byte 2; the min turns a record of one byte into an empty text.
    QByteArray text = StripArticleText(record.mid(std::min<qsizetype>(2, record.size())));
    int start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    text = text.mid(start);
    // An empty target passes this test and the loop then makes no turn, so it matches the first
    // candidate that can be read.
    if (text.size() < target.size()) return false;
    for (int i = 0; i < target.size(); ++i) {
        // Bytes outside A to Z, accented letters among them, have to match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(target[i])) return false;
    }
    return true;
}

}  // namespace

void CArticleDoc::FollowLink(uint16_t line, uint16_t topLine, const CArticleLocator& current) {
    if (!articleFile_) return;
    ResolvedLink link;
    if (ResolveHyperlink(*articleFile_, PositionFromLine(line), discLetter_, QString(), &link) != 0) return;
    CHyperlink* hyperlink = MakeHyperlink();
    if (!hyperlink) return;

    // The source keeps two places: the line given as topLine, and the position of the link's own
    // line, which may be a different one.
    CArticleLocator source = current;
    source.SetLine(int16_t(topLine));
    source.SetPosition(PositionFromLine(line));
    const bool same = IsSameArticleLink(link.targetName);
    const CArticleLocator target(same ? articleName_ : link.targetName, int16_t(line), 0,
                                 same ? current.GetTitle() : QString::fromLatin1(link.title), 0,
                                 QString::fromLatin1(link.linkText), link.kind, false);
    // Follow gets both places before the file is closed. closedForLink_ then makes LoadLine return
    // at once; without it a failed read from the closed file would be taken for a missing disc.
    hyperlink->Follow(source, target);
    articleFile_->Close();
    closedForLink_ = true;
    PostCommandToFrame(kCommandLinkToArticle);
}

bool CArticleDoc::FindLinkTarget(const CArticleLocator& locator, uint16_t* line) {
    *line = 1;
    const QByteArray target = locator.GetText().toLatin1();
    auto matches = [&](uint16_t candidate) {
        QByteArray record;
        return ReadLineRecord(candidate, &record) && TextStartsWith(record, target);
    };
    // Declared outside the switch because candidates may point to it until the loop below has
    // ended.
    std::vector<uint16_t> anchors;
    const std::vector<uint16_t>* candidates = nullptr;
    switch (locator.GetLinkKind()) {
        case 'L':
        case 'P':
            if (headingListMeaningful_) candidates = &headingLines_;
            break;
        case 'N':
        case 'Q':
            anchors = ReadLineList(kAnchorListKey);
            candidates = &anchors;
            break;
        case 'O':
        case 'R':
            candidates = &tableLines_;
            break;
        default:
            break;
    }
    bool found = false;
    for (size_t i = 0; candidates && !found && i < candidates->size(); ++i) {
        if (matches((*candidates)[i])) {
            *line = (*candidates)[i];
            found = true;
        }
    }
    headingListMeaningful_ = true;
    return found;
}
