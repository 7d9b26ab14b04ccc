// CWorkstationSettings: this workstation's record of where the data lies, kept in the workstation
// INI (a file in the Windows directory named by the setup INI's WorkstationFile): the data paths,
// which data path serves each disc of a product, the host, workstation and index directories.
// Nothing is cached: every call reads or writes the INI files. Owned by the disc-library mediator.
//
// A setup INI without WorkstationFile (or naming anything but a plain file name) leaves the object
// invalid; callers check IsValid() first. Reads give false and an empty value when the key is
// missing or empty; writes give false when the INI file could not be written.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class CWorkstationSettings {
public:
    // setupIniPath: the setup INI (a bare name lies in the Windows directory); sectionName: this
    // product's section in it. On a single PC (localFlag) the setup INI's paths are copied in first.
    CWorkstationSettings(const QString& setupIniPath, const QString& sectionName, bool localFlag);
    virtual ~CWorkstationSettings() = default;

    bool IsValid() const { return valid_; }
    bool IsPathChangeAllowed() const { return pathChangesAllowed_; }
    QString WorkstationIniPath() const { return workstationIniPath_; }

    // [DataPaths] Path_n.
    bool GetDataPath(int n, QString& value) const;
    bool SetDataPath(int n, const QString& value) const;
    bool DeleteDataPath(int n) const;
    // Path_1, Path_2 and so on up to the first missing one are removed and the paths written in
    // their place, as one change of the file (none when it already lists them).
    bool ReplaceDataPaths(const QStringList& paths) const;

    // Disc_n of a product's section. A disc only the data-source INI knows is bound to the first
    // data path (or "DATAPATH") and that is written back.
    bool GetDiscPath(const QString& productSection, int n, QString& value,
                     const QString& dataSourceIni) const;
    // With markDataSource, Disc_n is first marked in the data-source INI.
    bool SetDiscPath(const QString& productSection, int n, const QString& value, const QString& dataSourceIni,
                     bool markDataSource) const;

    // [Paths]; the reads remove one trailing backslash.
    bool GetHostIndexDirectory(QString& value) const;
    bool GetIndexDirectory(QString& value) const;
    bool SetIndexDirectory(const QString& value) const;
    bool SetHostIndexDirectory(const QString& value) const;
    bool SetWorkstationDirectory(const QString& value) const;
    bool SetHostDirectory(const QString& value) const;

    // [Params] Lumenar: false when absent, else flag = "TRUE" (any case).
    bool GetLumenarFlag(bool& flag) const;
    bool SetLumenarFlag(const QString& text) const;

    // Drive%d and IndexDrive of the setup INI section, upper case.
    bool GetDriveLetter(int n, QChar& letter) const;
    bool DeleteDriveEntry(int n) const;
    bool GetIndexDrive(QChar& letter) const;

    // [Setup] Minimum of the workstation INI (default TRUE).
    bool IsMinimumInstall() const;

private:
    void ImportSetupPaths() const;
    QString ReadWorkstation(const QString& section, const QString& key, int bufferSize) const;
    bool WriteWorkstation(const QString& section, const QString& key, const QString& value) const;
    QString ReadSetup(const QString& key, int bufferSize) const;

    QString workstationFileName_;
    QString workstationIniPath_;
    QString setupIniPath_;
    QString sectionName_;
    bool valid_ = false;
    bool pathChangesAllowed_ = true;
};

// Key names of the workstation INI.
QString DataPathKey(int n);  // Path_n
QString DiscKey(int n);      // Disc_n
