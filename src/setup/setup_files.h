// The setup files: the host's copy list (COPYLIST.INI), its lists of files to delete (DELLIST.INI,
// Wspklist.ini), HOST.INI, the workstation's package list (PACKLIST.INI) and the hand-off INI
// (QNZWSPRG.INI) for the host's setup program. Plain readers and writers over the INI calls.
//
// Every name read from a list is joined to a directory; one that could lead out of it (a drive, a
// leading backslash, "." or "..") is left out, like an empty entry. Counts taken from the files are
// bounded. Writers return false when a write fails.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace setup {

// Kinds of copy-list entries: where a file goes.
enum CopyKind : int { kKindProgram = 0, kKindShared = 1, kKindSystem = 2, kKindWindows = 3, kKindIndex = 4 };

struct CopyEntry {
    QString file;  // a file name, or a sub-directory, a backslash and a file name
    int kind = kKindProgram;
    bool shared = false;  // recorded in the package list as a shared file
};

// The most entries one list section is read for.
inline constexpr int kListEntryLimit = 9999;

// The Windows directory and its system directory (DOS paths).
QString WindowsDirectory();
QString WindowsSystemDirectory();

// HOST.INI of a host directory, and one of its [Version] values (29 characters at most).
QString HostIniPath(const QString& hostDirectory);
QString HostVersionValue(const QString& hostDirectory, const QString& key, int limit = 29);

struct CopySectionRead {
    QList<CopyEntry> entries;
    QString moduleToolPath;  // set when an entry names the module-listing tool
};

// Appends the entries of one copy section. A data update takes only entries whose File<n>Data is not
// "FALSE"; an interactive run takes "mcicda.drv" and "bti.ini" only where the system directory has them.
void ReadCopySection(const QString& copyListPath, const QString& section, int kind, bool dataUpdate,
                     CopySectionRead& read);

// The non-empty File<n> values of a section, n from 1 to NumberOfFiles (335 characters each).
QStringList ReadNumberedFiles(const QString& iniPath, const QString& section);

// The File<n> values of a section as paths relative to a directory, joined to it; values that would
// leave it are left out. With allowPattern the last component may be a DOS wildcard.
QStringList ReadRelativeFiles(const QString& iniPath, const QString& section, const QString& directory,
                              bool allowPattern);

// Adds files to a section of a copy list, as the host's setup and the viewer's disc library write it:
// the section joins the [COPYLIST] list (NumberOfSections, Section<n>) when it is not listed yet and
// then gets its Shared default; each file not yet in it (compared without regard to case) is
// appended, raising NumberOfFiles; File<n>Data says whether a data update copies it. False when a
// write failed.
bool AddCopyListFiles(const QString& copyListPath, const QString& section, const QStringList& files,
                      bool shared, bool data);

// Appends a file to a package-list section ("Maximum " when maximum, then "Shared Files" or
// "Application Files"): NumberOfFiles raised, then File<n>.
bool RecordInstalledFile(const QString& packageListPath, const QString& path, bool shared, bool maximum);

// The writers of the hand-off INI (CMainFrame::GetHandoffFileName finds it).
class HandoffIni {
public:
    explicit HandoffIni(const QString& path) : path_(path) {}
    QString path() const { return path_; }
    bool WriteHeader(const QString& caption);
    bool AddProgramItem(const QString& programGroup, const QString& groupFile, const QString& programPath,
                        const QString& title);
    bool WriteType(const QString& type);
    bool WriteReturn(const QString& value);

private:
    QString path_;
};

}  // namespace setup
