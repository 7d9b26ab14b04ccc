/*
 * Reads and writes the article search's settings through the platform's INI calls. Section, phrase
 * and wait-time names come from the program's string table, with built-in names standing in when a
 * string is empty. Loading and saving build their names through the same helpers, so both meet on
 * the same entries.
 */
#include "documents/article/search_phrases.h"

#include "platform/ini_file.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"

namespace {

constexpr unsigned kSectionString = 61320;
constexpr unsigned kPhraseKeyString = 61321;
constexpr unsigned kWaitKeyString = 61322;
constexpr int kDefaultWaitSeconds = 5;
constexpr int kAllowedLength = 63;
constexpr uint32_t kCannotUpdateConfiguration = 64;

QString Section() {
    const QString section = platform::ProgramString(kSectionString);
    return section.isEmpty() ? QStringLiteral("ArticleSearch") : section;
}

QString PhraseKey(int index) {
    QString key = platform::ProgramString(kPhraseKeyString);
    if (key.isEmpty()) key = QStringLiteral("phrase");
    return key + QString::number(index);
}

}  // namespace

bool LoadSearchPhrases(QStringList* phrases) {
    phrases->clear();
    const QString ini = GetSharedIniPath();
    for (int i = 0; i < kSearchPhraseLimit; ++i) {
        const QString phrase =
            platform::GetProfileString(ini, Section(), PhraseKey(i)).left(kSearchPhraseLength);
        // Reading ends at the first gap: with phrase0, phrase1 and phrase3 stored, two phrases are
        // loaded and phrase3 is not reached.
        if (phrase.isEmpty()) break;
        phrases->append(phrase);
    }
    return !phrases->isEmpty();
}

bool SaveSearchPhrases(const QStringList& phrases) {
    const QString ini = GetSharedIniPath();
    bool written = true;
    for (int i = 0; i < kSearchPhraseLimit && i < phrases.size(); ++i)
        written = platform::WriteProfileString(ini, Section(), PhraseKey(i), phrases[i]) && written;
    if (!written) ReportError(kCannotUpdateConfiguration, kSourceProgram, ini, ZOV_HERE);
    return written;
}

bool IsSearchAllowedByIni() {
    const QString allowed =
        platform::GetProfileString(GetZovIniPath(), Section(), QStringLiteral("SearchAllowed"),
                                   QStringLiteral("TRUE"))
            .left(kAllowedLength);
    // Only the word FALSE, in any letter case, forbids the search. A missing key reads as TRUE,
    // and other text such as "NO" still allows it.
    return allowed.compare(u"FALSE", Qt::CaseInsensitive) != 0;
}

bool IsSearchAllowed(bool hasPhrases) {
    return hasPhrases && IsSearchAllowedByIni();
}

int SearchAbortWaitSeconds() {
    const QString key = platform::ProgramString(kWaitKeyString);
    return platform::GetProfileInt(GetSharedIniPath(), Section(),
                                   key.isEmpty() ? QStringLiteral("SearchAbortWaitTime") : key,
                                   kDefaultWaitSeconds);
}
