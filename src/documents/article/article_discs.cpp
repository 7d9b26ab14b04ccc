/*
 * Forwards the document's disc questions to the run's disc library and keeps no state of its own.
 * The library and, where needed, the current product are looked up at each call, so a later change
 * of product takes effect at once.
 */
#include "documents/article/article_discs.h"

#include "data/disc_lib.h"
#include "data/product_list.h"

namespace {

class DiscLibraryDiscs : public ArticleDiscs {
public:
    int EnsureProductDisc(uint8_t discNumber) override {
        return DiscLibEnsureProductDisc(GetDiscLibrary(), discNumber, g_strCurrentProduct);
    }
    bool IsDataAvailable(uint8_t discNumber) override {
        return DiscLibIsDataAvailable(GetDiscLibrary(), discNumber) != 0;
    }
    QString TextPath() override {
        DiscLibProductPaths paths;
        DiscLibGetProductPaths(GetDiscLibrary(), paths);
        return paths.text.value_or(QString());
    }
    int EnsureDisc(uint8_t discNumber) override { return DiscLibEnsureDisc(GetDiscLibrary(), discNumber); }
};

}  // namespace

std::unique_ptr<ArticleDiscs> MakeDiscLibraryDiscs() {
    return std::make_unique<DiscLibraryDiscs>();
}
