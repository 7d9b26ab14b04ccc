// The usage log WATCH.TXT in the host directory: what the user looked at, one fixed-length line per slot.
// Slot 0 names the columns, slot 1 points at the slot written next, slots 2 to [Watch] MaxRecords form a
// ring. Every slot is 185 bytes: the ten quoted, comma-separated columns of a record line and CR LF.
//
// The log owns nothing between records: each record opens the file exclusively, writes and closes it.
// Failures stay silent for the caller. A file whose pointer slot is not ours is deleted, and the next
// record starts a fresh one. A record that cannot be written (a full disc) is given up and the log keeps
// the records it has. A file held by another workstation is never touched: after a few short retries
// the record is given up.
#pragma once

#include <QString>
#include <cstdint>

class CDosFile;

// What a caller knows of one viewed item. The writer reduces FileName to its bare name, blanks the
// fields that do not belong to the watch type and uses Caption for the composed line, so a record is
// filled anew before every write.
struct CWatchRecord {
    QString year;
    QString make;
    QString model;
    QString section;
    QString title;
    QString fileName;
    QString caption;
    QString helpFile;
};

// Watch types of the callers.
enum WatchType : int {
    kWatchArticleViewed = 0,
    kWatchFigureViewed = 1,
    kWatchProgramHelp = 2,
    kWatchArticlePrinted = 4,
    kWatchButtonHelp = 5,
    kWatchProductHelp = 6,
    kWatchNothing = 12,
    kWatchPromShown = 13,
};

inline constexpr int kWatchSlotLength = 185;
inline constexpr uint16_t kWatchFirstRecordSlot = 2;

// Called once at start-up: remembers the host directory (DOS path) and reads [Watch] MaxRecords of
// ZOV.INI. Until it is called, records are dropped.
void InitWatchLog(const QString& zovIniPath, const QString& hostDirectory);

// Writes one record of the given type (0 to 99) with the current date and time of platform::Clock.
void WriteWatchRecord(int watchType, CWatchRecord& record);

// "C:\DATA\AB12.TXT" becomes "AB12": the part after the last backslash, cut at its last dot, upper case.
void StripPathAndExtension(QString& text);

// The steps of the writer. AppendWatchLine takes the composed line from record.caption.
void AppendWatchLine(CWatchRecord& record);
// Opens the log, creating it when it is missing (an existing file is never truncated), and gives an
// empty file its header and pointer slots.
bool CreateWatchFile(const QString& dosPath, CDosFile& file, int slotLength);
// Reads the pointer slot; false when it is not a valid pointer of this log.
bool ReadWatchNextSlot(CDosFile& file, int slotLength, uint16_t* nextSlot);
// Writes the header slot and the pointer slot naming nextSlot.
bool WriteWatchHeader(CDosFile& file, uint16_t nextSlot, int slotLength);
