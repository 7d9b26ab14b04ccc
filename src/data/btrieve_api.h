// The binding to the record manager: the library WBTRCALL.DLL, loaded by name, and its entry point
// BTRCALLID, looked up by name on every call so that the library may be released at any time. The
// application owns one CBtrieveApi and registers it with SetBtrieveApi; the free functions below
// work on that one. A call through a binding that is not loaded does nothing and returns 0, so a
// file closed after the engine has been released is harmless.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

inline constexpr int kPositionBlockSize = 128;
inline constexpr int kClientIdSize = 16;
using PositionBlock = std::array<uint8_t, kPositionBlockSize>;
using ClientId = std::array<uint8_t, kClientIdSize>;

// The engine call, in the order and widths that BTRCALLID takes: operation, position block,
// data buffer, data length (in: the buffer's size, out: the bytes returned), key buffer, key
// length, key number (the open or create mode for Open and Create), client id. Returns the status.
using BtrCallEntry =
    std::function<int16_t(uint16_t operation, uint8_t* positionBlock, void* data, uint16_t* dataLength,
                          void* key, uint8_t keyLength, int8_t keyNumber, const uint8_t* clientId)>;
// Finds an entry point of a loaded library by name; empty when the library has none of that name.
using EntryPointLookup = std::function<BtrCallEntry(int libraryHandle, const char* name)>;

// The built-in providers' entry points: BTRCALLID of WBTRCALL.DLL is the platform record manager.
BtrCallEntry BuiltInEntryPoint(int libraryHandle, const char* name);

// Results of the binding itself, besides the engine's statuses.
inline constexpr int16_t kBtrieveNotLoaded = 0;
inline constexpr int16_t kBtrieveNoEntryPoint = -1;

class CBtrieveApi {
public:
    explicit CBtrieveApi(EntryPointLookup lookup = BuiltInEntryPoint);
    // Neither stops the engine nor frees the library.
    ~CBtrieveApi() = default;
    CBtrieveApi(const CBtrieveApi&) = delete;
    CBtrieveApi& operator=(const CBtrieveApi&) = delete;

    // The first four characters go to bytes 12 to 15 of the client id; missing ones stay as they were.
    void SetClientId(const QString& text);
    // [Btrieve Client] trnfile of BTI.INI in the Windows directory, at most 255 characters.
    QString ReadTrnFile() const;
    // 0 when the transaction-file directory is acceptable, 1 when not (reported here as error 115).
    int CheckTrnFileDir();
    // 0 loaded, 1 the library could not be loaded, 2 the transaction-file check failed.
    int Load(const QString& directory, const QString& clientIdText);

    int16_t Call(uint16_t operation, uint8_t* positionBlock, void* data, uint16_t* dataLength, void* key,
                 uint8_t keyLength, int8_t keyNumber);
    int16_t CallOwn(uint16_t operation, void* data, uint16_t* dataLength, void* key, uint8_t keyLength,
                    int8_t keyNumber);
    // Stops the engine when loaded; its status, or 0.
    int16_t Stop();
    void Unload();

    bool IsLoaded() const;
    int LibraryHandle() const { return library_; }
    const ClientId& GetClientId() const { return clientId_; }
    // BTRCALLID of the loaded library; empty when it has none.
    BtrCallEntry EntryPoint() const;

private:
    EntryPointLookup lookup_;
    int library_ = 0;  // 32 or less: not loaded
    ClientId clientId_{};
    std::array<uint8_t, 256> ownData_{};
    std::array<uint8_t, 256> ownKey_{};
    uint16_t ownDataLength_ = 0;
    PositionBlock ownPosition_{};
    QString libraryName_;
    QString clientIniName_;
};

// The application's binding (not owned); null until registered.
void SetBtrieveApi(CBtrieveApi* api);
CBtrieveApi* GetBtrieveApi();

// Binds the engine, checks its version and starts the usage log: 1 ready, 0 failed (reported).
int InitBtrieve();
// The library handle of the binding (0 without one), and its client id.
int GetBtrieveDll();
void GetBtrieveClientId(uint8_t* destination);
// BTRCALLID of a library, looked up through the binding (empty when missing).
BtrCallEntry LookUpBtrCall(int libraryHandle);
