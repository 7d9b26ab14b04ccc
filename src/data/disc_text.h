// Small text helpers of the disc library: the path join its files and data sources use, blank
// trimming, the decimal lists of disc labels and bounded INI reads.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The text that stands for "no such directory" in data sources and labels.
inline constexpr const char* kNoneText = "NONE";

// Joins a name to a directory with exactly one backslash between them: a one-character directory is
// a drive letter and gets ":\", "X:" gets "\"; an empty directory stays empty; one leading backslash
// of the name is dropped.
void AppendPath(QString& directory, const QString& name);
QString JoinPath(QString directory, const QString& name);

// Remove leading, respectively trailing, blanks in place.
void SkipLeadingSpaces(QString& text);
void RemoveTrailingSpaces(QString& text);

// The leading decimal digits of a text (after blanks) as a disc-sized number; 0 when there are none or the
// number does not fit in a byte.
uint8_t ParseByteNumber(const QString& text);
// The leading decimal digits of a text (after blanks) as a number; 0 when there are none, and at
// most 999999999.
int ParseDecimal(const QString& text);
// A comma-separated list of such numbers ("2,10" gives 2 and 10); empty for a blank text.
QByteArray ParseNumberList(const QString& text);

// An INI value read as into a buffer of that size (at most size - 1 characters).
QString ReadIniValue(const QString& iniFile, const QString& section, const QString& key, int bufferSize,
                     const QString& defaultValue = QString());

// True when a relative directory taken from data, joined to a root, stays inside that root.
bool StaysInside(const QString& root, const QString& relativeDirectory);
