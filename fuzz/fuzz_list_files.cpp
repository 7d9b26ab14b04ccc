// The list files of the vehicle lists (YMMLIST.DAT and the three name files): with any one of them
// damaged, the years, each year's makes and each make's models are listed, and each build ends in
// its result with a list its count names.
#include <cstdlib>

#include "fuzz_disc.h"
#include "fuzz_vehicles.h"

namespace {

const fuzz::DiscFile kFiles[] = {
    {"INDEX", "YMMLIST.DAT"}, {"INDEX", "YEARSTR.DAT"}, {"INDEX", "MAKESTR.DAT"}, {"INDEX", "MODELSTR.DAT"}};

constexpr size_t kMostWalked = 16;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(kFiles);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareDiscDrive();
    fuzz::DiscInput input(kFiles, data, size);
    if (!input.valid()) return 0;
    fuzz::UseDiscVehicleListFiles();
    fuzz::ForEachListedVehicle(kMostWalked, [](uint8_t, uint8_t, VehicleCode) {});
    fuzz::ReleaseDiscVehicles();
    return 0;
}
