/*
 * Checks the request and reads the disc labels through a temporary probe machine, then writes the
 * drive map, the locations and the product files into the home. Install() has two phases. Up to
 * the survey, a problem returns at once with an error; after the drive map is written, most steps
 * add to one failures list and its first entry becomes the error. The product library loaded under
 * the probe supplies strings to both phases and is then handed over with SetProductLibrary().
 */
#include "installation.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "category_buttons.h"
#include "data/disc_text.h"
#include "data/product_family.h"
#include "disc_files.h"
#include "disc_survey.h"
#include "drive_map.h"
#include "edition.h"
#include "index_files.h"
#include "ini_edits.h"
#include "lumenar_files.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/string_table.h"
#include "probe_machine.h"
#include "program_files.h"
#include "settings_files.h"
#include "shared/app_paths.h"

namespace installer {

namespace {

constexpr unsigned kTitle = 57344;
constexpr unsigned kSetupIni = 61375;
constexpr unsigned kSetupSection = 61376;
constexpr unsigned kSharedIni = 61377;
// The ids run on from this one: five libraries take 61400 to 61404.
constexpr unsigned kFirstResolutionLibrary = 61400;
constexpr unsigned kResolutionLibraryCount = 5;
constexpr unsigned kSoftwareCode = 61406;
constexpr unsigned kProductKeyCount = 61602;
constexpr unsigned kFirstProductKey = 61603;

// The disc folders as absolute paths, or the reason one cannot be used.
QString Normalise(const QStringList& given, QStringList* folders) {
    // An empty result means success. On a bad folder the ones before it are already in the list,
    // so the caller must drop the list when a reason comes back.
    for (const QString& folder : given) {
        const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        if (!QFileInfo(absolute).isDir()) return folder + QStringLiteral(": no such folder");
        if (!CanNameFolder(absolute))
            return folder + QStringLiteral(": a folder name that machine.ini cannot hold");
        folders->append(absolute);
    }
    return {};
}

// The product library of the build (reached as drive B of the stand-in machine).
std::unique_ptr<platform::ResourceLibrary> LoadProductLibrary(const QString& programsFolder, QString* error) {
    int loadError = 0;
    // This DOS path resolves only while the probe machine is in place, so the call belongs inside
    // the probe's block. The message names the file in the real programs folder instead.
    auto library = platform::ResourceLibrary::Load(
        QString(QChar(kProgramsDrive)) + QStringLiteral(":\\RVKRES.DLL"), &loadError);
    if (!library)
        *error = QDir(programsFolder).filePath(QStringLiteral("RVKRES.DLL")) + QStringLiteral(": not built");
    return library;
}

QString Describe(const SurveyedDisc& disc) {
    QStringList codes;
    for (const SurveyedProduct& product : disc.products)
        codes << product.code;
    // Sorted so that the line reads the same whatever order the survey found the products in.
    codes.sort();
    return QStringLiteral("%1: %2 (set %3, disc %4, release %5: %6)")
        .arg(disc.drive)
        .arg(disc.folder, disc.setCode)
        .arg(disc.discNumber)
        .arg(disc.sequenceNumber, codes.join(QStringLiteral(", ")));
}

}  // namespace

QString PackageVersion() {
    return QStringLiteral("%1.%2.%3").arg(ZOV_VERSION_MAJOR).arg(ZOV_VERSION_MINOR).arg(ZOV_VERSION_PATCH);
}

ProductStrings ReadProductStrings(const platform::ResourceLibrary& library) {
    // A string that the library lacks becomes an empty text, not an error, so users of these
    // strings must expect empty ones.
    const auto text = [&](unsigned id) { return library.string(id).value_or(QString()).trimmed(); };
    ProductStrings strings;
    strings.title = text(kTitle);
    strings.setupIni = text(kSetupIni);
    strings.setupSection = text(kSetupSection);
    strings.sharedIni = text(kSharedIni);
    for (unsigned n = 0; n < kResolutionLibraryCount; ++n)
        strings.resolutionLibraries << text(kFirstResolutionLibrary + n);
    strings.softwareCode = text(kSoftwareCode);
    // A missing or non-numeric count converts to 0 and gives no product keys. A count of 3 reads
    // the ids 61603, 61604 and 61605.
    const int keys = text(kProductKeyCount).toInt();
    for (int n = 0; n < keys; ++n)
        strings.productKeys << text(kFirstProductKey + unsigned(n));
    return strings;
}

InstallResult Install(const InstallRequest& request) {
    InstallResult result;
    QStringList folders;
    std::optional<Edition> edition;
    if (!request.edition.isEmpty()) {
        // Parsed ahead of everything else, so a wrong edition name ends the run before the home is
        // touched.
        edition = ParseEdition(request.edition, &result.error);
        if (!edition) return result;
    }
    if (request.discFolders.isEmpty()) {
        result.error = QStringLiteral("no disc folder given");
        return result;
    }
    if (result.error = Normalise(request.discFolders, &folders); !result.error.isEmpty()) return result;
    const QString home = QDir::cleanPath(QFileInfo(request.home).absoluteFilePath());
    // A home that does not exist yet is accepted; only something else of that name, such as a
    // plain file, is refused.
    if (QFileInfo(home).exists() && !QFileInfo(home).isDir()) {
        result.error = home + QStringLiteral(": not a folder");
        return result;
    }
    const DrivePlan plan = PlanDrives(home, int(folders.size()));
    if (!plan.error.isEmpty()) {
        result.error = plan.error;
        return result;
    }

    std::unique_ptr<platform::ResourceLibrary> library;
    Survey survey;
    {
        // The probe lives only in this block, so it is gone before the real drive map is written
        // and loaded. The library and the survey are declared outside because both are needed
        // afterwards.
        ProbeMachine probe(request.programsFolder, plan.discLetters, folders);
        if (!probe.ok()) {
            result.error = QStringLiteral("cannot make a temporary folder");
            return result;
        }
        library = LoadProductLibrary(request.programsFolder, &result.error);
        if (!library) return result;
        survey = SurveyDiscs(folders, plan.discLetters, ReadProductStrings(*library).softwareCode);
    }
    if (!survey.error.isEmpty()) {
        result.error = survey.error;
        return result;
    }

    // From here on the installation changes.
    qputenv("ZOV_HOME", home.toUtf8());
    // The order matters: ZOV_HOME and the drive map come first, then the reload that takes them
    // up, then the flush, so that DOS paths and INI reads below refer to this home and not to what
    // was in use before.
    if (!WriteDrives(home, plan.discLetters, folders, &result.error)) return result;
    platform::Machine::reload();
    platform::FlushProfileCache();
    // Read before the library is moved away on the next line, since the pointer is null after
    // that.
    const ProductStrings strings = ReadProductStrings(*library);
    SetProductLibrary(std::move(library));
    SetCurrentProductId(kViewerProductId);

    QStringList failures;
    // This failure returns at once instead of joining the list, because the INI files of the
    // following steps lie in this directory.
    if (!MakeDirectories(platform::Machine::current().windowsDirectory())) {
        result.error = platform::Machine::current().windowsDirectory() + QStringLiteral(": cannot be made");
        return result;
    }
    QList<InstalledProduct> products = ProductsOf(survey);
    // In the order of the product's own list, so that its main product comes first.
    const auto rank = [&](const InstalledProduct& p) {
        // A code that is not in the list ranks after all that are, and the stable sort keeps such
        // products in survey order. With keys A, B and products X, B, A the result is A, B, X.
        const qsizetype at = strings.productKeys.indexOf(p.product.code);
        return at < 0 ? strings.productKeys.size() : at;
    };
    std::stable_sort(products.begin(), products.end(),
                     [&](const InstalledProduct& a, const InstalledProduct& b) { return rank(a) < rank(b); });
    // When no layout comes back, a failure must have been recorded: the summary at the end reads
    // the layout whenever the failures list is empty.
    const std::optional<Layout> layout =
        WriteLocations(strings, products, request.hostDirectory, request.indexFolder, &failures);
    if (layout) {
        for (const QString& directory :
             {layout->hostDirectory, layout->programDirectory, layout->indexDirectory,
              JoinPath(layout->workstationDirectory, QStringLiteral("SNAPSHOT"))}) {
            if (!MakeDirectories(directory)) failures.append(directory + QStringLiteral(": cannot be made"));
        }
    }
    // A failure so far, in the locations or the directories, skips this whole block. Inside it the
    // steps do not look at each other's failures, so one that fails does not keep the later ones
    // from running.
    if (layout && failures.isEmpty()) {
        WriteHostSettings(*layout, strings, &failures);
        WriteDiscFiles(*layout, survey, products, &failures);
        InstallProgramFiles(*layout, strings, request.programsFolder, &failures, &result.notes);
        CopyIndexFiles(*layout, products, &failures, &result.notes);
        if (edition) WriteEdition(*layout, *edition, &failures);
        CopyVehicleListFiles(*layout, products, &failures);
        WriteCategoryButtons(*layout, products, &failures, &result.notes);
        InstallLumenarFiles(*layout, products, &failures, &result.notes);
        // Without a device nothing is written here, so a later run that omits the option leaves an
        // enabled scan tool as it is. With one, set() overrides the values already in the shared
        // INI.
        if (!request.scanToolDevice.isEmpty()) {
            QString portError;
            if (!WritePort(home, request.scanToolDevice, &portError)) failures.append(portError);
            IniEdits shared(layout->sharedIni, &failures);
            shared.set(QStringLiteral("Scantool"), QStringLiteral("Enabled"), QStringLiteral("1"));
            shared.set(QStringLiteral("Scantool"), QStringLiteral("COMPort"), QStringLiteral("1"));
        }
    }
    if (!failures.isEmpty()) {
        result.error = failures.first();
        return result;
    }
    QStringList summary{QStringLiteral("%1 installed in %2: host and programs in %3, index files in %4")
                            .arg(strings.title, home, layout->hostDirectory, layout->indexDirectory)};
    for (const SurveyedDisc& disc : survey.discs)
        summary.append(Describe(disc));
    // The summary is put in front of the notes that the steps above have gathered, so warnings
    // follow the list of discs.
    result.notes = summary + result.notes;
    return result;
}

}  // namespace installer
