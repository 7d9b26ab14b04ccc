// The software update that a disc set can bring: find the product it is for, ask the user, make
// sure the update disc is in, start UPDATE.EXE from it and tell the main frame to exit.
#include <QApplication>
#include <algorithm>

#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/disc_mediator.h"
#include "data/disc_text.h"
#include "data/new_software_dlg.h"
#include "platform/file_system.h"
#include "platform/messages.h"
#include "platform/programs.h"

namespace {

constexpr int kVersionBuffer = 30;

// Versions as numbers between points ("1.1" is "1.1.0"); a version with anything else in it only
// equals the same text.
bool SameVersion(const QString& a, const QString& b) {
    const QStringList left = a.trimmed().split(u'.');
    const QStringList right = b.trimmed().split(u'.');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        // The flags start as true because a part missing from the shorter version is not parsed:
        // it counts as a valid 0.
        bool leftNumber = true;
        bool rightNumber = true;
        const uint number = i < left.size() ? left[i].toUInt(&leftNumber) : 0;
        const uint other = i < right.size() ? right[i].toUInt(&rightNumber) : 0;
        // Numbers are compared part by part, so "1.10" and "1.1" differ (10 against 1). The first
        // part that is no number sends the whole pair to the text comparison.
        if (!leftNumber || !rightNumber) return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
        if (number != other) return false;
    }
    return true;
}

}  // namespace

// A blank version on either side gives false, so an unknown version is not taken for one already
// installed.
bool CDiscDrive::OffersInstalledVersion(const CDiscMediator& mediator) const {
    const QString offered = label_.updateDisplayVersion;
    if (offered.trimmed().isEmpty()) return false;
    // The update program records the version it installed where the notification reads the current one.
    const QString installed = ReadIniValue(mediator.setupIniName, mediator.setupSection,
                                           QStringLiteral("VersionNumber"), kVersionBuffer);
    if (installed.trimmed().isEmpty()) return false;
    // The INI may hold the version without its point. An installed "141" against an offered "1.41"
    // fails the first comparison (141 against 1) and matches in the second, where ShownVersion has
    // made it "1.41".
    return SameVersion(installed, offered) || SameVersion(ShownVersion(installed), offered);
}

// Looks first at the disc that was read: if it is an update disc itself, its own number is the
// answer. Otherwise, or when none of its products is in the library, the second search looks for a
// disc number listed both for the product and among the update discs. The library's code order
// decides between several matches. On false the two outputs are left untouched.
bool CDiscDrive::FindUpdateProduct(const CDiscLibrary& library, QString* productCode,
                                   uint8_t* discNumber) const {
    if (label_.updateDisc) {
        for (const QString& code : library.productCodes) {
            for (const LabelProduct& product : label_.products) {
                if (product.code.compare(code, Qt::CaseInsensitive) != 0) continue;
                *productCode = code;
                *discNumber = label_.discNumber;
                return true;
            }
        }
    }
    for (const QString& code : library.productCodes) {
        for (const LabelProduct& product : label_.products) {
            if (product.code.compare(code, Qt::CaseInsensitive) != 0) continue;
            for (const char disc : product.discNumbers) {
                if (!label_.updateDiscNumbers.contains(disc)) continue;
                *productCode = code;
                *discNumber = static_cast<uint8_t>(disc);
                return true;
            }
        }
    }
    return false;
}

int CDiscDrive::OfferSoftwareUpdate(CDiscMediator& mediator, QWidget* owner, const QString& productCode,
                                    uint8_t discNumber) {
    // These are copies because PromptForUpdateDisc receives them by reference and reads label_
    // anew once the disc is found.
    const QString setCode = label_.setCode;
    const QString sequence = label_.sequenceNumber;
    const QString product = label_.GetSilkScreenProduct(discNumber);
    CloseCheckingDialog();
    {
        // The inner block destroys the dialog before the prompt for the disc can appear. A refusal
        // returns kDiscNotFound, the same result as a cancelled prompt, so callers cannot tell the
        // two apart.
        if (QWidget* active = QApplication::activeWindow()) active->update();
        CNewSoftwareDlg dialog(mediator, product, label_.updateDisplayVersion);
        if (dialog.exec() != QDialog::Accepted) return kDiscNotFound;
    }
    if (PromptForUpdateDisc(setCode, productCode, sequence, discNumber, mediator, owner) != kDiscFound)
        return kDiscNotFound;
    return RunSoftwareUpdate(mediator);
}

int CDiscDrive::PromptForUpdateDisc(const QString& setCode, const QString& productCode,
                                    const QString& sequenceNumber, uint8_t discNumber,
                                    CDiscMediator& mediator, QWidget* owner) {
    SilkScreenInfo info;
    // The text is read once, from the label known at this point, and serves every round of the
    // loop below.
    CDiscLabel::ReadSilkScreenInfo(GetLabelFilePath(label_.directory), discNumber, info);
    const QString message = QStringLiteral(
                                "In order to update the software\nyou must insert a software update "
                                "disc.\n\nPlease insert disc: ") +
                            info.product + u' ' + info.discNumber + QStringLiteral("\n\n") + info.id +
                            QStringLiteral("\n\n") + info.years + u' ' + info.description;
    for (;;) {
        // The search comes before the prompt, so a disc that is already in is accepted without a
        // question. After each confirmed swap dialog it runs again; only finding the disc or
        // cancelling ends the loop.
        if (FindDisc(setCode, productCode, sequenceNumber, discNumber, mediator, owner, false, true) ==
            kDiscFound) {
            // RunSoftwareUpdate takes the disc's root and the update directory from label_, so the
            // label must be that of the disc just found.
            label_.Read(label_.directory, owner, mediator);
            return kDiscFound;
        }
        if (!RunSwapDialog(mediator, owner, message)) return kDiscNotFound;
    }
}

int CDiscDrive::RunSoftwareUpdate(CDiscMediator& mediator) {
    const QString& root = label_.directory;
    // The directory comes from the disc: it must not lead anywhere but below the disc's root.
    if (!StaysInside(root, label_.softwareUpdateDirectory)) return kDiscNotFound;
    const QString program =
        JoinPath(JoinPath(root, label_.softwareUpdateDirectory), QStringLiteral("UPDATE.EXE"));
    if (!platform::FileExists(program)) return kDiscNotFound;
    // UPDATE.EXE is given the same INI file and section from which OffersInstalledVersion reads
    // VersionNumber. Any failure up to here returns before the exit message, so the viewer keeps
    // running.
    if (platform::StartProgram(program, {mediator.setupIniName, mediator.setupSection}) <=
        platform::kLastStartFailure)
        return kDiscNotFound;
    // The message is posted rather than sent, so the frame handles it later from its event loop
    // and the caller still receives kUpdateStarted. Without a frame nothing is posted and the
    // result is the same.
    if (QWidget* frame = CDiscMediator::FrameWindow())
        platform::PostMessage(frame, kExitWithoutAskingMessage);
    return kUpdateStarted;
}
