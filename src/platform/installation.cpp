/*
 * Opens the installation records of one product and reads or writes them as numbered items in INI
 * files. Open() follows a chain: the host's ZOV.INI names a library, the library must carry the
 * expected product code, and its strings name the INI files and sections. PlaceOf() turns an item
 * number into file, section and key, and both Item() and SetItem() go through it. Item values are
 * not cached, so each read asks the profile functions again. After Close() items can be neither
 * read nor written.
 */
#include "platform/installation.h"

#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/string_table.h"

namespace platform {
namespace {

constexpr unsigned kProductTitleString = 57344;
constexpr unsigned kSetupIniString = 61375;
constexpr unsigned kSetupSectionString = 61376;
constexpr unsigned kSharedIniString = 61377;
constexpr unsigned kProductCodeString = 61411;
constexpr int kNetworkWorkstation = 1;
constexpr int kStringLimit = 254;

const QString kFamilyIni = QStringLiteral("DIZIZIRU.INI");

QString Join(const QString& directory, const QString& name) {
    return directory.endsWith(u'\\') ? directory + name : directory + u'\\' + name;
}

QString LibraryString(const ResourceLibrary& library, unsigned id) {
    // A missing string becomes empty, which Open() then rejects through its checks. The cut comes
    // before the trim, so the result may be shorter than 254 characters.
    return library.string(id).value_or(QString()).left(kStringLimit).trimmed();
}

}  // namespace

std::unique_ptr<Installation> Installation::Open(InstallMode mode, int productCode,
                                                 const QString& hostDirectory) {
    if (hostDirectory.isEmpty()) return nullptr;
    std::unique_ptr<Installation> installation(new Installation);
    installation->mode_ = mode;
    installation->hostZovIni_ = Join(hostDirectory, QStringLiteral("ZOV.INI"));
    const QString libraryName = GetProfileString(installation->hostZovIni_, QStringLiteral("DLL Names"),
                                                 QStringLiteral("ApplicationDLLName"));
    // Keeps the library inside the host directory, as a name with a path in it could lead out of
    // it.
    if (!IsPlainFileName(libraryName)) return nullptr;
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Load(Join(hostDirectory, libraryName));
    if (!library) return nullptr;
    bool numeric = false;
    // toInt() gives 0 for text that is no number, so without the numeric test such text would pass
    // for product code 0. The conversion stands on the left because it sets numeric.
    if (LibraryString(*library, kProductCodeString).toInt(&numeric) != productCode || !numeric)
        return nullptr;

    installation->setupIni_ = LibraryString(*library, kSetupIniString);
    installation->setupSection_ = LibraryString(*library, kSetupSectionString);
    installation->sharedIni_ = LibraryString(*library, kSharedIniString);
    installation->productTitle_ = LibraryString(*library, kProductTitleString);
    // Bare names lie in the Windows directory; anything else could lead elsewhere.
    if (!IsPlainFileName(installation->setupIni_) || !IsPlainFileName(installation->sharedIni_) ||
        installation->setupSection_.isEmpty() || installation->productTitle_.isEmpty())
        return nullptr;
    return installation;
}

bool Installation::IsSingleUser() const {
    // Only the value 1 means a network workstation; a missing entry reads as 0 and so counts as
    // single-user.
    return GetProfileInt(hostZovIni_, QStringLiteral("Product"), QStringLiteral("InstallKind"), 0) !=
           kNetworkWorkstation;
}

// The shared INI's name has no place here: Item() answers it from memory, and SetItem() refuses it
// because nothing is found.
std::optional<Installation::Place> Installation::PlaceOf(int item) const {
    switch (item) {
        case kItemPackageVersion:
            return Place{setupIni_, setupSection_, QStringLiteral("VersionNumber"), true};
        case kItemProgramDirectory:
            return Place{kFamilyIni, productTitle_, QStringLiteral("ProgramPath"), true};
        case kItemWorkstationDirectory:
            return Place{sharedIni_, QStringLiteral("Paths"), QStringLiteral("WorkstationDirectory"), true};
        case kItemInterfaceFile:
            return Place{setupIni_, setupSection_, QStringLiteral("InterfaceVersionFile"), false};
        case kItemInterfaceSection:
            return Place{setupIni_, setupSection_, QStringLiteral("InterfaceVersionSection"), false};
        default:
            return std::nullopt;
    }
}

std::optional<QString> Installation::Item(int item, int bufferSize) const {
    if (closed_ || bufferSize <= 0) return std::nullopt;
    if (item == kItemSharedIniName) return sharedIni_.left(bufferSize - 1);
    const std::optional<Place> place = PlaceOf(item);
    if (!place) return std::nullopt;
    // One character is kept back for a terminator: a size of 5 gives at most 4 characters, and a
    // size of 1 gives empty text.
    return GetProfileString(place->file, place->section, place->key).left(bufferSize - 1);
}

bool Installation::SetItem(int item, const QString& text) {
    const std::optional<Place> place = PlaceOf(item);
    if (closed_ || !place || !place->writable) return false;
    return WriteProfileString(place->file, place->section, place->key, text);
}

// Records the outcome and blocks further item access; values already written stay in their files.
void Installation::Close(bool incomplete) {
    closed_ = true;
    closedIncomplete_ = incomplete;
}

}  // namespace platform
