// Working copies of articles. Every article is read from a copy in the workstation directory: the
// numbered copies "TEMP%4.4i.VY2" for articles opened from lists, "temp1.vy2" for articles reached
// by a link. A new numbered copy takes the next number (0 after 9999) and the older numbered copies
// are deleted, so that old articles do not pile up; a copy that cannot be deleted (still open
// elsewhere) stays, and the new name differs from it.
#pragma once

#include <QString>

inline constexpr int kLastWorkingCopyNumber = 9999;

// "temp1.vy2".
QString LinkWorkingFileName();
// The numbered copy with the largest number in the directory; "TEMP0000.VY2" when there is none.
QString CurrentWorkingFileName(const QString& workstationDirectory);
// Deletes the numbered copies of the directory and gives the name after the current one.
QString NextWorkingFileName(const QString& workstationDirectory);
