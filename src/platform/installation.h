// The install library: the records of one product's installation on a workstation, opened by the
// setup program for one procedure. Its items live in the INI files where the viewer reads them, so
// the two programs cannot disagree about them:
//   102 installed package version  the setup INI (product string 61375), section 61376, VersionNumber
//   103 name of the shared INI     product string 61377 (read only)
//   104 program directory          DIZIZIRU.INI, section = the product title (57344), ProgramPath
//   301 workstation directory      the shared INI, [Paths] WorkstationDirectory
//   302, 303 interface-version file and section: the setup INI's section, InterfaceVersionFile and
//            InterfaceVersionSection (read only)
// The product library is the one that ZOV.INI of the host directory names ([DLL Names]
// ApplicationDLLName); the INI names it gives must be plain file names (they lie in the Windows
// directory). The installation is a single-user system unless that ZOV.INI says [Product] InstallKind=1.
//
// Open fails (null) when the product library cannot be loaded, does not belong to the product code or
// names its INI files unusably. Reads and writes never report; they return their failure.
#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace platform {

enum class InstallMode { Install = 1, Remove = 3 };

enum InstallItem : int {
    kItemPackageVersion = 102,
    kItemSharedIniName = 103,
    kItemProgramDirectory = 104,
    kItemWorkstationDirectory = 301,
    kItemInterfaceFile = 302,
    kItemInterfaceSection = 303,
};

class Installation {
public:
    static std::unique_ptr<Installation> Open(InstallMode mode, int productCode,
                                              const QString& hostDirectory);

    InstallMode mode() const { return mode_; }
    // A workstation cannot be set up on a single-user system.
    bool IsSingleUser() const;
    // The item's text, cut to bufferSize - 1 characters (as a buffer of that size holds it); nothing
    // for an item this library does not keep. An item never written reads empty.
    std::optional<QString> Item(int item, int bufferSize) const;
    // False for an item that cannot be written (unknown or read only) or when its file cannot be written.
    bool SetItem(int item, const QString& text);
    // Ends the procedure; incomplete says that it did not finish. Nothing is kept of an incomplete
    // procedure beyond what it has written.
    void Close(bool incomplete);
    bool closedIncomplete() const { return closedIncomplete_; }

private:
    struct Place {
        QString file;
        QString section;
        QString key;
        bool writable = false;
    };
    Installation() = default;
    std::optional<Place> PlaceOf(int item) const;

    InstallMode mode_ = InstallMode::Install;
    QString hostZovIni_;
    QString setupIni_;
    QString setupSection_;
    QString sharedIni_;
    QString productTitle_;
    bool closed_ = false;
    bool closedIncomplete_ = false;
};

}  // namespace platform
