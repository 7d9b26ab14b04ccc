// CDiscDrive: where discs can be and which disc is there. It keeps the data paths (CD-ROM drive
// letters, drive letters of the setup INI, or directories of the workstation INI), the CD options of
// QDCDREG.INI and the label of the last disc looked at; it identifies discs, searches the data paths
// for the one wanted, prompts the user to change discs (Change Discs) and offers a software update
// that a disc brings. Owned by the mediator and used through the DiscLib operations only.
//
// Disc calls answer kDiscNotFound (not the disc, or the user cancelled), kDiscFound, or
// kUpdateStarted (UPDATE.EXE runs and the frame was told to exit; every caller stops). An unreadable
// or missing label is never an error. Waits (label retries, status delay, door) keep the windows
// painted and hold back input. The checking dialog exists only during the start-up check.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "data/disc_label.h"
#include "platform/cd_drive.h"

class QWidget;
class CDiscMediator;
class CDiscLibrary;
class CCheckingCDDlg;

enum DiscResult : int { kDiscNotFound = 0, kDiscFound = 1, kUpdateStarted = 2 };
inline constexpr int kMaxDataPaths = 26;
// The longest wait for a disc's status (seconds) and the most label retries that CD Preferences
// accepts; QDCDREG.INI values beyond them are held to them.
inline constexpr int kMaxCdStatusDelay = 20;
inline constexpr int kMaxLabelReadDelay = 10;
inline constexpr uint8_t kAnyDisc = 0xFF;
// The private message that tells the main frame to exit without asking.
inline constexpr unsigned kExitWithoutAskingMessage = 0x65AA;

class CDiscDrive {
public:
    CDiscDrive();
    virtual ~CDiscDrive();

    // Builds the data paths and reads the CD options; false (reported) when the local CD drive is to
    // be used and there is none, or the CD services are too old.
    bool Setup(CDiscMediator& mediator, QWidget* owner);
    // What the local CD drive needs: a CD-ROM drive and CD services of version 2.0 or later; false
    // after reporting error 67 or 66 to the owner.
    static bool CheckCdServices(const CDiscMediator& mediator, QWidget* owner);

    // The CD audio device of the drive of the first data path: returns a CdResult (0 success).
    int OpenCDAudio();
    // mode 0: after the status delay, result = media present; mode 1: open the door, wait 2 s.
    int QueryMedia(QChar letter, int mode, uint32_t* result);
    void CloseCDAudio();
    bool IsCDAudioOpen() const { return cdAudioOpen_; }
    bool CanEject() const { return canEject_; }
    // The drive letter of the first data path, when it is a drive.
    QChar FirstDataPathLetter() const;
    // Tests put in a device of their own.
    void SetCdControl(std::unique_ptr<platform::CdDriveControl> control) { cdControl_ = std::move(control); }

    int IdentifyDisc(const QString& directory, const QString& setCode, const QString& sequenceNumber,
                     uint8_t discNumber, CDiscMediator& mediator, QWidget* owner, uint8_t* foundDisc,
                     bool checkUpdates, bool exactSequence);
    int FindDisc(const QString& setCode, const QString& productCode, const QString& sequenceNumber,
                 uint8_t discNumber, CDiscMediator& mediator, QWidget* owner, bool checkUpdates,
                 bool exactSequence);
    int PromptForDisc(const QString& setCode, const QString& productCode, const QString& sequenceNumber,
                      uint8_t discNumber, CDiscMediator& mediator, QWidget* owner, bool checkUpdates);
    int RequestDisc(CDiscMediator& mediator, QWidget* owner, uint8_t* discNumber, QString* productCode);
    // The disc found by the last successful prompt; false when none.
    bool GetCurrentDisc(uint8_t* discNumber, QString* productCode) const;
    int CheckForNewDisc(CDiscMediator& mediator, QWidget* owner);
    bool HasDataPath(const QString& path) const { return dataPaths_.contains(path); }

    // Software update (the label just read offers one for a library product).
    bool FindUpdateProduct(const CDiscLibrary& library, QString* productCode, uint8_t* discNumber) const;
    // The label just read offers the version that is installed already (the setup INI's VersionNumber).
    bool OffersInstalledVersion(const CDiscMediator& mediator) const;
    int OfferSoftwareUpdate(CDiscMediator& mediator, QWidget* owner, const QString& productCode,
                            uint8_t discNumber);
    int PromptForUpdateDisc(const QString& setCode, const QString& productCode, const QString& sequenceNumber,
                            uint8_t discNumber, CDiscMediator& mediator, QWidget* owner);
    int RunSoftwareUpdate(CDiscMediator& mediator);

    const QStringList& DataPaths() const { return dataPaths_; }
    int DataPathCount() const { return static_cast<int>(dataPaths_.size()); }
    // Replaces the data paths (the Data Paths dialog writes the INI itself).
    void SetDataPaths(const QStringList& paths) { dataPaths_ = paths.mid(0, kMaxDataPaths); }
    const QString& PromptText() const { return promptText_; }

    bool allowEject = true;
    int statusDelay = 1;     // seconds
    int labelReadDelay = 3;  // further tries, one second apart
    bool swapDiscOkAlways = true;
    bool checkNewData = false;
    bool askSoftwareUpdate = false;

private:
    bool OpenLabelFile(const QString& labelPath) const;
    void SetNotAcceptedTexts();
    void SetPromptFromDiscInfo(const CDiscMediator& mediator, const QString& section,
                               const QString& separator);
    QString InsertedDiscLine(const CDiscMediator& mediator, int pass) const;
    bool RunSwapDialog(CDiscMediator& mediator, QWidget* owner, const QString& message);
    int FindAnyProductDisc(CDiscMediator& mediator, QWidget* owner, uint8_t wantedDisc,
                           const QString& wantedProduct, uint8_t* foundDisc, QString* foundPath);
    void CloseCheckingDialog();

    bool cdAudioOpen_ = false;
    bool canEject_ = false;
    QStringList dataPaths_;
    CDiscLabel label_;
    uint8_t foundDisc_ = 0;
    QString foundProduct_;
    QString promptText_;
    QString promptProduct_;
    QPointer<CCheckingCDDlg> checkingDialog_;
    std::unique_ptr<platform::CdDriveControl> cdControl_;
};

// Doubles the first '&' of a text (descriptions shown in the prompts).
QString DoubleFirstAmpersand(QString text);
