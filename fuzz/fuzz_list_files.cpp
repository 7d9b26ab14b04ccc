// The list files of the vehicle lists (YMMLIST.DAT and the three name files): with any one of them
// damaged, the years, each year's makes and each make's models are listed, and each build ends in
// its result with a list its count names.
#include <cstdlib>

#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "fuzz_disc.h"

namespace {

const fuzz::DiscFile kFiles[] = {
    {"INDEX", "YMMLIST.DAT"}, {"INDEX", "YEARSTR.DAT"}, {"INDEX", "MAKESTR.DAT"}, {"INDEX", "MODELSTR.DAT"}};

constexpr size_t kMostWalked = 16;

template <typename List>
void CheckCount(int count, const List& list) {
    if (count < 0 || size_t(count) > list.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(kFiles);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareDiscDrive();
    fuzz::DiscInput input(kFiles, data, size);
    if (!input.valid()) return 0;
    FreeVehicleLists();
    g_nDataSetMask = kDomesticDataSet | kImportDataSet;
    SetVehicleDataMode(QStringLiteral("C:\\DISC\\INDEX"), kVehicleListFiles);
    QString path;
    int years = 0;
    (void)BuildYearList(years, path);
    CheckCount(years, g_pYearList);
    const std::vector<CodeNameEntry> yearList(g_pYearList.begin(), g_pYearList.begin() + years);
    for (size_t y = 0; y < yearList.size() && y < kMostWalked; ++y) {
        int makes = 0;
        (void)BuildMakeList(yearList[y].code, makes, path);
        CheckCount(makes, g_pMakeList);
        const std::vector<CodeNameEntry> makeList(g_pMakeList.begin(), g_pMakeList.begin() + makes);
        for (size_t m = 0; m < makeList.size() && m < kMostWalked; ++m) {
            int models = 0;
            (void)BuildModelList(yearList[y].code, makeList[m].code, models, path);
            CheckCount(models, g_pModelList);
        }
    }
    SetVehicleDataMode(QString(), 0);
    FreeVehicleLists();
    return 0;
}
