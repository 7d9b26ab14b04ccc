/*
 * Fills the program directory from the build folder and keeps DLLLIST.ini in step with the checked
 * libraries. Each file goes through Destination, which picks the real path, and Provide, which
 * compares and replaces it. Problems are collected in the caller's lists instead of ending the
 * run, so one file that cannot be written does not hold back the others. The directories must
 * exist already, since nothing on this path makes them.
 */
#include "program_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "data/disc_text.h"
#include "ini_edits.h"
#include "platform/dos_path.h"
#include "platform/version_info.h"

namespace installer {

namespace {

// Major and minor of the version resource that is written into the checked libraries. They have to
// agree with kCheckedLibraryVersion, "1.0", which is listed for the same files.
constexpr uint16_t kLibraryMajor = 1;
constexpr uint16_t kLibraryMinor = 0;
const QString kListSection = QStringLiteral("DLLs Installed");

struct BuiltProgram {
    const char* dosName;
    const char* builtName;  // found without regard to case, with or without ".exe"
};
constexpr BuiltProgram kPrograms[] = {{"ZOV.EXE", "zov"}, {"DRAVLIN.EXE", "dravlin"}};

QByteArray ReadAll(const QString& realPath) {
    QFile file(realPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes unless the file already holds them: into a new file beside it, renamed over it
// when whole, so that the old file stays until then and a link in its place is replaced, not
// followed.
bool Provide(const QString& realPath, const QByteArray& bytes, QFileDevice::Permissions permissions = {}) {
    const QFileInfo existing(realPath);
    // A link never counts as up to date, even when its target holds the same bytes, so it is
    // replaced by a real file. Permissions are compared only when the caller gives them.
    if (!existing.isSymLink() && existing.isFile() && ReadAll(realPath) == bytes &&
        (!permissions || existing.permissions() == permissions))
        return true;
    const QString temporary = realPath + QStringLiteral(".new");
    QFile file(temporary);
    // The flush brings out write errors that buffering would hide, before the old file is given
    // up.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (written && permissions) written = file.setPermissions(permissions);
    // std::rename replaces an existing file on POSIX systems, while QFile::rename refuses to when
    // the target exists.
    if (written)
        written = std::rename(QFile::encodeName(temporary).constData(),
                              QFile::encodeName(realPath).constData()) == 0;
    if (!written) QFile::remove(temporary);
    return written;
}

// The real path of a file of the program directory: an entry of that name in any case, even one
// that the drive cannot follow (a link that leads out of it), is replaced.
QString Destination(const Layout& layout, const QString& name) {
    const QString directory = platform::RealPath(layout.programDirectory);
    // QDir::System makes the listing include broken links, which would otherwise be missed and
    // leave two names that differ only in case.
    const QStringList entries = QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString& entry : entries) {
        // The spelling on disk wins: an existing zov.exe is the destination for ZOV.EXE.
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return directory + u'/' + entry;
    }
    return directory + u'/' + name;
}

void CopyLibraries(const Layout& layout, const ProductStrings& strings, const QString& programsFolder,
                   QStringList* failures) {
    const QStringList names = QStringList{QStringLiteral("RVKRES.DLL")} + strings.resolutionLibraries;
    for (const QString& name : names) {
        const QString source = QDir(programsFolder).filePath(name);
        if (!QFileInfo(source).isFile()) {
            failures->append(source + QStringLiteral(": missing from the build"));
        } else if (!Provide(Destination(layout, name), ReadAll(source))) {
            failures->append(JoinPath(layout.programDirectory, name) + QStringLiteral(": cannot be written"));
        }
    }
}

void ProvideCheckedLibraries(const Layout& layout, QStringList* failures) {
    // The checked libraries all get these same bytes; only their names differ.
    const QByteArray versioned = platform::MakeVersionResource(kLibraryMajor, kLibraryMinor, 0, 0);
    for (const QString& name : CheckedLibraryNames()) {
        if (!Provide(Destination(layout, name), versioned))
            failures->append(JoinPath(layout.programDirectory, name) + QStringLiteral(": cannot be written"));
    }
    IniEdits list(JoinPath(layout.hostDirectory, QStringLiteral("DLLLIST.ini")), failures);
    const QString countKey = QStringLiteral("NumberOfFiles");
    list.addMissing(kListSection, countKey, QStringLiteral("0"));
    // Text that is not a number counts as 0, so numbering then starts at File1.
    const int count = list.value(kListSection, countKey).toInt();
    QStringList listed;
    for (int n = 1; n <= count; ++n)
        listed << list.value(kListSection, QStringLiteral("File%1").arg(n));
    int total = count;
    for (const QString& name : CheckedLibraryNames()) {
        // New names go after the numbered ones. In a fresh list the eight names become File1 to
        // File8; with a count of 3 and two names not listed, they become File4 and File5 and the
        // total is 5.
        if (!listed.contains(name, Qt::CaseInsensitive))
            list.set(kListSection, QStringLiteral("File%1").arg(++total), name);
    }
    // The minimum version stands under the library's own name as key, apart from the FileN
    // entries, and a version already there is kept.
    for (const QString& name : CheckedLibraryNames())
        list.addMissing(kListSection, name, QLatin1String(kCheckedLibraryVersion));
    // The count is changed after the entries it covers, and only when some were added.
    if (total != count) list.set(kListSection, countKey, QString::number(total));
}

QString FindBuiltProgram(const QString& programsFolder, const QString& builtName) {
    // Only files with execute permission qualify, so a data file that happens to be called zov is
    // passed over.
    const QFileInfoList entries = QDir(programsFolder).entryInfoList(QDir::Files | QDir::Executable);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.compare(builtName, Qt::CaseInsensitive) == 0 ||
            name.compare(builtName + QStringLiteral(".exe"), Qt::CaseInsensitive) == 0)
            return entry.absoluteFilePath();
    }
    return {};
}

void CopyPrograms(const Layout& layout, const QString& programsFolder, QStringList* failures,
                  QStringList* notes) {
    for (const BuiltProgram& program : kPrograms) {
        const QString dosName = QString::fromLatin1(program.dosName);
        const QString built = FindBuiltProgram(programsFolder, QString::fromLatin1(program.builtName));
        if (built.isEmpty()) {
            // A program that is not built is a note and not a failure, unlike a missing library in
            // CopyLibraries.
            notes->append(QStringLiteral("%1: not built yet, not copied").arg(dosName));
            continue;
        }
        // The copy takes the permissions of the built file. Since Provide compares them too, a
        // copy with the right bytes but other permissions is written again.
        if (!Provide(Destination(layout, dosName), ReadAll(built),
                     QFileInfo(built).permissions() | QFile::ExeOwner)) {
            failures->append(JoinPath(layout.programDirectory, dosName) +
                             QStringLiteral(": cannot be written"));
        }
    }
}

}  // namespace

QStringList CheckedLibraryNames() {
    return {QStringLiteral("WBTRCALL.DLL"), QStringLiteral("gear16pw.dll"), QStringLiteral("GLFREE.DLL"),
            QStringLiteral("PKWDCL.DLL"),   QStringLiteral("SAXCOM10.DLL"), QStringLiteral("PSNKINST.DLL"),
            QStringLiteral("CTL3D.DLL"),    QStringLiteral("GAUGE.VBX")};
}

bool MakeDirectories(const QString& dosPath) {
    const QString real = platform::RealPath(dosPath);
    // An empty real path means that the DOS path leads nowhere on this machine. A directory that
    // already exists counts as made.
    return !real.isEmpty() && QDir().mkpath(real);
}

void InstallProgramFiles(const Layout& layout, const ProductStrings& strings, const QString& programsFolder,
                         QStringList* failures, QStringList* notes) {
    CopyLibraries(layout, strings, programsFolder, failures);
    ProvideCheckedLibraries(layout, failures);
    CopyPrograms(layout, programsFolder, failures, notes);
}

}  // namespace installer
