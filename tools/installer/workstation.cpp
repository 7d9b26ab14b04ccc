/*
 * Sets up one workstation of a network host in three steps that the caller runs in order.
 * PrepareWorkstation maps the drives, surveys the discs and fills a WorkstationSettings;
 * RunWorkstationSetup starts the host's DRAVLIN.EXE and waits for it; ApplyHandoff reads the INI
 * file that reports the outcome, then writes the settings and the desktop entries or removes the
 * entries. The steps share the process-wide machine that ZOV_HOME names, which each of them
 * switches to the workstation's home. Errors come back in InstallResult, or as -1 from the middle
 * step.
 */
#include "workstation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "data/disc_text.h"
#include "data/product_family.h"
#include "disc_survey.h"
#include "drive_map.h"
#include "ini_edits.h"
#include "network_host.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/string_table.h"
#include "probe_machine.h"
#include "program_files.h"
#include "setup/setup_files.h"

namespace installer {

namespace {

// The highest n of the Path_n keys that WriteSettings sets or removes.
constexpr int kMaxDiscs = 26;
// Hex digits of the home's hash that go into a desktop entry's name.
constexpr int kHashLength = 12;
constexpr int kItemLimit = 99;
const QString kHandoff = QStringLiteral("QNZWSPRG.INI");

// The order matters: the machine is read from the folder that ZOV_HOME names, and the flush then
// drops INI values cached under the machine before it.
void UseMachine(const QString& home) {
    qputenv("ZOV_HOME", home.toUtf8());
    platform::Machine::reload();
    platform::FlushProfileCache();
}

// Gives a folder one spelling, so that a relative path, a trailing slash or a ".." does not make
// it look like another folder. DesktopEntryName relies on this for its hash. Links are not
// resolved.
QString Absolute(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Depends on the current machine, so UseMachine has to come before it.
QString HandoffPath() {
    return JoinPath(JoinPath(platform::Machine::current().windowsDirectory(), QStringLiteral("TEMP")),
                    kHandoff);
}

// A desktop entry's Exec argument: quoted, with the characters that desktop files reserve escaped.
QString Quoted(const QString& argument) {
    QString quoted = argument;
    // The backslash goes first; later it would double the backslashes put before the other
    // characters. The text a"b$c becomes "a\"b\$c" with its outer quotes.
    for (const char* special : {"\\", "\"", "`", "$"})
        quoted.replace(QLatin1String(special), u'\\' + QLatin1String(special));
    return u'"' + quoted + u'"';
}

QString Slug(const QString& text) {
    QString slug;
    // Anything but ASCII letters and digits becomes a hyphen: "Viewer 2.0" gives viewer-2-0.
    for (const QChar c : text.toLower())
        slug += (c.isLetterOrNumber() && c.unicode() < 128) ? c : u'-';
    return slug;
}

bool WriteDesktopEntry(const QString& file, const QString& home, const QString& title, const QString& program,
                       const QString& group) {
    // The desktop knows no DOS drives, so the entry needs the real path. A program that leads
    // nowhere on this machine gets no entry.
    const QString real = platform::RealPath(program);
    if (real.isEmpty()) return false;
    // Exec goes through env so that the program starts with this workstation's ZOV_HOME. The
    // single arg call fills all the places in one pass, so a title that contains %2 is not
    // expanded again.
    const QString text = QStringLiteral(
                             "[Desktop Entry]\nType=Application\nName=%1\nExec=env %2 %3\nPath=%4\n"
                             "Categories=Utility;\nComment=%5, workstation %6\n")
                             .arg(title, Quoted(QStringLiteral("ZOV_HOME=") + home), Quoted(real),
                                  QFileInfo(real).absolutePath(), group, home);
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString temporary = file + QStringLiteral(".new");
    QFile out(temporary);
    const QByteArray bytes = text.toUtf8();
    const bool written =
        out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
    out.close();
    // QFile::rename does not overwrite, so the old entry is removed first. Removing fails when
    // there was none, which the exists test accepts.
    return written && (QFile::remove(file) || !QFile::exists(file)) && QFile::rename(temporary, file);
}

}  // namespace

QString DefaultApplicationsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/applications");
}

// The name depends only on the home and the title, so a later removal finds the entry that an
// earlier run wrote. The hash keeps two workstations with the same title apart.
QString DesktopEntryName(const QString& home, const QString& title) {
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(Absolute(home).toUtf8(), QCryptographicHash::Sha256)
                                .toHex()
                                .left(kHashLength));
    return QStringLiteral("zov-%1-%2.desktop").arg(hash, Slug(title));
}

// The settings are filled only near the end, so they mean something only when result.error is
// empty.
InstallResult PrepareWorkstation(const WorkstationRequest& request, WorkstationSettings* settings) {
    InstallResult result;
    const QString home = Absolute(request.home);
    const QString shared = Absolute(request.sharedFolder);
    const QString hostReal = shared + u'/' + QLatin1String(kHostFolderName);
    // The product library stands as proof that the shared folder holds a host; it is also the file
    // that the probe loads below.
    if (!QFileInfo(hostReal + QStringLiteral("/RVKRES.DLL")).isFile()) {
        result.error = shared + QStringLiteral(": no network host (see zov-install --host)");
        return result;
    }
    QStringList folders;
    for (const QString& folder : request.discFolders)
        folders.append(Absolute(folder));
    // This comes before the survey, so a run that stops there may already have given the home its
    // drive N.
    if (!WriteNetworkDrive(home, QChar(kHostDrive), shared, &result.error)) return result;
    const DrivePlan plan = PlanDrives(home, int(folders.size()));
    if (!plan.error.isEmpty()) {
        result.error = plan.error;
        return result;
    }

    // Declared outside the block because the library is used again after the probe has ended.
    std::unique_ptr<platform::ResourceLibrary> library;
    Survey survey;
    {
        // The host directory plays the programs folder, so its library is found on drive B. The
        // block ends the probe, and with it the temporary ZOV_HOME, before the disc drives are
        // written to the home.
        ProbeMachine probe(hostReal, plan.discLetters, folders);
        if (!probe.ok()) {
            result.error = QStringLiteral("cannot make a temporary folder");
            return result;
        }
        library =
            platform::ResourceLibrary::Load(QString(QChar(kProgramsDrive)) + QStringLiteral(":\\RVKRES.DLL"));
        if (!library) {
            result.error = hostReal + QStringLiteral("/RVKRES.DLL: not a product library");
            return result;
        }
        survey = SurveyDiscs(folders, plan.discLetters, ReadProductStrings(*library).softwareCode);
    }
    if (!survey.error.isEmpty()) {
        result.error = survey.error;
        return result;
    }
    // The drives are written before UseMachine, so the machine that it loads already has the
    // discs.
    if (!WriteDrives(home, plan.discLetters, folders, &result.error)) return result;
    UseMachine(home);
    // Read again now that the workstation's own machine is current; under the probe only the
    // software code was taken.
    const ProductStrings strings = ReadProductStrings(*library);
    const QString windows = platform::Machine::current().windowsDirectory();
    // TEMP is where HandoffPath expects the file that reports the outcome of the setup.
    if (!MakeDirectories(JoinPath(windows, QStringLiteral("TEMP"))) ||
        !MakeDirectories(JoinPath(windows, QStringLiteral("SYSTEM")))) {
        result.error = platform::Machine::current().windowsDirectory() + QStringLiteral(": cannot be made");
        return result;
    }

    QStringList failures;
    const int row = FindProductIndex(kViewerProductId);
    IniEdits family(GetProductFamilyIni(row), &failures);
    // HostPath is set on every run, since a workstation has to follow the host on drive N.
    // ProgramPath is only added, which keeps the place that a workstation already has.
    family.set(GetProductSection(row), GetKeyName(kKeyHostPath, false), HostDirectoryDos());
    family.addMissing(GetProductSection(row), GetKeyName(kKeyProgramPath, false), HostDirectoryDos());
    IniEdits setupIni(strings.setupIni, &failures);
    setupIni.addMissing(strings.setupSection, QStringLiteral("WorkstationFile"), strings.sharedIni);
    *settings = {};
    // One entry for each surveyed disc, in the survey's order, which becomes the numbering of
    // Path_1, Path_2 and so on.
    for (const SurveyedDisc& disc : survey.discs)
        settings->dataPaths.append(QString(disc.drive));
    for (const InstalledProduct& installed : ProductsOf(survey)) {
        // discRoots and discRootDrives run in parallel and must grow together. Disc 2 in drive F
        // gives the key Disc_2 with the value F, in the section named by the product's code.
        for (const SurveyedDisc* disc : installed.discs) {
            settings->discRoots.append(
                {installed.product.code, QStringLiteral("Disc_%1").arg(disc->discNumber)});
            settings->discRootDrives.append(QString(disc->drive));
        }
    }
    settings->userName = request.userName.trimmed();
    if (!failures.isEmpty()) {
        result.error = failures.first();
        return result;
    }
    result.notes.append(QStringLiteral("Workstation %1 of the host in %2 (drive %3)")
                            .arg(home, shared, QString(QChar(kHostDrive))));
    return result;
}

// Returns the setup's exit code, or -1 when it cannot be started or ends abnormally. What the user
// chose is not in that code but in the INI file that ApplyHandoff reads.
int RunWorkstationSetup(const QString& home, const QStringList& extraArguments) {
    UseMachine(Absolute(home));
    // Clears the result of an earlier run. Otherwise a setup that ends without reporting would be
    // taken for the last one that did.
    platform::DeleteProfileKey(HandoffPath(), QStringLiteral("STATUS"), QStringLiteral("Return"));
    // The setup runs from the host's directory through drive N, so the home must have that drive
    // mapped by now.
    const QString program = platform::RealPath(JoinPath(HostDirectoryDos(), QStringLiteral("DRAVLIN.EXE")));
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) return -1;
    QProcess setup;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZOV_HOME"), Absolute(home));
    setup.setProcessEnvironment(environment);
    setup.setWorkingDirectory(QFileInfo(program).absolutePath());
    setup.setProcessChannelMode(QProcess::ForwardedChannels);
    // Its caller's window: this process stands for it.
    setup.start(program, QStringList{QStringLiteral("HWND=%1").arg(QCoreApplication::applicationPid())} +
                             extraArguments);
    if (!setup.waitForStarted()) return -1;
    // No time limit, as the setup may wait for its user.
    setup.waitForFinished(-1);
    // The setup was another process and may have written INI files, so cached values must not be
    // used after it.
    platform::FlushProfileCache();
    return setup.exitStatus() == QProcess::NormalExit ? setup.exitCode() : -1;
}

namespace {

void WriteSettings(const WorkstationSettings& settings, QStringList* failures) {
    // Loaded through drive N, which works only while the workstation's machine is current;
    // ApplyHandoff sees to that.
    const auto library =
        platform::ResourceLibrary::Load(JoinPath(HostDirectoryDos(), QStringLiteral("RVKRES.DLL")));
    if (!library) {
        failures->append(HostDirectoryDos() + QStringLiteral("\\RVKRES.DLL: not a product library"));
        return;
    }
    IniEdits sharedIni(ReadProductStrings(*library).sharedIni, failures);
    // Keys count from 1 and the list from 0. With three discs Path_1 to Path_3 are set and Path_4
    // to Path_26 removed, so no path of a former, longer list stays behind.
    for (int n = 1; n <= kMaxDiscs; ++n) {
        const QString key = QStringLiteral("Path_%1").arg(n);
        if (n <= settings.dataPaths.size()) {
            sharedIni.set(QStringLiteral("DataPaths"), key, settings.dataPaths[n - 1]);
        } else {
            sharedIni.remove(QStringLiteral("DataPaths"), key);
        }
    }
    for (qsizetype i = 0; i < settings.discRoots.size(); ++i)
        sharedIni.set(settings.discRoots[i].first, settings.discRoots[i].second, settings.discRootDrives[i]);
    // An empty name leaves the user name that is already in the file.
    if (!settings.userName.isEmpty())
        sharedIni.set(QStringLiteral("Network"), QStringLiteral("UserName"), settings.userName);
}

}  // namespace

// Acts only on a completed add or delete. result.error holds one message, so a later failure
// replaces an earlier one while the loop goes on.
InstallResult ApplyHandoff(const QString& home, const QString& applicationsFolder,
                           const WorkstationSettings& settings) {
    InstallResult result;
    UseMachine(Absolute(home));
    const QString handoff = HandoffPath();
    const QString status =
        platform::GetProfileString(handoff, QStringLiteral("STATUS"), QStringLiteral("Return"));
    const QString type =
        platform::GetProfileString(handoff, QStringLiteral("Parameters"), QStringLiteral("Type"));
    // Status and type must agree: 2 goes with ADD and 3 with DELETE. Any other pair, and a missing
    // file, counts as no change.
    const bool add = status == u"2" && type.compare(u"ADD", Qt::CaseInsensitive) == 0;
    const bool remove = status == u"3" && type.compare(u"DELETE", Qt::CaseInsensitive) == 0;
    if (!add && !remove) {
        result.notes.append(QStringLiteral("The workstation setup changed nothing."));
        return result;
    }
    // A removal leaves the shared INI alone. A failure here is recorded, but the desktop entries
    // are still written.
    if (add) {
        QStringList failures;
        WriteSettings(settings, &failures);
        if (!failures.isEmpty()) result.error = failures.first();
    }
    // Bounds a count that comes from a file: a missing or negative one gives no items, and 250
    // gives 99.
    const int items = std::clamp(
        platform::GetProfileInt(handoff, QStringLiteral("Parameters"), QStringLiteral("NumberOfItems"), 0), 0,
        kItemLimit);
    for (int n = 1; n <= items; ++n) {
        const QString section = QStringLiteral("Item%1").arg(n);
        const QString title = platform::GetProfileString(handoff, section, QStringLiteral("Title"));
        const QString program = platform::GetProfileString(handoff, section, QStringLiteral("ProgramPath"));
        const QString group = platform::GetProfileString(handoff, section, QStringLiteral("ProgramGroup"));
        // The title is part of the entry's file name, so an item without one is skipped, in an add
        // as in a removal.
        if (title.isEmpty()) continue;
        const QString file = applicationsFolder + u'/' + DesktopEntryName(home, title);
        if (add) {
            if (WriteDesktopEntry(file, Absolute(home), title, program, group)) {
                result.notes.append(QStringLiteral("Desktop entry %1: %2").arg(file, title));
            } else {
                result.error = file + QStringLiteral(": cannot be written for ") + program;
            }
        } else if (QFile::exists(file)) {
            if (QFile::remove(file)) {
                result.notes.append(QStringLiteral("Desktop entry %1 removed").arg(file));
            } else {
                result.error = file + QStringLiteral(": cannot be removed");
            }
        }
    }
    return result;
}

}  // namespace installer
