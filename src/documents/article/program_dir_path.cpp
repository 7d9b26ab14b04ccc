/*
 * Joins a file name to the program's directory in a local string and copies it out only on
 * success, so the caller's path stays untouched when the result is false.
 */
#include "documents/article/program_dir_path.h"

#include "platform/module_table.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace {

constexpr uint32_t kNoProgramDirectory = 112;

}  // namespace

bool MakeProgramDirPath(const QString& fileName, QString* path) {
    QString directory = platform::ProgramDirectory();
    if (directory.isEmpty()) {
        ReportError(kNoProgramDirectory, kSourceProgram, QString(), ZOV_HERE);
        return false;
    }
    AppendPathComponent(directory, fileName);
    *path = directory;
    return true;
}
