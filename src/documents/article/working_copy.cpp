/*
 * Names the working copies in a workstation directory and clears out old numbered ones. No counter
 * is stored: the current number is worked out from the files found on disk. The next name is only
 * returned, not created, so CurrentWorkingFileName gives it once a file of that name exists.
 */
#include "documents/article/working_copy.h"

#include "platform/file_system.h"
#include "shared/dos_file.h"

namespace {

const QString kPattern = QStringLiteral("TEMP????.VY2");
constexpr int kNumberStart = 4;  // behind "TEMP"
constexpr int kNumberDigits = 4;
constexpr int kNumberedNameLength = 12;

QString Join(const QString& directory, const QString& name) {
    QString path = directory;
    AppendPathComponent(path, name);
    return path;
}

// The leading decimal digits of the four characters after "TEMP".
int NumberOf(const QString& name) {
    int number = 0;
    // Stops at the first character that is not a digit: "TEMP0042.VY2" gives 42, "temp1.vy2" gives
    // 1.
    for (int i = kNumberStart; i < kNumberStart + kNumberDigits && i < name.size() && name[i].isDigit(); ++i)
        number = number * 10 + name[i].digitValue();
    return number;
}

QString NumberedName(int number) {
    return QStringLiteral("TEMP%1.VY2").arg(number, kNumberDigits, 10, QLatin1Char('0'));
}

int CurrentNumber(const QString& directory) {
    int largest = 0;
    for (const platform::DirEntry& entry :
         platform::FindFiles(Join(directory, kPattern), platform::kAttrReadOnly))
        largest = qMax(largest, NumberOf(entry.name));
    return largest;
}

}  // namespace

QString LinkWorkingFileName() {
    return QStringLiteral("temp1.vy2");
}

QString CurrentWorkingFileName(const QString& workstationDirectory) {
    return NumberedName(CurrentNumber(workstationDirectory));
}

QString NextWorkingFileName(const QString& workstationDirectory) {
    // Must be read before the loop deletes the files it is derived from, or numbering would start
    // over each time.
    const int current = CurrentNumber(workstationDirectory);
    for (const platform::DirEntry& entry :
         platform::FindFiles(Join(workstationDirectory, kPattern), platform::kAttrReadOnly)) {
        // Shorter names such as "temp1.vy2", the copy for links, are 9 characters long and must
        // survive.
        if (entry.name.size() != kNumberedNameLength) continue;
        const QString path = Join(workstationDirectory, entry.name);
        // Windows refuses to delete a read-only file, so the attribute is cleared first.
        platform::SetFileAttributes(path, platform::kAttrNormal);
        platform::DeleteFile(path);
    }
    return NumberedName(current + 1 > kLastWorkingCopyNumber ? 0 : current + 1);
}
