// The phrase history of the article search and the search's settings. The history is kept in the
// shared INI, section "ArticleSearch", under the keys "phrase0" (the newest) to "phrase9"; ZOV.INI
// may forbid Search Next, and the shared INI sets how long a search runs before the "Searching..."
// box shows.
//
// Plain functions over the INI files; nothing is kept between calls. A history that cannot be
// written is reported (error 64 with the INI's path) and the search goes on.
#pragma once

#include <QStringList>

inline constexpr int kSearchPhraseLimit = 10;
inline constexpr int kSearchPhraseLength = 255;

// Empties the list and reads the phrases, newest first, until a key is missing or empty or ten have
// been read. True when at least one was read.
bool LoadSearchPhrases(QStringList* phrases);
// Writes the first ten phrases; false (and reported) when the shared INI cannot be written.
bool SaveSearchPhrases(const QStringList& phrases);
// Search Next is offered once the view has phrases, unless ZOV.INI [ArticleSearch] SearchAllowed
// is "FALSE".
bool IsSearchAllowed(bool hasPhrases);
// ZOV.INI's SearchAllowed alone (the Search item of the menu).
bool IsSearchAllowedByIni();
// Seconds before the "Searching..." box shows (default 5).
int SearchAbortWaitSeconds();
