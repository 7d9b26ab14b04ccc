/*
 * Asks the disc library for products and for the Lumenar directory of a disc. The request runs in
 * steps, each needing the one before: get a disc, select its product if wanted, check its data,
 * read the paths.
 */
#include "data/lumenar_directory.h"

#include "data/disc_lib.h"
#include "data/product_list.h"
#include "shared/error_report.h"

namespace {

constexpr uint32_t kErrorNoProducts = 27;

}  // namespace

bool LumenarHasProducts() {
    if (DiscLibGetProductCount(GetDiscLibrary()) > 0) return true;
    ReportErrorBrief(kErrorNoProducts, kSourceProgram, QString(), 0, "", "");
    return false;
}

std::optional<QString> RequestLumenarDirectory(bool selectProduct) {
    CDiscMediator* discLibrary = GetDiscLibrary();
    uint8_t disc = 0;
    QString product;
    DiscLibGetCurrentDisc(discLibrary, &disc, &product);
    if (DiscLibRequestDisc(discLibrary, &disc, &product) != 1) return std::nullopt;
    if (selectProduct && DiscLibSelectProduct(discLibrary, product) == 0) return std::nullopt;
    if (DiscLibIsDataAvailable(discLibrary, disc) == 0) return std::nullopt;
    // Read last, so that the paths follow a product selected above.
    DiscLibProductPaths paths;
    DiscLibGetProductPaths(discLibrary, paths);
    return paths.lumenar;
}
