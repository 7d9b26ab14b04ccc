// The article history: the last ten articles opened from title lists, with the vehicle and the
// place in the lists where each was opened, kept in the shared INI so that every program of the
// workstation sees the same list. Section "ArticleHistory" holds the count ("NumberSaved") and, in
// "ArticleId1" (the newest) to "ArticleId10", the slot of each entry; slot n lives in section
// "Article<n>". A slot is overwritten when it is used again and never deleted.
//
// Plain functions over one INI file (the shared INI unless another path is given); nothing is kept
// between calls. Numbers read from the file are bounded: a count above ten counts as a full
// history, and a slot outside 1 to 10 as no entry. Failed writes are answered, not reported.
#pragma once

#include <QString>
#include <cstdint>

inline constexpr int kHistoryEntries = 10;

// What an entry holds besides its description.
struct ArticleHistoryEntry {
    uint32_t yearCode = 0;
    uint32_t makeCode = 0;
    uint32_t modelGroupCode = 0;  // the code's number (the vehicle keeps it high byte first)
    uint32_t modelCode = 0;
    uint32_t categoryIndex = 0;
    uint32_t sectionIndex = 0;
    int listMode = 0;
    uint32_t titleIndex = 0;
    QString fileName;
    QString sectionTitle;
};

// The names that make up an entry's description: year, make and model, and the article's title.
struct ArticleHistoryNames {
    QString year;
    QString make;
    QString model;
    QString title;
};

QString ArticleHistoryIniPath();
// "<year> <make> <model> - "<title>"".
QString HistoryDescription(const ArticleHistoryNames& names);

int GetHistoryCount(const QString& ini = ArticleHistoryIniPath());
// The slot at a position (1 to the count); 0 when there is none.
int GetHistorySlot(int position, const QString& ini = ArticleHistoryIniPath());
// The slot for a new entry: the next free one, or the least recent with ten entries.
int NextHistorySlot(const QString& ini = ArticleHistoryIniPath());
// The slot becomes the newest entry. 0, or -1 when a write failed (the walk stops there).
int MoveHistorySlotToFront(int slot, const QString& ini = ArticleHistoryIniPath());
// Writes a new entry; the slot used, or 0 when it could not be made the newest.
int SaveArticleHistoryEntry(const ArticleHistoryEntry& entry, const ArticleHistoryNames& names,
                            const QString& ini = ArticleHistoryIniPath());
// The entry at a position; its slot, or 0 (entry untouched) when the position names none.
int ReadArticleHistoryEntry(int position, ArticleHistoryEntry* entry,
                            const QString& ini = ArticleHistoryIniPath());
// The description of the entry at a position; empty when there is none.
QString GetHistoryDescription(int position, const QString& ini = ArticleHistoryIniPath());
// True when no saved entry has exactly this description.
bool IsNewHistoryDescription(const ArticleHistoryNames& names, const QString& ini = ArticleHistoryIniPath());
// Empties the history; false when a write failed.
bool ClearArticleHistory(const QString& ini = ArticleHistoryIniPath());
