/*
 * Puts one CDiscMediator, holding the settings, library and drive, behind flat calls that take the
 * mediator pointer as their handle. DiscLibCreate builds the parts in order and gives up
 * ownership, and DiscLibDestroy deletes the whole. In between, calls go to the part that can
 * answer, and several fall back on the first listed product when the caller names none. State
 * stays in the library from call to call: selecting a product moves the current data source, and
 * DiscLibIsDataAvailable sets the source whose paths DiscLibGetProductPaths then hands out.
 */
#include "data/disc_lib.h"

#include "data/cd_preferences_dlg.h"
#include "data/data_paths_dlg.h"
#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/disc_text.h"
#include "data/index_path_dlg.h"
#include "data/workstation_settings.h"
#include "platform/cd_drive.h"
#include "shared/error_report.h"

namespace {

// CDiscLibrary reports a product it does not list under the same number, so the two constants must
// stay equal.
constexpr uint32_t kProductMissing = 25;

// The pointer leads into the library's product vector, so it holds only while that vector is
// unchanged; it is null when no product was listed, and callers then pass empty codes on.
const ProductEntry* FirstProduct(const CDiscLibrary& library) {
    return library.products.empty() ? nullptr : &library.products.front();
}

}  // namespace

// A unique_ptr holds the mediator until the drive set-up has succeeded, so each failure destroys
// whatever was built and returns null; only the final release() passes ownership to the caller.
DiscLibHandle DiscLibCreate(CScreenScaler* scaler, const QString& libraryDirectory,
                            const QString& errorReportIniPath, const QString& softwareCode,
                            QString& productCodeList, const QString& setupIniName,
                            const QString& setupSection, const QString& zovIniPath,
                            SetHelpContextCallback helpContext, ShowHelpCallback help, bool singlePc) {
    auto mediator = std::make_unique<CDiscMediator>();
    mediator->scaler = scaler;
    mediator->errorReportIniPath = errorReportIniPath;
    mediator->softwareCode = softwareCode;
    mediator->zovIniPath = zovIniPath;
    mediator->helpContext = std::move(helpContext);
    mediator->help = std::move(help);
    mediator->singlePc = singlePc;
    mediator->setupIniName = setupIniName;
    mediator->setupSection = setupSection;
    mediator->SetLibraryDirectory(libraryDirectory);

    SkipLeadingSpaces(productCodeList);
    RemoveTrailingSpaces(productCodeList);
    mediator->settings = std::make_unique<CWorkstationSettings>(setupIniName, setupSection, singlePc);
    if (mediator->settings->IsValid()) {
        // The library's constructor reads INI paths from the mediator and may already report a
        // missing product through it, so the mediator's fields must be filled in before this step.
        mediator->library = std::make_unique<CDiscLibrary>(*mediator, productCodeList);
        mediator->drive = std::make_unique<CDiscDrive>();
        mediator->ok = mediator->drive->Setup(*mediator, nullptr);
    }
    if (!mediator->ok) return nullptr;
    return mediator.release();
}

// Deleting null is harmless in C++, so the result of a failed DiscLibCreate may be passed here
// too.
int DiscLibDestroy(DiscLibHandle handle) {
    delete handle;
    return 0;
}

// A result of 1 means the code is listed. If its data source cannot be found, the library reports
// that and the answer is still 1.
int DiscLibSelectProduct(DiscLibHandle handle, const QString& productCode) {
    if (!handle || !handle->library) return 0;
    return handle->library->SelectProduct(productCode, nullptr) ? 1 : 0;
}

int DiscLibGetProductCount(DiscLibHandle handle) {
    if (!handle || !handle->library) return 0;
    return static_cast<int>(handle->library->products.size());
}

QString DiscLibGetProductCode(DiscLibHandle handle) {
    if (!handle || !handle->library) return {};
    return handle->library->installationProductCode;
}

int DiscLibGetCurrentDataPath(DiscLibHandle handle, QString& buffer) {
    if (!handle || !handle->library) return 0;
    const CDiscLibrary& library = *handle->library;
    const CDataSource* source = library.currentDataSource;
    // With no products nothing was ever selected, so the first data source, if there is one,
    // stands in for the current one. The function returns 0 either way; only the buffer shows
    // whether a path was found.
    if (library.products.empty())
        source = library.dataSources.empty() ? nullptr : library.dataSources.front().get();
    if (source) GetDestIndexDirectory(buffer, *handle, *source);
    return 0;
}

std::optional<QString> DiscLibGetPromIndexPath(DiscLibHandle handle) {
    if (!handle || !handle->library || !handle->library->currentDataSource) return std::nullopt;
    return handle->library->currentDataSource->destPromIndexPath;
}

int DiscLibGetProductPaths(DiscLibHandle handle, DiscLibProductPaths& paths) {
    // Clearing first keeps paths of an earlier call from surviving when a handle or data source is
    // missing.
    paths = DiscLibProductPaths();
    if (!handle || !handle->library) return 0;
    // This pointer is set by DiscLibIsDataAvailable, which has to run first. It can differ from
    // the current source used for the PROM index below: after a check for disc 3, text and figures
    // come from disc 3 while the PROM index still comes from the selected product's source.
    if (const CDataSource* source = handle->library->availabilityDataSource) {
        QString joined;
        JoinRoot(joined, source->textPath, *source);
        paths.text = joined;
        JoinRoot(joined, source->figurePath, *source);
        paths.figure = joined;
        JoinRoot(joined, source->lumenarPath, *source);
        paths.lumenar = joined;
    }
    if (const CDataSource* source = handle->library->currentDataSource)
        paths.promIndex = source->destPromIndexPath;
    return 1;
}

int DiscLibIsDataAvailable(DiscLibHandle handle, uint8_t discNumber) {
    if (!handle || !handle->library) return 0;
    CDiscLibrary& library = *handle->library;
    if (library.currentProductCode.isEmpty()) return 0;
    for (const auto& source : library.dataSources) {
        // The pointer moves along with the search, so on a match it already rests on the confirmed
        // source when the function returns.
        library.availabilityDataSource = source.get();
        if (source->productCode == library.currentProductCode && source->discNumber == discNumber) return 1;
    }
    handle->Report(kProductMissing, kSourceProgram, library.currentProductCode, nullptr, kReportFull,
                   ZOV_HERE);
    return 0;
}

int DiscLibEnsureDiscFor(DiscLibHandle handle, uint8_t discNumber, const QString& setCode,
                         const QString& productCode) {
    if (!handle || !handle->library || !handle->drive) return 0;
    const ProductEntry* first = FirstProduct(*handle->library);
    // An explicit set code wins, then the first product's, then an empty one. The set and the
    // product fall back separately, so a caller may give either alone.
    const QString set = !setCode.isEmpty() ? setCode : first ? first->setCode : QString();
    QString product = productCode;
    QString sequence;
    if (product.isEmpty()) {
        if (first) {
            product = first->productCode;
            sequence = first->sequenceNumber;
        }
    } else if (const ProductEntry* entry = handle->library->FindProduct(product)) {
        sequence = entry->sequenceNumber;
    }
    const int result = handle->drive->FindDisc(set, product, sequence, discNumber, *handle,
                                               CDiscMediator::FrameWindow(), false, true);
    // Every result other than kDiscFound becomes 0 here, whereas the prompting calls below return
    // the drive's own result.
    return result == kDiscFound ? 1 : 0;
}

int DiscLibEnsureDisc(DiscLibHandle handle, uint8_t discNumber) {
    if (!handle || !handle->library || !handle->drive) return 0;
    const ProductEntry* first = FirstProduct(*handle->library);
    return handle->drive->PromptForDisc(
        first ? first->setCode : QString(), first ? first->productCode : QString(),
        first ? first->sequenceNumber : QString(), discNumber, *handle, CDiscMediator::FrameWindow(), true);
}

int DiscLibEnsureProductDisc(DiscLibHandle handle, uint8_t discNumber, const QString& productCode) {
    if (!handle || !handle->library || !handle->drive) return 0;
    CDiscLibrary& library = *handle->library;
    // Selection comes first because the set code below is read from the data source it makes
    // current. The product stays selected even when the user then cancels the prompt.
    if (!library.SelectProduct(productCode, nullptr)) return 0;
    const ProductEntry* entry = library.FindProduct(productCode);
    const QString setCode = library.currentDataSource ? library.currentDataSource->setCode : QString();
    return handle->drive->PromptForDisc(setCode, productCode, entry ? entry->sequenceNumber : QString(),
                                        discNumber, *handle, CDiscMediator::FrameWindow(), true);
}

// Both pointers carry values in as well as out, so the call is refused with 0 unless both are
// given.
int DiscLibRequestDisc(DiscLibHandle handle, uint8_t* discNumber, QString* productCode) {
    if (!handle || !handle->library || !handle->drive || !discNumber || !productCode) return 0;
    return handle->drive->RequestDisc(*handle, CDiscMediator::FrameWindow(), discNumber, productCode);
}

int DiscLibGetCurrentDisc(DiscLibHandle handle, uint8_t* discNumber, QString* productCode) {
    if (!handle || !handle->drive) return 0;
    return handle->drive->GetCurrentDisc(discNumber, productCode) ? 1 : 0;
}

int DiscLibGetStatusText(DiscLibHandle handle, QString& buffer) {
    if (!handle) return 0;
    buffer = handle->statusText;
    return 1;
}

int DiscLibGetDataPathCount(DiscLibHandle handle) {
    if (!handle || !handle->drive) return 0;
    return handle->drive->DataPathCount();
}

// Without settings there is nothing to forbid a change, hence 1 where the other calls answer 0.
int DiscLibIsPathChangeAllowed(DiscLibHandle handle) {
    if (!handle || !handle->settings) return 1;
    return handle->settings->IsPathChangeAllowed() ? 1 : 0;
}

int DiscLibGetLumenarSetting(DiscLibHandle handle, bool* flag) {
    if (!handle || !handle->settings || !flag) return 0;
    return handle->settings->GetLumenarFlag(*flag) ? 1 : 0;
}

int DiscLibIsCDRomDrive(DiscLibHandle handle, int driveNumber) {
    constexpr int kDriveCount = 26;
    // The range check keeps the letter within A to Z: 2 gives C, 25 gives Z, and 26 is refused.
    if (!handle || driveNumber < 0 || driveNumber >= kDriveCount) return 0;
    return platform::IsCdRomDrive(QChar(u'A' + driveNumber)) ? 1 : 0;
}

int DiscLibEditDataPaths(DiscLibHandle handle, SetHelpContextCallback helpContext, ShowHelpCallback help,
                         QWidget* owner) {
    if (!handle) return 0;
    // The setting is read from the INI again instead of taken from the library's useLocalCdDrive,
    // which is filled only at construction. The callbacks are moved in both branches, which is
    // sound because the first one returns.
    if (ReadUseLocalCdDrive(handle->cdRegIniPath)) {
        CIndexPathDlg dialog(handle, std::move(helpContext), std::move(help), owner);
        return dialog.exec();
    }
    CDataPathsDlg dialog(handle, std::move(helpContext), std::move(help), owner);
    return dialog.exec();
}

int DiscLibShowCDPreferences(DiscLibHandle handle, SetHelpContextCallback helpContext, ShowHelpCallback help,
                             QWidget* owner) {
    if (!handle || !handle->library || !handle->drive) return 0;
    CCDPreferencesDlg dialog(*handle, std::move(helpContext), std::move(help), owner);
    return dialog.exec();
}

int DiscLibCheckForNewDisc(DiscLibHandle handle, QWidget* owner) {
    if (!handle || !handle->drive) return 0;
    return handle->drive->CheckForNewDisc(*handle, owner);
}

// The flag comes back as passed, not as stored: 5 stores true and returns 5. A return of 0
// therefore means either that the check was switched off or that there was no drive.
int DiscLibSetCheckNewData(DiscLibHandle handle, int flag) {
    if (!handle || !handle->drive) return 0;
    handle->drive->checkNewData = flag != 0;
    return flag;
}

int DiscLibSetAskSoftwareUpdate(DiscLibHandle handle, int flag) {
    if (!handle || !handle->drive) return 0;
    handle->drive->askSoftwareUpdate = flag != 0;
    return flag;
}
