/*
 * Builds a locator from its parts and tests locator titles against two known ones. Both tests
 * ignore case, but the top-ten test needs the whole title to match, while the carburettor test
 * looks only at its beginning.
 */
#include "documents/article/article_locator.h"

#include "platform/string_table.h"

namespace {

constexpr unsigned kTopTenTitle = 62100;
const QString kCarburettorTitle = QStringLiteral("GM CARB SPEC");

}  // namespace

CArticleLocator::CArticleLocator(const QString& fileName, int16_t line, int16_t listIndex,
                                 const QString& title, StoredPosition position, const QString& linkText,
                                 char linkKind, bool singleArticle)
    : linkText_(linkText),
      fileName_(fileName),
      line_(line),
      listIndex_(listIndex),
      title_(title),
      position_(position),
      linkKind_(linkKind),
      singleArticle_(singleArticle) {}

bool IsTopTenArticle(const CArticleLocator& locator) {
    const QString topTen = platform::ProgramString(kTopTenTitle);
    // The empty check matters: without it, an untitled locator would count as top-ten whenever the
    // string table gives no text.
    return !topTen.isEmpty() && locator.GetTitle().compare(topTen, Qt::CaseInsensitive) == 0;
}

bool IsCarburettorTitle(const QString& title) {
    // A title shorter than the prefix is compared whole and so never matches.
    return title.left(kCarburettorTitle.size()).compare(kCarburettorTitle, Qt::CaseInsensitive) == 0;
}
