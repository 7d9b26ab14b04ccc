/*
 * Builds the list of places where discs can be, drives the CD device and decides whether the disc
 * in a directory is the wanted one. Setup runs first, as it sets the paths, delays and eject
 * option that the other methods use. IdentifyDisc waits for the label file, compares a quick read
 * of the label with the request and reads the label in full only when they differ, to look for a
 * software update. The label read last stays in label_, from which the prompt texts are made.
 */
#include "data/disc_drive.h"

#include <algorithm>

#include "data/disc_library.h"
#include "data/disc_mediator.h"
#include "data/disc_text.h"
#include "data/workstation_settings.h"
#include "platform/clock.h"
#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "shared/error_report.h"

namespace {

constexpr int kDriveCount = 26;
constexpr int kOptionBuffer = 31;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kLabelRetryMilliseconds = 1000;
constexpr int kDoorOpenMilliseconds = 2000;
constexpr int kPromptProductLength = 16;
constexpr uint32_t kCdServicesTooOld = 66;
constexpr uint32_t kCdServicesMissing = 67;

const QString kSetupSection = QStringLiteral("Setup");
const QString kUnknownProduct = QStringLiteral("Unknown Product");

// Only the word False, in any case, switches an option off; a missing or empty entry leaves it on.
bool IsFalse(const QString& value) {
    return value.compare(u"False", Qt::CaseInsensitive) == 0;
}

// The CD services' presence (some CD-ROM drive is configured) and version.
bool IsMscdexInstalled() {
    return !platform::CdRomDriveLetters().isEmpty();
}

platform::CdServicesVersion GetMscdexVersion() {
    return platform::GetCdServicesVersion();
}

}  // namespace

// A single '&' in a label marks the next letter as a shortcut, while a double one is shown as '&'.
// Only the first is doubled: "Fuel & Air & Oil" becomes "Fuel && Air & Oil".
QString DoubleFirstAmpersand(QString text) {
    const qsizetype at = text.indexOf(u'&');
    if (at >= 0) text.insert(at, u'&');
    return text;
}

CDiscDrive::CDiscDrive() : cdControl_(std::make_unique<platform::CdDriveControl>()) {}

CDiscDrive::~CDiscDrive() {
    CloseCheckingDialog();
    CloseCDAudio();
}

// Starts from defaults, so it can be called again. The paths come from one of three sources: the
// local CD-ROM drives, the drive letters of a single PC, or the stored directories. Only a failed
// CD services check returns false; a setup that ends with no paths at all still returns true.
bool CDiscDrive::Setup(CDiscMediator& mediator, QWidget* owner) {
    allowEject = true;
    canEject_ = false;
    dataPaths_.clear();
    cdAudioOpen_ = false;
    swapDiscOkAlways = true;
    statusDelay = 1;
    labelReadDelay = 3;
    const CWorkstationSettings* settings = mediator.settings.get();

    if (mediator.library && mediator.library->useLocalCdDrive) {
        if (!CheckCdServices(mediator, owner)) return false;
        // Runs from A to Z, so the first data path, whose drive OpenCDAudio uses, is the lowest
        // CD-ROM letter.
        for (int drive = 0; drive < kDriveCount; ++drive) {
            const QString letter(QChar(u'A' + drive));
            if (!platform::IsCdRomDrive(letter[0]) || dataPaths_.contains(letter)) continue;
            dataPaths_.append(letter);
        }
        // The CD-ROM drives become the data paths, in one change of the workstation INI: a start
        // that finds them listed already writes nothing.
        if (settings) settings->ReplaceDataPaths(dataPaths_);
        const auto option = [&](const char* key) {
            return ReadIniValue(mediator.cdRegIniPath, kSetupSection, QString::fromLatin1(key),
                                kOptionBuffer);
        };
        allowEject = !IsFalse(option("AllowEject"));
        // Hand-written values are held to what CD Preferences accepts: every wait for the drive
        // holds back the user's input.
        statusDelay = std::clamp(
            platform::GetProfileInt(mediator.cdRegIniPath, kSetupSection, QStringLiteral("CDStatusDelay"), 1),
            0, kMaxCdStatusDelay);
        // This is the number of further tries, one second apart: an entry of 60 becomes 10, so
        // OpenLabelFile waits about ten seconds at most for a label.
        labelReadDelay = std::clamp(platform::GetProfileInt(mediator.cdRegIniPath, kSetupSection,
                                                            QStringLiteral("MaxReadLabelDelay"), 3),
                                    0, kMaxLabelReadDelay);
        swapDiscOkAlways = !IsFalse(option("SwapDiscOKAlways"));
        return true;
    }

    // With eject off, OpenCDAudio returns at once and no drive is opened.
    allowEject = false;
    if (!settings) return true;
    if (mediator.singlePc) {
        QChar letter;
        // Numbers without a letter are skipped and the rest close up: letters at 1 and 3 are
        // written as paths 1 and 2, because the size after the append is the new number.
        for (int n = 1; n <= kMaxDataPaths; ++n) {
            if (!settings->GetDriveLetter(n, letter)) continue;
            dataPaths_.append(QString(letter));
            settings->SetDataPath(static_cast<int>(dataPaths_.size()), QString(letter));
        }
        if (!dataPaths_.isEmpty()) {
            // Removes entries above the new count, so none from a longer list remain: with two
            // letters, 3 to 26 are deleted. When no letter was found, the stored paths are kept
            // and read below.
            for (int n = static_cast<int>(dataPaths_.size()) + 1; n <= kMaxDataPaths; ++n)
                settings->DeleteDataPath(n);
            return true;
        }
    }
    QString path;
    // Stops at the first number that GetDataPath refuses, so the stored paths must be numbered
    // without gaps: with 1 and 3 present, only path 1 is used.
    for (int n = 1; n <= kMaxDataPaths && settings->GetDataPath(n, path); ++n)
        dataPaths_.append(path);
    return true;
}

bool CDiscDrive::CheckCdServices(const CDiscMediator& mediator, QWidget* owner) {
    if (!IsMscdexInstalled()) {
        mediator.Report(kCdServicesMissing, kSourceProgram, QString(), owner, kReportFull, ZOV_HERE);
        return false;
    }
    if (!platform::IsCdServicesVersionSufficient(GetMscdexVersion())) {
        mediator.Report(kCdServicesTooOld, kSourceProgram, QString(), owner, kReportFull, ZOV_HERE);
        return false;
    }
    return true;
}

QChar CDiscDrive::FirstDataPathLetter() const {
    if (dataPaths_.isEmpty()) return {};
    const QString& first = dataPaths_.front();
    // Accepts a bare letter or a path that starts with a letter and colon: "d" and "d:\data" both
    // give D, while "\\server\share" gives a null character.
    if (first.size() == 1 || (first.size() >= 2 && first[1] == u':')) return first[0].toUpper();
    return {};
}

int CDiscDrive::OpenCDAudio() {
    // Success here does not mean that a drive is open: with eject not allowed the answer is kCdOk
    // too, and IsCDAudioOpen stays false.
    if (!allowEject || cdAudioOpen_) return platform::kCdOk;
    const QChar letter = FirstDataPathLetter();
    if (letter.isNull() || !platform::IsCdRomDrive(letter)) return platform::kCdNotCdRom;
    cdAudioOpen_ = true;
    canEject_ = cdControl_->CanEject(letter);
    return platform::kCdOk;
}

// Both modes first wait for the drive, then wake it up. In the door mode result stays 0, and an
// error from the door returns at once without the wait.
int CDiscDrive::QueryMedia(QChar letter, int mode, uint32_t* result) {
    *result = 0;
    int error = platform::kCdOk;
    if (mode == 0) {
        platform::Clock::WaitKeepingPainted(statusDelay * kMillisecondsPerSecond);
    } else {
        error = cdControl_->OpenDoor(letter);
        if (error != platform::kCdOk) return error;
        platform::Clock::WaitKeepingPainted(kDoorOpenMilliseconds);
    }
    // Looking for the volume label wakes the drive up.
    platform::FindFiles(QStringLiteral("%1:\\*.*").arg(letter), platform::kAttrVolume);
    // Asked only after the wake-up above, so that the drive has been accessed before it reports on
    // its media.
    if (mode == 0) {
        bool present = false;
        error = cdControl_->MediaPresent(letter, &present);
        *result = present ? 1 : 0;
    }
    return error;
}

void CDiscDrive::CloseCDAudio() {
    cdAudioOpen_ = false;
    canEject_ = false;
}

bool CDiscDrive::OpenLabelFile(const QString& labelPath) const {
    platform::FileHandle file;
    // The first try is immediate and only the further ones wait: a labelReadDelay of 3 means up to
    // four tries over about three seconds, and 0 means a single try.
    if (file.open(labelPath, platform::OF_READ | platform::OF_SHARE_DENY_WRITE)) return true;
    for (int retry = 0; retry < labelReadDelay; ++retry) {
        platform::Clock::WaitKeepingPainted(kLabelRetryMilliseconds);
        if (file.open(labelPath, platform::OF_READ | platform::OF_SHARE_DENY_WRITE)) return true;
    }
    return false;
}

void CDiscDrive::SetNotAcceptedTexts() {
    promptText_.clear();
    promptProduct_.clear();
    // The silk screen id decides whether the disc can be named. Without one the prompt says
    // Unknown Product and promptProduct_ stays empty.
    if (label_.silkScreen.id.isEmpty()) {
        promptText_ = u'\n' + kUnknownProduct;
        return;
    }
    promptText_ = u'\n' + label_.silkScreen.id + u'\n' + label_.silkScreen.years + u' ' +
                  DoubleFirstAmpersand(label_.silkScreen.description);
    promptProduct_ = label_.silkScreen.product.left(kPromptProductLength);
}

// The result is kDiscFound when set, sequence and disc number fit, and kUpdateStarted when the
// user took an update from another disc. Every other outcome is kDiscNotFound, with label_ and
// promptText_ changed. foundDisc may be null and is written only on kDiscFound.
int CDiscDrive::IdentifyDisc(const QString& directory, const QString& setCode, const QString& sequenceNumber,
                             uint8_t discNumber, CDiscMediator& mediator, QWidget* owner, uint8_t* foundDisc,
                             bool checkUpdates, bool exactSequence) {
    if (!OpenLabelFile(GetLabelFilePath(directory))) {
        label_.Reset();
        label_.ReadOldLabel(directory, mediator);
        // The status text has to be copied before the second Reset, which wipes displayId with the
        // rest of the label.
        mediator.statusText = label_.displayId;
        label_.Reset();
        promptText_ = u'\n' + kUnknownProduct;
        return kDiscNotFound;
    }
    // Fails when the set code or the sequence number is missing. The silk screen texts have been
    // read even then, so the prompt can still name the disc.
    if (!label_.ReadBasic(directory, mediator)) {
        SetNotAcceptedTexts();
        return kDiscNotFound;
    }

    // Unless the sequence must be exact, a later one will do: asked for "012", a disc with "013"
    // passes and one with "011" does not. The set code must be equal in both cases.
    const bool sameRelease =
        setCode == label_.setCode &&
        (sequenceNumber == label_.sequenceNumber ||
         (!exactSequence && ParseDecimal(sequenceNumber) <= ParseDecimal(label_.sequenceNumber)));
    if (sameRelease) {
        bool accepted = false;
        // For any disc of the set, at least one product on the label must be in the library, so
        // without a library nothing is accepted.
        if (discNumber == kAnyDisc) {
            for (const LabelProduct& product : label_.products) {
                if (mediator.library && mediator.library->FindProduct(product.code)) accepted = true;
            }
        } else {
            accepted = discNumber == label_.discNumber;
        }
        if (accepted) {
            if (foundDisc) *foundDisc = label_.discNumber;
            return kDiscFound;
        }
    }

    // The full read comes first in the condition, so it also happens when updates are not wanted.
    // ReadBasic looks at one set section only, while Read tries others and fills in the product
    // details.
    if (label_.Read(directory, owner, mediator) < 0 || !checkUpdates) {
        SetNotAcceptedTexts();
        return kDiscNotFound;
    }
    // An offer that does not end in a started update is turned into kDiscNotFound, so the caller
    // need not know how it ended.
    QString updateProduct;
    uint8_t updateDisc = 0;
    // An update to the version already installed is none: the disc counts as not the one asked for.
    if (askSoftwareUpdate && mediator.library && !OffersInstalledVersion(mediator) &&
        FindUpdateProduct(*mediator.library, &updateProduct, &updateDisc))
        return OfferSoftwareUpdate(mediator, owner, updateProduct, updateDisc) == kUpdateStarted
                   ? kUpdateStarted
                   : kDiscNotFound;
    SetNotAcceptedTexts();
    return kDiscNotFound;
}
