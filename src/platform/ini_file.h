// INI files, read and written the way the programs' settings files expect: sections and keys
// compared without regard to case, CR LF line ends, order, comments and unknown lines kept.
// Files are named by DOS path; a bare name ("ZOV.INI") lies in the Windows directory.
// Text is code page 1252 on disc.
//
// Reads are served from a cache that is checked against the file's identity, size and time
// on every call, so a change made by another process is seen at the next read.
// A write takes a lock on the file's folder, re-reads the file, changes the one value, writes a
// temporary file beside it and renames it over the old one: concurrent writers of different keys
// lose nothing, and a reader never sees half a file. A read-only file is never written, even by root.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

class IniDocument;

// The real path that an INI file name leads to (bare names in the Windows directory).
QString IniRealPath(const QString& iniFile);

// The value of a key, surrounding blanks removed and one pair of enclosing quotes dropped;
// the default when the file, section or key is missing.
QString GetProfileString(const QString& iniFile, const QString& section, const QString& key,
                         const QString& defaultValue = QString());
// The leading decimal number of the value (an optional sign, then digits); the default when the key
// is missing, 0 when the value does not begin with a number.
int GetProfileInt(const QString& iniFile, const QString& section, const QString& key, int defaultValue);

// Key names of a section, and section names of a file, in file order.
QStringList GetProfileKeys(const QString& iniFile, const QString& section);
QStringList GetProfileSections(const QString& iniFile);

// Sets a key (the section and file are created when missing). False when the file cannot be written.
bool WriteProfileString(const QString& iniFile, const QString& section, const QString& key,
                        const QString& value);
// Removes a key, or a whole section. Removing what is not there succeeds.
bool DeleteProfileKey(const QString& iniFile, const QString& section, const QString& key);
bool DeleteProfileSection(const QString& iniFile, const QString& section);
// Several changes to one file as one write: the edit changes the document and says whether it did;
// nothing is written when it did not. False when the file cannot be written.
bool ModifyProfile(const QString& iniFile, const std::function<bool(IniDocument&)>& edit);

// Forgets every cached file (tests that rewrite files within one time stamp).
void FlushProfileCache();

}  // namespace platform
