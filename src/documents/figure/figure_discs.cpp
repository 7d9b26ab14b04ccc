/*
 * Passes the figure document's disc questions on to the run's disc library. The library and the
 * product selection are looked up at each call and not stored here, so a changed selection counts
 * from the next call on.
 */
#include "documents/figure/figure_discs.h"

#include "data/disc_lib.h"
#include "data/product_list.h"

namespace {

class DiscLibraryFigureDiscs : public FigureDiscs {
public:
    int EnsureDiscFor(uint8_t discNumber) override {
        return DiscLibEnsureDiscFor(GetDiscLibrary(), discNumber, g_strCurrentProductType,
                                    g_strCurrentProduct);
    }
    int EnsureDisc(uint8_t discNumber) override { return DiscLibEnsureDisc(GetDiscLibrary(), discNumber); }
    QString FigureRoot() override {
        DiscLibProductPaths paths;
        DiscLibGetProductPaths(GetDiscLibrary(), paths);
        return paths.figure.value_or(QString());
    }
};

}  // namespace

std::unique_ptr<FigureDiscs> MakeDiscLibraryFigureDiscs() {
    return std::make_unique<DiscLibraryFigureDiscs>();
}
