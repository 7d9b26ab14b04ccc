/*
 * Lays out a network host by running the single-PC Install() with its host directory on a network
 * drive, then adds the files for the workstation setup. InstallHost() makes the folder, maps the
 * drive and reloads the machine first, because the DOS paths used from then on need that drive.
 * The copy list is written last: it names index files found on the host and reads the product
 * library there, so Install() must have put both in place.
 */
#include "network_host.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "data/disc_text.h"
#include "drive_map.h"
#include "ini_edits.h"
#include "platform/dos_path.h"
#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/string_table.h"
#include "program_files.h"
#include "setup/setup_files.h"
#include "shared/app_paths.h"

namespace installer {

namespace {

// Install() is told to put the index files in this folder and WriteCopyList() lists what lies
// below it, so both must use the same name.
const QString kIndexes = QStringLiteral("INDEXES");
constexpr int kNetworkWorkstation = 1;

// Every file below a real folder, as relative DOS names ("VYD\PROM\roms.idx").
QStringList FilesBelow(const QString& realFolder) {
    QStringList files;
    QDirIterator walk(realFolder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString relative = QDir(realFolder).relativeFilePath(walk.next());
        files.append(QString(relative).replace(u'/', u'\\'));
    }
    // The directory walk promises no order; sorting keeps the copy list the same from run to run
    // when the files have not changed.
    files.sort(Qt::CaseInsensitive);
    return files;
}

// What a standard workstation runs the programs with: the viewer, the product and resolution
// libraries and the libraries the viewer loads by name.
QStringList ProgramFiles() {
    QStringList files{QStringLiteral("ZOV.EXE"), QStringLiteral("RVKRES.DLL")};
    // Loaded from the host directory itself, so this works only after Install() has run. If the
    // library cannot be loaded, the list goes without the resolution libraries.
    const auto library = platform::ResourceLibrary::Load(JoinPath(HostDirectoryDos(), "RVKRES.DLL"));
    if (library) files += ReadProductStrings(*library).resolutionLibraries;
    files += CheckedLibraryNames();
    // ReadProductStrings() gives an empty text for each resolution library that the product does
    // not name; those must not reach the copy list.
    files.removeAll(QString());
    return files;
}

void WriteCopyList(const QString& host, QStringList* failures) {
    const QString copyList = JoinPath(host, QStringLiteral("COPYLIST.INI"));
    // Results are gathered with &=, which does not short-circuit, so every section is attempted
    // even after one has failed, and the file is reported once.
    bool written = true;
    // A minimum workstation runs everything from here: its own sections stay empty.
    for (const char* section :
         {"Minimum Program Files", "Minimum Shared Files", "Minimum System Files", "Minimum Windows Files"})
        written &= setup::AddCopyListFiles(copyList, QString::fromLatin1(section), {}, false, false);
    written &= setup::AddCopyListFiles(copyList, QStringLiteral("Maximum Program Files"), ProgramFiles(),
                                       false, false);
    // FilesBelow() walks with Qt and needs a real folder, hence the conversion from the DOS path.
    written &= setup::AddCopyListFiles(copyList, QStringLiteral("Maximum Index Files"),
                                       FilesBelow(platform::RealPath(JoinPath(host, kIndexes))), false, true);
    if (!written) failures->append(copyList + QStringLiteral(": cannot be written"));
}

void WriteSetupFiles(const QString& host, int slotCount, QStringList* failures) {
    IniEdits zov(JoinPath(host, QStringLiteral("ZOV.INI")), failures);
    // Uses set() and not addMissing(), so the value is put right on each run, whatever ZOV.INI
    // held before.
    zov.set(QStringLiteral("Product"), QStringLiteral("InstallKind"), QString::number(kNetworkWorkstation));

    IniEdits oldFiles(JoinPath(host, QStringLiteral("DELLIST.INI")), failures);
    oldFiles.addMissing(QStringLiteral("Program Files"), QStringLiteral("NumberOfFiles"),
                        QStringLiteral("0"));

    // The viewer's working copies of articles, left in a workstation directory that goes.
    IniEdits leftovers(JoinPath(host, QStringLiteral("Wspklist.ini")), failures);
    const QString workstationFiles = QStringLiteral("Workstation Files");
    // The count and the numbered keys belong together: 2 covers File1 and File2. As each key is
    // added only when missing, a list that was extended to, say, 3 files keeps its own count.
    leftovers.addMissing(workstationFiles, QStringLiteral("NumberOfFiles"), QStringLiteral("2"));
    leftovers.addMissing(workstationFiles, QStringLiteral("File1"), QStringLiteral("TEMP*.VY2"));
    leftovers.addMissing(workstationFiles, QStringLiteral("File2"), QStringLiteral("temp1.vy2"));

    IniEdits client(JoinPath(host, QStringLiteral("BTI.INI")), failures);
    client.addMissing(QStringLiteral("Btrieve"), QStringLiteral("tasks"), QStringLiteral("30"));
    client.addMissing(QStringLiteral("Btrieve Client"), QStringLiteral("options"),
                      QStringLiteral("/o /m:512 /t:15 /l:20 /h:20 /f:20"));
    client.addMissing(QStringLiteral("Btrieve Client"), QStringLiteral("SharingOnLocalFiles"),
                      QStringLiteral("MultiEngine"));

    IniEdits users(JoinPath(host, QStringLiteral("users.fle")), failures);
    // The slot count follows the request on every run, unlike the client settings above, which are
    // only added where missing.
    users.set(QStringLiteral("Slots"), QStringLiteral("Count"), QString::number(slotCount));
    const QString usage = JoinPath(host, QStringLiteral("usage.fle"));
    platform::FileHandle file;
    // An existing usage.fle is left untouched: create() is reached only when there is none, and
    // the new file starts empty.
    if (!platform::FileExists(usage) && !file.create(usage))
        failures->append(usage + QStringLiteral(": cannot be made"));
}

}  // namespace

QString HostDirectoryDos() {
    return QString(QChar(kHostDrive)) + QStringLiteral(":\\") + QLatin1String(kHostFolderName);
}

InstallResult InstallHost(const HostRequest& request) {
    InstallResult result;
    const QString shared = QDir::cleanPath(QFileInfo(request.sharedFolder).absoluteFilePath());
    const QString host = shared + u'/' + QLatin1String(kHostFolderName);
    if (!QDir().mkpath(host)) {
        result.error = host + QStringLiteral(": cannot be made");
        return result;
    }
    const QString home = QDir::cleanPath(QFileInfo(request.home).absoluteFilePath());
    // Must come before the first use of HostDirectoryDos(), whose drive letter is tied to the
    // shared folder here.
    if (!WriteNetworkDrive(home, QChar(kHostDrive), shared, &result.error)) return result;

    // No workstation setup runs while the host changes.
    qputenv("ZOV_HOME", home.toUtf8());
    platform::Machine::reload();
    const QString lockPath = JoinPath(HostDirectoryDos(), QStringLiteral("repairlck.ini"));
    platform::FileHandle lock;
    // The file is made if it is missing, closed, and opened again with exclusive sharing, which
    // denies it to others while the handle is open. The handle is a local of this function, so it
    // spans Install() and the writing of the setup files.
    if (!platform::FileExists(lockPath)) lock.create(lockPath);
    lock.close();
    lock.open(lockPath, platform::OF_READWRITE | platform::OF_SHARE_EXCLUSIVE);

    InstallRequest install;
    install.home = home;
    install.discFolders = request.discFolders;
    install.programsFolder = request.programsFolder;
    install.hostDirectory = HostDirectoryDos();
    install.indexFolder = kIndexes;
    // Replaces the whole result, so the notes of the installation come first and the host's own
    // note is appended to them at the end.
    result = Install(install);
    if (!result.error.isEmpty()) return result;

    QStringList failures;
    WriteSetupFiles(HostDirectoryDos(), request.slotCount, &failures);
    WriteCopyList(HostDirectoryDos(), &failures);
    if (!failures.isEmpty()) {
        result.error = failures.first();
        return result;
    }
    result.notes.append(QStringLiteral("Network host in %1 (drive %2 of each workstation, host directory %3)")
                            .arg(shared, QString(QChar(kHostDrive)), HostDirectoryDos()));
    return result;
}

}  // namespace installer
