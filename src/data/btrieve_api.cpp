/*
 * Loads the record-manager library, forwards calls to its entry point and keeps the pointer to the
 * registered binding. Load stores the client id, checks the transaction-file directory and only
 * then loads the module; after that each Call fetches the entry point from the handle and adds the
 * client id as the last argument. CallOwn and Stop pass buffers that belong to the object, so they
 * need no record file. The free functions at the end read the registered pointer and cope with its
 * being null.
 */
#include "data/btrieve_api.h"

#include <algorithm>

#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/module_table.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace {

// Handles up to this value count as no library, so a small non-zero result from LoadModule is a
// failure too.
constexpr int kLoadedAbove = 32;
constexpr int kClientIdTextOffset = 12;
constexpr int kClientIdTextLength = 4;
constexpr int kTrnFileLimit = 255;
constexpr uint32_t kErrorBadTrnFileDir = 115;
constexpr uint16_t kOpStop = 25;
constexpr const char* kModule = "dvbtrapi";

CBtrieveApi* g_btrieveApi = nullptr;

bool IsDriveAlone(const QString& path) {
    return path.size() == 2 && path[0].isLetter() && path[1] == u':';
}

void ReportTrnFile(const QString& message, int line) {
    ReportError(kErrorBadTrnFileDir, kSourceProgram, message, line, kModule, BuildStamp());
}

}  // namespace

CBtrieveApi::CBtrieveApi(EntryPointLookup lookup)
    : lookup_(std::move(lookup)),
      libraryName_(QStringLiteral("WBTRCALL.DLL")),
      clientIniName_(QStringLiteral("BTI.INI")) {
    // Four characters are copied without the literal's NUL; the other twelve bytes keep their
    // zeros.
    const char defaultId[] = "ZO01";
    std::copy(defaultId, defaultId + kClientIdTextLength, clientId_.begin() + kClientIdTextOffset);
}

void CBtrieveApi::SetClientId(const QString& text) {
    // The text "AB" replaces bytes 12 and 13 only, so the default ZO01 becomes AB01.
    const QByteArray latin = text.left(kClientIdTextLength).toLatin1();
    std::copy(latin.begin(), latin.end(), clientId_.begin() + kClientIdTextOffset);
}

QString CBtrieveApi::ReadTrnFile() const {
    return platform::GetProfileString(clientIniName_, QStringLiteral("Btrieve Client"),
                                      QStringLiteral("trnfile"))
        .left(kTrnFileLimit);
}

int CBtrieveApi::CheckTrnFileDir() {
    QString path = ReadTrnFile().toUpper();
    if (path.isEmpty()) return 0;
    while (path.size() > 1 && path.endsWith(u'\\'))
        path.chop(1);

    if (IsDriveAlone(path)) {
        // A bare drive is tested by switching to it; the former drive is selected again at once,
        // so the check has no lasting effect.
        const QChar current = platform::CurrentDrive();
        if (!platform::SetCurrentDrive(path[0])) {
            ReportTrnFile(QString(), __LINE__);
            return 1;
        }
        platform::SetCurrentDrive(current);
        return 0;
    }
    if (!platform::FileExists(path)) {
        ReportTrnFile(QStringLiteral("The directory does not exist."), __LINE__);
        return 1;
    }
    const auto attributes = platform::GetFileAttributes(path);
    if (!attributes) {
        ReportTrnFile(QStringLiteral("Unable to retrieve the directory's status."), __LINE__);
        return 1;
    }
    if (!(*attributes & platform::kAttrDirectory)) {
        ReportTrnFile(QString(), __LINE__);
        return 1;
    }
    return 0;
}

int CBtrieveApi::Load(const QString& directory, const QString& clientIdText) {
    if (!clientIdText.isEmpty()) SetClientId(clientIdText);
    // This comes before LoadModule, so result 2 leaves the library handle as it was.
    if (CheckTrnFileDir() != 0) return 2;
    QString path = directory;
    AppendPathComponent(path, libraryName_);
    library_ = platform::LoadModule(path);
    return IsLoaded() ? 0 : 1;
}

bool CBtrieveApi::IsLoaded() const {
    return library_ > kLoadedAbove;
}

BtrCallEntry CBtrieveApi::EntryPoint() const {
    // lookup_ is tested as well because calling an empty std::function throws.
    return IsLoaded() && lookup_ ? lookup_(library_, "BTRCALLID") : BtrCallEntry();
}

int16_t CBtrieveApi::Call(uint16_t operation, uint8_t* positionBlock, void* data, uint16_t* dataLength,
                          void* key, uint8_t keyLength, int8_t keyNumber) {
    if (!IsLoaded()) return kBtrieveNotLoaded;
    const BtrCallEntry entry = EntryPoint();
    if (!entry) return kBtrieveNoEntryPoint;
    return entry(operation, positionBlock, data, dataLength, key, keyLength, keyNumber, clientId_.data());
}

int16_t CBtrieveApi::CallOwn(uint16_t operation, void* data, uint16_t* dataLength, void* key,
                             uint8_t keyLength, int8_t keyNumber) {
    return Call(operation, ownPosition_.data(), data, dataLength, key, keyLength, keyNumber);
}

int16_t CBtrieveApi::Stop() {
    if (!IsLoaded()) return kBtrieveNotLoaded;
    return CallOwn(kOpStop, ownData_.data(), &ownDataLength_, ownKey_.data(), 0, 0);
}

void CBtrieveApi::Unload() {
    if (!IsLoaded()) return;
    platform::FreeModule(library_);
    // With the handle at 0, a second Unload does nothing and Call returns before the look-up.
    library_ = 0;
}

void SetBtrieveApi(CBtrieveApi* api) {
    g_btrieveApi = api;
}

CBtrieveApi* GetBtrieveApi() {
    return g_btrieveApi;
}

int GetBtrieveDll() {
    return g_btrieveApi ? g_btrieveApi->LibraryHandle() : 0;
}

void GetBtrieveClientId(uint8_t* destination) {
    // Without a binding the destination gets 16 zero bytes; it must have room for kClientIdSize
    // bytes either way.
    const ClientId id = g_btrieveApi ? g_btrieveApi->GetClientId() : ClientId{};
    std::copy(id.begin(), id.end(), destination);
}

BtrCallEntry LookUpBtrCall(int libraryHandle) {
    if (libraryHandle <= kLoadedAbove) return {};
    // The registered binding answers for its own handle, so a look-up given to its constructor is
    // honoured; other handles go to the built-in one.
    if (g_btrieveApi && g_btrieveApi->LibraryHandle() == libraryHandle) return g_btrieveApi->EntryPoint();
    return BuiltInEntryPoint(libraryHandle, "BTRCALLID");
}
