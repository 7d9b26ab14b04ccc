/*
 * Turns a library name or DOS path into a counted handle kept in one process-wide table.
 * LoadModule first resolves the name to an existing file, then accepts it if its name is built in
 * or its first bytes are the resource magic, and only then records it. Loads of the same file name
 * share one handle, and the entry goes when as many FreeModule calls have been made. The program's
 * directory lives in the same table, because the search for bare names starts there. Every public
 * function except BuiltInModules takes the table's mutex.
 */
#include "platform/module_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <map>
#include <variant>

#include "platform/dos_path.h"
#include "platform/machine.h"

namespace platform {

namespace {

// Handles are never reused, so a stale handle cannot free another library.
constexpr int kFirstHandle = 0x100;
const QByteArray kResourceLibraryMagic = "qres";

struct LoadedModule {
    QString dosPath;
    int usage = 0;
};

// The two maps mirror each other: a name in handleByName has its handle in byHandle, and both
// entries are added and erased under one lock. The lookups that index byHandle directly rely on
// this, since operator[] would otherwise insert an empty entry.
struct ModuleTable {
    QMutex mutex;
    std::map<int, LoadedModule> byHandle;
    std::map<QString, int> handleByName;  // upper-case file name
    int nextHandle = kFirstHandle;
    bool programDirectorySet = false;
    QString programDirectory;
};

ModuleTable& Table() {
    static ModuleTable table;
    return table;
}

// A colon also makes a path, so "C:CTL3D.DLL" is not searched for but resolved on its drive.
bool IsBareName(const QString& name) {
    return !name.contains(u'\\') && !name.contains(u'/') && !name.contains(u':');
}

QString JoinDos(const QString& directory, const QString& name) {
    return directory.endsWith(u'\\') ? directory + name : directory + u'\\' + name;
}

bool IsFile(const QString& dosPath) {
    const QString real = RealPath(dosPath);
    return !real.isEmpty() && QFileInfo(real).isFile();
}

// Where a bare name is found: the program's directory, the current directory, the Windows directory.
QString SearchBareName(const QString& name) {
    for (const QString& directory :
         {ProgramDirectory(), CurrentDirectory(), Machine::current().windowsDirectory()}) {
        // JoinDos would turn an empty directory into a path from the root, such as "\CTL3D.DLL".
        if (directory.isEmpty()) continue;
        const QString candidate = JoinDos(directory, name);
        if (IsFile(candidate)) return FullDosPath(candidate);
    }
    return {};
}

bool IsResourceLibrary(const QString& dosPath) {
    QFile file(RealPath(dosPath));
    return file.open(QIODevice::ReadOnly) && file.read(kResourceLibraryMagic.size()) == kResourceLibraryMagic;
}

// The DOS path of the library, or a load error.
std::variant<QString, int> Locate(const QString& dosPathOrName) {
    if (dosPathOrName.isEmpty()) return int(kModuleNotFound);
    if (IsBareName(dosPathOrName)) {
        const QString found = SearchBareName(dosPathOrName);
        if (found.isEmpty()) return int(kModuleNotFound);
        return found;
    }
    const QString full = FullDosPath(dosPathOrName);
    if (full.isEmpty()) return int(kModulePathNotFound);
    // The directory is tested before the file, so that a missing folder gives 3 and a missing file
    // in an existing folder gives 2.
    const QString directory = RealPath(DosDirectory(full));
    if (directory.isEmpty() || !QFileInfo(directory).isDir()) return int(kModulePathNotFound);
    if (!IsFile(full)) return int(kModuleNotFound);
    return full;
}

}  // namespace

QStringList BuiltInModules() {
    return {QStringLiteral("WBTRCALL.DLL"), QStringLiteral("GEAR16PW.DLL"), QStringLiteral("GLFREE.DLL"),
            QStringLiteral("PKWDCL.DLL"),   QStringLiteral("SAXCOM10.DLL"), QStringLiteral("PSNKINST.DLL"),
            QStringLiteral("CTL3D.DLL")};
}

int LoadModule(const QString& dosPathOrName) {
    // Must run before the lock is taken: a bare name leads to ProgramDirectory, which locks the
    // same non-recursive mutex and would deadlock.
    const auto located = Locate(dosPathOrName);
    if (const int* error = std::get_if<int>(&located)) return *error;
    const QString dosPath = std::get<QString>(located);
    const QString name = DosFileName(dosPath).toUpper();
    // For a built-in name the file only has to exist; its contents are not read.
    if (!BuiltInModules().contains(name) && !IsResourceLibrary(dosPath)) return kModuleInvalid;

    ModuleTable& table = Table();
    QMutexLocker lock(&table.mutex);
    // A library already loaded under that name is shared, wherever the new path points.
    if (auto it = table.handleByName.find(name); it != table.handleByName.end()) {
        ++table.byHandle[it->second].usage;
        return it->second;
    }
    // The first library gets 256 with usage 1. Loading it again returns 256 with usage 2, and
    // after two frees a new load gets a higher number.
    const int handle = table.nextHandle++;
    table.byHandle[handle] = {dosPath, 1};
    table.handleByName[name] = handle;
    return handle;
}

bool FreeModule(int handle) {
    ModuleTable& table = Table();
    QMutexLocker lock(&table.mutex);
    auto it = table.byHandle.find(handle);
    if (it == table.byHandle.end()) return false;
    if (--it->second.usage == 0) {
        // The name entry goes first, because its key is computed from the path held in the entry
        // that the next line destroys.
        table.handleByName.erase(DosFileName(it->second.dosPath).toUpper());
        table.byHandle.erase(it);
    }
    return true;
}

QString ModuleName(int handle) {
    ModuleTable& table = Table();
    QMutexLocker lock(&table.mutex);
    auto it = table.byHandle.find(handle);
    return it == table.byHandle.end() ? QString() : DosFileName(it->second.dosPath).toUpper();
}

int ModuleUsage(const QString& name) {
    ModuleTable& table = Table();
    QMutexLocker lock(&table.mutex);
    auto it = table.handleByName.find(DosFileName(name).toUpper());
    return it == table.handleByName.end() ? 0 : table.byHandle[it->second].usage;
}

QString LoadedModulePath(const QString& name) {
    ModuleTable& table = Table();
    QMutexLocker lock(&table.mutex);
    auto it = table.handleByName.find(DosFileName(name).toUpper());
    return it == table.handleByName.end() ? QString() : table.byHandle[it->second].dosPath;
}

QString ProgramDirectory() {
    ModuleTable& table = Table();
    QMutexLocker lock(&table.mutex);
    // A flag of its own, rather than a test for an empty string, marks the directory as known, so
    // even an empty result is kept and not worked out again.
    if (!table.programDirectorySet) {
        table.programDirectory = DosPathFromReal(QCoreApplication::applicationDirPath());
        table.programDirectorySet = true;
    }
    return table.programDirectory;
}

void SetProgramDirectory(const QString& dosPath) {
    ModuleTable& table = Table();
    QMutexLocker lock(&table.mutex);
    table.programDirectory = FullDosPath(dosPath);
    table.programDirectorySet = true;
}

}  // namespace platform
