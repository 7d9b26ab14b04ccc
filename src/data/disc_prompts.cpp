// The disc search and the prompts: find a disc under its recorded root or any data path, and ask
// the user to change discs until the right one is in or the user cancels.
#include <QApplication>

#include "data/checking_cd_dlg.h"
#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/disc_mediator.h"
#include "data/disc_text.h"
#include "data/swap_disc_dlg.h"
#include "platform/clock.h"

namespace {

// ReadIniValue keeps one character less than the size, so these allow 99 and 15 characters.
constexpr int kDiscInfoBuffer = 100;
constexpr int kSilkScreenProductBuffer = 16;
// Label numbers from 128 up get the wording without product and disc number in InsertedDiscLine.
constexpr uint8_t kUnlabelledDisc = 128;

const QString kUnknownProduct = QStringLiteral("Unknown Product");

QString DiscInfo(const CDiscMediator& mediator, const QString& section, const char* key, int size,
                 const QString& fallback = QString()) {
    return ReadIniValue(mediator.discInfoPath, section, QString::fromLatin1(key), size, fallback);
}

void UpdateActiveWindow() {
    if (QWidget* active = QApplication::activeWindow()) active->update();
}

}  // namespace

void CDiscDrive::CloseCheckingDialog() {
    if (!checkingDialog_) return;
    checkingDialog_->reject();
    delete checkingDialog_.data();
}

// A foundDisc_ of 0 means that no disc has been found yet; the outputs are then left untouched.
// Either pointer may be null when the caller does not need that value.
bool CDiscDrive::GetCurrentDisc(uint8_t* discNumber, QString* productCode) const {
    if (foundDisc_ == 0) return false;
    if (discNumber) *discNumber = foundDisc_;
    if (productCode) *productCode = foundProduct_;
    return true;
}

// Looks under the root recorded for this disc first and walks the data paths only if that fails.
// Any result other than kDiscNotFound ends the search and goes back as it is, so callers must also
// expect results such as kUpdateStarted.
int CDiscDrive::FindDisc(const QString& setCode, const QString& productCode, const QString& sequenceNumber,
                         uint8_t discNumber, CDiscMediator& mediator, QWidget* owner, bool checkUpdates,
                         bool exactSequence) {
    QString root;
    int result = kDiscNotFound;
    const bool hasRoot = GetWorkstationDiscRoot(productCode, discNumber, root, mediator);
    if (hasRoot) {
        result = IdentifyDisc(root, setCode, sequenceNumber, discNumber, mediator, owner, nullptr,
                              checkUpdates, exactSequence);
    }
    if (result != kDiscNotFound) return result;
    // The loop runs over a copy, so it stays valid if a call inside it changes dataPaths_.
    for (const QString& path : QStringList(dataPaths_)) {
        // This path was already tried above as the recorded root.
        if (hasRoot && path == root) continue;
        result = IdentifyDisc(path, setCode, sequenceNumber, discNumber, mediator, owner, nullptr,
                              checkUpdates, exactSequence);
        if (result == kDiscNotFound) continue;
        // Only a disc that was really found has its new place recorded; the other results end the
        // search without touching the data source.
        if (result == kDiscFound && mediator.library) {
            if (CDataSource* source = mediator.library->FindDataSource(productCode, discNumber))
                RecordDiscRoot(path, mediator, false, *source);
        }
        break;
    }
    return result;
}

// Empty on the first pass, when the user has not been asked to change anything yet, and also
// unless one single data path and the local CD drive are in use, as only then is it clear which
// disc "inserted" means. Uses promptText_ as the last search left it, so it must be called before
// SetPromptFromDiscInfo.
QString CDiscDrive::InsertedDiscLine(const CDiscMediator& mediator, int pass) const {
    if (pass == 0 || dataPaths_.size() != 1 || !mediator.library || !mediator.library->useLocalCdDrive)
        return {};
    const QString inserted = label_.discNumber >= kUnlabelledDisc
                                 ? QStringLiteral("You have inserted an ")
                                 : QStringLiteral("You have inserted disc: %1 %2")
                                       .arg(label_.silkScreen.product, label_.silkScreen.discNumber);
    return inserted + u' ' + promptText_ + QStringLiteral("\n\n");
}

// Fills promptProduct_ and promptText_ for the disc that is wanted. Without a SilkScreenID the
// text is just "Unknown Product"; the years and description are then not read.
void CDiscDrive::SetPromptFromDiscInfo(const CDiscMediator& mediator, const QString& section,
                                       const QString& separator) {
    promptProduct_ = DiscInfo(mediator, section, "SilkScreenProduct", kSilkScreenProductBuffer);
    const QString id = DiscInfo(mediator, section, "SilkScreenID", kDiscInfoBuffer);
    if (id.isEmpty()) {
        promptText_ = separator + kUnknownProduct;
        return;
    }
    promptText_ = separator + id + separator +
                  DiscInfo(mediator, section, "SilkScreenYears", kDiscInfoBuffer) + u' ' +
                  DoubleFirstAmpersand(DiscInfo(mediator, section, "SilkScreenDescription", kDiscInfoBuffer));
}

// Blocks until the user answers. The dialog's own OkPressed decides, not the result of exec.
bool CDiscDrive::RunSwapDialog(CDiscMediator& mediator, QWidget* owner, const QString& message) {
    CSwapDiscDlg dialog(mediator, swapDiscOkAlways, owner);
    dialog.SetMessage(message);
    dialog.exec();
    UpdateActiveWindow();
    return dialog.OkPressed();
}

// Searches, asks and searches again until something other than kDiscNotFound comes back or the
// user cancels. There is no limit on the passes, so kDiscNotFound from here means that the user
// gave up.
int CDiscDrive::PromptForDisc(const QString& setCode, const QString& productCode,
                              const QString& sequenceNumber, uint8_t discNumber, CDiscMediator& mediator,
                              QWidget* owner, bool checkUpdates) {
    // Set code "AB" and disc 3 give the section "ABDISC3".
    const QString section = QStringLiteral("%1DISC%2").arg(setCode).arg(discNumber);
    const bool localDrive = mediator.library && mediator.library->useLocalCdDrive;
    int result = kDiscNotFound;
    for (int pass = 0;; ++pass) {
        result =
            FindDisc(setCode, productCode, sequenceNumber, discNumber, mediator, owner, checkUpdates, true);
        if (result != kDiscNotFound) break;

        // The default text marks a missing entry, and the plain disc number then takes its place
        // in the message.
        QString discText =
            DiscInfo(mediator, section, "SilkScreenDiscNumber", kDiscInfoBuffer, QStringLiteral("NO ENTRY"));
        if (discText == u"NO ENTRY") discText = QString::number(discNumber);
        // Must come before SetPromptFromDiscInfo, which overwrites the promptText_ that this line
        // quotes.
        QString message = InsertedDiscLine(mediator, pass);
        // A message that starts with the inserted disc is longer, so its parts are set apart by
        // one line break instead of two.
        SetPromptFromDiscInfo(mediator, section,
                              message.isEmpty() ? QStringLiteral("\n\n") : QStringLiteral("\n"));
        message +=
            QStringLiteral("Please insert disc: %1 %2").arg(promptProduct_, discText) + u' ' + promptText_;
        if (!localDrive)
            message += QStringLiteral("\n\nVerify your data paths in the Setup | Data Paths... menu");
        if (!RunSwapDialog(mediator, owner, message)) return kDiscNotFound;
        // Emptied so that the next pass cannot quote the text of the wanted disc as that of the
        // inserted one.
        promptText_.clear();
    }
    // GetCurrentDisc answers from these two, so they change only for a disc that was found, not
    // for a started update.
    if (result == kDiscFound) {
        foundDisc_ = discNumber;
        foundProduct_ = productCode;
    }
    return result;
}

// Accepts any disc of a registered product and tries the likeliest places first: the roots of the
// wanted disc, then the roots of the other data sources, then the data paths. The library must
// exist, which RequestDisc checks. The set code and sequence number come from the first product,
// or are empty when there is none.
int CDiscDrive::FindAnyProductDisc(CDiscMediator& mediator, QWidget* owner, uint8_t wantedDisc,
                                   const QString& wantedProduct, uint8_t* foundDisc, QString* foundPath) {
    const CDiscLibrary& library = *mediator.library;
    const ProductEntry* first = library.products.empty() ? nullptr : &library.products.front();
    const QString setCode = first ? first->setCode : QString();
    const QString sequence = first ? first->sequenceNumber : QString();
    const auto attempt = [&](const QString& directory) {
        if (directory.isEmpty()) return int(kDiscNotFound);
        const int result =
            IdentifyDisc(directory, setCode, sequence, kAnyDisc, mediator, owner, foundDisc, true, true);
        // Set for every result but kDiscNotFound, so the caller can record where the disc was.
        if (result != kDiscNotFound) *foundPath = directory;
        return result;
    };

    QStringList tried;
    // Skipped when the caller names no disc (0) or a product the library does not know.
    if (wantedDisc > 0 && library.FindProduct(wantedProduct)) {
        for (const auto& source : library.dataSources) {
            if (source->discNumber != wantedDisc ||
                source->productCode.compare(wantedProduct, Qt::CaseInsensitive) != 0)
                continue;
            tried.append(source->root);
            // A nonzero result ends the search at once; this test relies on kDiscNotFound being 0.
            if (const int result = attempt(source->root)) return result;
        }
    }
    for (const auto& source : library.dataSources) {
        if (!library.FindProduct(source->productCode) || tried.contains(source->root)) continue;
        if (const int result = attempt(source->root)) return result;
        // The same directory on another drive counts as tried too.
        const QString tail = source->root.mid(2);
        if (std::none_of(tried.begin(), tried.end(),
                         [&](const QString& path) { return path.mid(2) == tail; }))
            tried.append(source->root);
    }
    // Last come the data paths, for a disc that lies under none of the recorded roots.
    for (const QString& path : QStringList(dataPaths_)) {
        if (const int result = attempt(path)) return result;
    }
    return kDiscNotFound;
}

// Both pointers are input and output and must not be null: they name the disc to look for first
// and receive the one that was found. They stay unchanged when the user cancels or an update
// starts.
int CDiscDrive::RequestDisc(CDiscMediator& mediator, QWidget* owner, uint8_t* discNumber,
                            QString* productCode) {
    if (!mediator.library) return kDiscNotFound;
    CDiscLibrary& library = *mediator.library;
    const QString name = library.products.empty() ? QString() : library.products.front().productName;
    for (int pass = 0;; ++pass) {
        uint8_t disc = 0;
        QString path;
        const int result = FindAnyProductDisc(mediator, owner, *discNumber, *productCode, &disc, &path);
        if (result == kUpdateStarted) return result;
        if (result == kDiscFound) {
            // Several products can share a disc number, and each matching source gets the path
            // recorded. The product code returned is that of the last match: with sources A and B
            // both on disc 1, it is B.
            for (const auto& source : library.dataSources) {
                if (source->discNumber != disc || !library.FindProduct(source->productCode)) continue;
                RecordDiscRoot(path, mediator, false, *source);
                *productCode = source->productCode;
            }
            *discNumber = disc;
            foundDisc_ = disc;
            foundProduct_ = *productCode;
            return result;
        }
        const QString message = InsertedDiscLine(mediator, pass) +
                                QStringLiteral("Please insert any registered %1 disc.").arg(name);
        if (!RunSwapDialog(mediator, owner, message)) return kDiscNotFound;
        promptText_.clear();
    }
}

// Looks only at the first data path and only for disc 1, with no set code, so it can tell of a
// started update but not of a found disc: every other result becomes kDiscNotFound. Does nothing
// when both the new data check and the update question are off.
int CDiscDrive::CheckForNewDisc(CDiscMediator& mediator, QWidget* owner) {
    if (dataPaths_.isEmpty() || (!checkNewData && !askSoftwareUpdate)) return kDiscNotFound;
    checkingDialog_ = new CCheckingCDDlg(mediator.scaler);
    // Shown without waiting for an answer, so that it stands on the screen while the disc is being
    // read.
    checkingDialog_->show();
    platform::Clock::KeepPainted();
    const int result =
        IdentifyDisc(dataPaths_.front(), QString(), QString(), 1, mediator, owner, nullptr, true, true);
    CloseCheckingDialog();
    return result == kUpdateStarted ? kUpdateStarted : kDiscNotFound;
}
