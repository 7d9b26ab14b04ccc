/*
 * Turns the product-code list into data sources, one per product and disc, then into a product
 * list with one entry per usable product, and keeps track of which is current. The constructor
 * runs these steps in a fixed order, each feeding on the one before, and ends by selecting the
 * first product. Later selections only look up what was loaded then, and failures go through one
 * report function that suppresses repeats.
 */
#include "data/disc_library.h"

#include <algorithm>

#include "data/disc_mediator.h"
#include "data/disc_text.h"
#include "platform/ini_file.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"

namespace {

constexpr int kMaxDiscNumber = 26;
constexpr int kProductCodeBuffer = 20;
constexpr int kFlagBuffer = 31;
constexpr int kSequenceLength = 8;
constexpr int kNameLength = 40;
constexpr int kSilkScreenProductBuffer = 16;
constexpr uint32_t kProductMissing = 25;

}  // namespace

// Only the word "false" turns the setting off: "FALSE" gives false, while "0", "no" or an empty
// value give true.
bool ReadUseLocalCdDrive(const QString& cdRegIniPath) {
    const QString value =
        ReadIniValue(cdRegIniPath, QStringLiteral("Setup"), QStringLiteral("UseLocalCDDrive"), kFlagBuffer);
    return value.compare(u"false", Qt::CaseInsensitive) != 0;
}

CDiscLibrary::CDiscLibrary(CDiscMediator& mediator, const QString& productCodeList) : mediator_(mediator) {
    installationProductCode =
        ReadIniValue(mediator.cdRegIniPath, QStringLiteral("ProductCode"), QStringLiteral("Product"),
                     kProductCodeBuffer, QStringLiteral("VYC"));
    useLocalCdDrive = ReadUseLocalCdDrive(mediator.cdRegIniPath);
    productCodes = ParseProductCodeList(productCodeList);
    LoadDataSources();
    BuildProductList();
    // Selection must come last, since it searches the finished data sources. There is no owner
    // window yet, so a report made here gets null.
    if (!products.empty()) SelectEntry(products.front(), nullptr);
}

CDiscLibrary::~CDiscLibrary() = default;

QStringList CDiscLibrary::ParseProductCodeList(const QString& list) {
    const QStringList tokens = list.split(u' ', Qt::SkipEmptyParts);
    QStringList codes;
    // Stepping by two skips the versions: "VYD 102 VYI 102" yields VYD and VYI. A code without its
    // version shifts the pairs, so "VYD VYI 102" yields VYD and 102.
    for (qsizetype i = 0; i < tokens.size(); i += 2)
        codes.append(tokens[i]);
    return codes;
}

void CDiscLibrary::LoadDataSources() {
    for (const QString& code : productCodes) {
        // A product's paths are the same for every disc: read once, they are copied to each.
        CDataSource product;
        if (!product.ReadProduct(code, mediator_)) continue;
        // A disc that cannot be read is skipped without ending the loop, so gaps in the numbering
        // are allowed. Sources end up in list order and, within a product, by rising disc number,
        // which BuildProductList relies on to find the first disc.
        for (int disc = 1; disc <= kMaxDiscNumber; ++disc) {
            auto source = std::make_unique<CDataSource>(product);
            if (source->ReadDisc(code, disc, mediator_)) dataSources.push_back(std::move(source));
        }
    }
}

void CDiscLibrary::BuildProductList() {
    const QString sharedIni = GetSharedIniPath();
    for (const QString& code : productCodes) {
        const auto first = std::find_if(dataSources.begin(), dataSources.end(),
                                        [&](const auto& source) { return source->productCode == code; });
        // Codes without any data source are dropped, and so is a code already entered, even in
        // different case.
        if (first == dataSources.end() || FindProduct(code)) continue;
        ProductEntry entry;
        entry.productCode = code;
        entry.setCode = (*first)->setCode;
        entry.discNumber = (*first)->discNumber;
        if (!sharedIni.isEmpty()) {
            entry.sequenceNumber =
                ReadIniValue(sharedIni, code, QStringLiteral("SequenceNumber"), kSequenceLength + 1);
        }
        // The section name joins set code and disc number: set AB with first disc 2 reads
        // [ABDISC2].
        entry.productName = ReadIniValue(mediator_.discInfoPath,
                                         QStringLiteral("%1DISC%2").arg(entry.setCode).arg(entry.discNumber),
                                         QStringLiteral("SilkScreenProduct"), kSilkScreenProductBuffer);
        if (entry.productName.isEmpty()) entry.productName = code.left(kNameLength);
        products.push_back(entry);
    }
}

const ProductEntry* CDiscLibrary::FindProduct(const QString& code) const {
    for (const ProductEntry& entry : products) {
        if (entry.productCode.compare(code, Qt::CaseInsensitive) == 0) return &entry;
    }
    return nullptr;
}

// The library keeps ownership of the returned source. Sources are held by unique_ptr, so the
// address stays good even if the vector grows.
CDataSource* CDiscLibrary::FindDataSource(const QString& code, int discNumber) const {
    for (const auto& source : dataSources) {
        if (source->productCode == code && source->discNumber == discNumber) return source.get();
    }
    return nullptr;
}

// An unlisted code leaves the current product and data source untouched. True means only that the
// code is listed, as SelectEntry may still have reported a missing source.
bool CDiscLibrary::SelectProduct(const QString& code, QWidget* owner) {
    const ProductEntry* entry = FindProduct(code);
    if (!entry) {
        ReportMissing(code, owner);
        return false;
    }
    SelectEntry(*entry, owner);
    return true;
}

void CDiscLibrary::SelectEntry(const ProductEntry& entry, QWidget* owner) {
    currentProductCode = entry.productCode.toUpper();
    currentDataSource = FindDataSource(currentProductCode, entry.discNumber);
    if (currentDataSource) {
        // A successful selection forgets the last reported code, so the same missing product is
        // reported anew afterwards.
        reportedMissing_.clear();
        return;
    }
    ReportMissing(entry.productCode, owner);
    // As the search left it: the last data source looked at.
    currentDataSource = dataSources.empty() ? nullptr : dataSources.back().get();
}

void CDiscLibrary::ReportMissing(const QString& code, QWidget* owner) {
    // One user step can select the same product more than once (the estimate mode, then the vehicle
    // files opened for it): the user is told once, and again only after another product was had.
    if (reportedMissing_.compare(code, Qt::CaseInsensitive) == 0) return;
    // Only one code is remembered: selecting missing products A, A, B, A reports A, then B, then A
    // again.
    reportedMissing_ = code;
    mediator_.Report(kProductMissing, kSourceProgram, code, owner, kReportFull, ZOV_HERE);
}
