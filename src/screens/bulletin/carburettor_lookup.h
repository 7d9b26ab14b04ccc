// The carburettor specification look-up: a part number of at most 8 characters, looked up in
// CARBIDX.IDX of the vehicle data directory, names the article file to open in place of the
// title's own. Opens, reads and closes the file on each call. "Not found" is the user's brief
// message 28; any other fault is reported with its status (source 0, module carburtr).
#pragma once

#include <QString>

inline constexpr int kCarburettorPartLength = 8;

struct CCarburetorResult {
    QString fileName;  // empty until found
    QString GetText() const { return fileName; }
};

// True, with the record's file name (at most 12 characters, up to its first NUL), when found.
bool LookupCarburetor(CCarburetorResult& result, const QString& partNumber);
