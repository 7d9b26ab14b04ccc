/*
 * Settles where an installation lives and writes the INI files that say so. WriteLocations adds
 * the default places to the family and setup INI, reads them back, and builds the Layout from what
 * the files then hold, so that an existing choice wins over the arguments. The shared INI is
 * filled from that result. WriteHostSettings comes later, with this Layout, once the host
 * directory exists.
 */
#include "settings_files.h"

#include "data/disc_text.h"
#include "data/product_family.h"
#include "ini_edits.h"
#include "platform/dos_path.h"

namespace installer {

namespace {

const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");
const QString kPaths = QStringLiteral("Paths");
const QString kSetup = QStringLiteral("Setup");

constexpr int kDriveRootLength = 3;  // "C:\"

// The index directory as the start-up makes it from the setup INI: IndexPath, moved to the drive of
// IndexDrive when that is set.
QString EffectiveIndexDirectory(const IniEdits& setup, const QString& section) {
    // With IndexPath C:\ZOV\INDEXES and IndexDrive d:, the drive is cut to D and the result is
    // D:\ZOV\INDEXES.
    QString index = setup.value(section, QStringLiteral("IndexPath"));
    const QString drive = setup.value(section, QStringLiteral("IndexDrive")).left(1).toUpper();
    // An IndexDrive that is empty or does not begin with a letter is ignored, and IndexPath stands
    // as it is.
    if (drive.isEmpty() || !drive[0].isLetter()) return UsableDirectory(index);
    if (index.endsWith(u'\\')) index.chop(1);
    // An empty path, or one that was only a backslash, has no second character to test for a
    // colon, so this case has to come first.
    if (index.size() <= 1) {
        index = drive;
    } else if (index[1] == u':') {
        index[0] = drive[0];
    } else {
        index = JoinPath(drive, index);
    }
    return UsableDirectory(index);
}

// Only the configured places that lead somewhere become the layout.
bool Usable(const QString& directory, const QString& what, QStringList* failures) {
    if (!directory.isEmpty()) return true;
    failures->append(what + QStringLiteral(" names no directory of this machine"));
    return false;
}

void WriteZovIni(const Layout& layout, QStringList* failures) {
    IniEdits zov(JoinPath(layout.hostDirectory, QStringLiteral("ZOV.INI")), failures);
    // Takes the whole set of defaults for this file; keys that the user has changed stay as they
    // are.
    zov.addMissing(InstallDefaults(QStringLiteral("ZOV.INI")));
    // The article's marker colours beside the program, where the viewer reads them.
    IniEdits markers(JoinPath(layout.programDirectory, QStringLiteral("ARTCLMKR.INI")), failures);
    markers.addMissing(InstallDefaults(QStringLiteral("ARTCLMKR.INI")));
}

void WriteHostFiles(const Layout& layout, const ProductStrings& strings, QStringList* failures) {
    IniEdits host(JoinPath(layout.hostDirectory, QStringLiteral("HOST.INI")), failures);
    // Uses set where the files below use addMissing: the host's package version has to follow the
    // installation that ran last.
    host.set(QStringLiteral("Version"), QStringLiteral("Package"), PackageVersion());

    IniEdits errors(JoinPath(layout.hostDirectory, QStringLiteral("erreport.ini")), failures);
    errors.addMissing(QStringLiteral("PRODUCT"), QStringLiteral("Caption"), strings.title);
    errors.addMissing(QStringLiteral("PRODUCT"), QStringLiteral("Version"), PackageVersion());
    errors.addMissing(QStringLiteral("Verbose"), QStringLiteral("Verbose"), QStringLiteral("NO"));
    errors.addMissing(QStringLiteral("LogFile"), QStringLiteral("LogToFile"), QStringLiteral("NO"));
    // The log's path is fixed when the key is first added. A later run with another host directory
    // does not move it.
    errors.addMissing(QStringLiteral("LogFile"), QStringLiteral("LogFile"),
                      JoinPath(layout.hostDirectory, QStringLiteral("ERRORS.LOG")));

    IniEdits cd(JoinPath(layout.hostDirectory, QStringLiteral("QDCDREG.INI")), failures);
    cd.addMissing(QStringLiteral("ProductCode"), QStringLiteral("Product"), QStringLiteral("VYC"));
    // The disc folders are CD-ROM drives of the machine.
    cd.addMissing(kSetup, QStringLiteral("UseLocalCDDrive"), kTrue);
    cd.addMissing(kSetup, QStringLiteral("AllowEject"), kTrue);
    cd.addMissing(kSetup, QStringLiteral("CDStatusDelay"), QStringLiteral("1"));
    cd.addMissing(kSetup, QStringLiteral("MaxReadLabelDelay"), QStringLiteral("3"));
    cd.addMissing(kSetup, QStringLiteral("SwapDiscOKAlways"), kTrue);
}

bool HasLumenarHelp(const QList<InstalledProduct>& products) {
    for (const InstalledProduct& installed : products) {
        // One installed product with a directory other than the "none" text is enough to switch
        // the Lumenar setting on. An empty product list gives false.
        if (installed.product.lumenarDirectory != QLatin1String(kNoneText)) return true;
    }
    return false;
}

}  // namespace

QString UsableDirectory(const QString& dosPath) {
    // Blank text is caught here, so a missing setting comes back as empty and Usable can report
    // it.
    QString full = dosPath.trimmed().isEmpty() ? QString() : platform::FullDosPath(dosPath.trimmed());
    while (full.size() > kDriveRootLength && full.endsWith(u'\\'))
        full.chop(1);
    return full;
}

std::optional<Layout> WriteLocations(const ProductStrings& strings, const QList<InstalledProduct>& products,
                                     const QString& hostDirectory, const QString& indexFolder,
                                     QStringList* failures) {
    const int row = FindProductIndex(kViewerProductId);
    IniEdits family(GetProductFamilyIni(row), failures);
    const QString product = GetProductSection(row);
    // On a fresh installation both paths start as the host directory. They are separate keys, so
    // an installation that has parted them keeps them apart.
    family.addMissing(product, GetKeyName(kKeyProgramPath, false), hostDirectory);
    family.addMissing(product, GetKeyName(kKeyHostPath, false), hostDirectory);

    Layout layout;
    // Read back from the INI and not taken from hostDirectory, because addMissing may have left an
    // older value in place.
    layout.hostDirectory = UsableDirectory(family.value(product, GetKeyName(kKeyHostPath, false)));
    layout.programDirectory = UsableDirectory(family.value(product, GetKeyName(kKeyProgramPath, false)));
    // The host path is tested first and a failure ends the test, so at most one of the two is
    // reported. Nothing below runs with a directory that is empty.
    if (!Usable(layout.hostDirectory, family.path() + QStringLiteral(" HostPath"), failures) ||
        !Usable(layout.programDirectory, family.path() + QStringLiteral(" ProgramPath"), failures))
        return std::nullopt;

    layout.setupIni = strings.setupIni;
    layout.setupSection = strings.setupSection;
    layout.sharedIni = strings.sharedIni;
    IniEdits setup(layout.setupIni, failures);
    const QString& section = layout.setupSection;
    setup.addMissing(section, QStringLiteral("WorkstationFile"), layout.sharedIni);
    setup.addMissing(section, QStringLiteral("ProgramPath"), layout.programDirectory);
    // The default index place is built from the host directory just read back, so it follows an
    // installation that lives somewhere else.
    setup.addMissing(section, QStringLiteral("IndexPath"), JoinPath(layout.hostDirectory, indexFolder));
    setup.addMissing(section, QStringLiteral("AllowPathMod"), kTrue);
    // The discs decide this only the first time; a later run leaves the value alone, even when the
    // products have changed.
    setup.addMissing(section, QStringLiteral("Lumenar"), HasLumenarHelp(products) ? kTrue : kFalse);
    setup.set(section, QStringLiteral("VersionNumber"), PackageVersion());
    // Has to come after IndexPath is added, since on a fresh installation there is nothing to read
    // before that.
    layout.indexDirectory = EffectiveIndexDirectory(setup, section);
    if (!Usable(layout.indexDirectory, setup.path() + QStringLiteral(" IndexPath"), failures))
        return std::nullopt;
    // The setup INI has a ProgramPath of its own, which may differ from the family INI's. The
    // workstation directory follows this one, the program directory the other.
    const QString workstation = UsableDirectory(setup.value(section, QStringLiteral("ProgramPath")));
    if (!Usable(workstation, setup.path() + QStringLiteral(" ProgramPath"), failures)) return std::nullopt;
    layout.workstationDirectory = workstation;

    // What the start-up copies from the setup INI, there before the first start reads it.
    IniEdits shared(layout.sharedIni, failures);
    // These four are set and not merely added, so a path edited in the setup INI reaches the
    // shared INI on the next run. Both directory keys take the workstation directory and both
    // index keys the effective index directory.
    shared.set(kPaths, QStringLiteral("WorkstationDirectory"), workstation);
    shared.set(kPaths, QStringLiteral("HostDirectory"), workstation);
    shared.set(kPaths, QStringLiteral("IndexDirectory"), layout.indexDirectory);
    shared.set(kPaths, QStringLiteral("HostIndexDirectory"), layout.indexDirectory);
    // These are choices and not derived paths, so a value already there is kept.
    shared.addMissing(kSetup, QStringLiteral("Minimum"), kTrue);
    shared.addMissing(kSetup, QStringLiteral("EstimateSelected"), kFalse);
    return layout;
}

// Of the layout only the host and program directories are used here.
void WriteHostSettings(const Layout& layout, const ProductStrings& strings, QStringList* failures) {
    WriteZovIni(layout, failures);
    WriteHostFiles(layout, strings, failures);
}

}  // namespace installer
