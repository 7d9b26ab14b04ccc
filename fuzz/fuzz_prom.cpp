// The PROM index files: with any one of roms.idx, the RPO and ECM files, PROMIDX.IDX or TSBLKUP.IDX
// damaged, each model year is opened, its PROMs are found by vehicle, engine, scan-tool ID and
// external ID and by number, their RPO and ECM texts read, their supersessions followed and the
// bulletins of their comments looked up; every look-up ends in its result.
#include <cstdlib>

#include "data/navigation_state.h"
#include "fuzz_disc.h"
#include "screens/prom/bulletin_references.h"
#include "screens/prom/prom_chain.h"
#include "screens/prom/prom_record.h"
#include "screens/prom/prom_selection_index.h"
#include "screens/prom/prom_year_files.h"
#include "screens/prom/rpo_ecm_index.h"
#include "screens/prom/tsb_lookup.h"
#include "shared/app_paths.h"

namespace {

// Joins adjacent string literals, so "1994" gives 1994roms.idx, 1994rpo0.idx and 1994ecm0.idx. The
// argument must therefore be a literal, not a variable.
#define ZOV_YEAR(year)                                      \
    {"PROM", year "roms.idx"}, {"PROM", year "rpo0.idx"}, { \
        "PROM", year "ecm0.idx"                             \
    }
// Three files for each of three years and two shared ones make eleven entries.
const fuzz::DiscFile kFiles[] = {
    ZOV_YEAR("1994"), ZOV_YEAR("1995"), ZOV_YEAR("1996"), {"PROM", "PROMIDX.IDX"}, {"PROM", "TSBLKUP.IDX"}};
#undef ZOV_YEAR

struct Vehicle {
    const char* year;
    const char* make;
    const char* model;
};
// Each year here needs its ZOV_YEAR entry in kFiles; 1996 is walked twice, with different makes.
const Vehicle kVehicles[] = {{"1994", "HARLAN", "TELLUS 2.0L SEDAN"},
                             {"1995", "HARLAN", "TELLUS 2.4L WAGON"},
                             {"1996", "HARLAN", "PELLAM 3.1L VAN"},
                             {"1996", "KESTREL", "KESTREL ESTATE 2.0L"}};

// Limits the PROMs walked for each engine, not for the whole vehicle.
constexpr size_t kMostNumbers = 8;

void ReadTexts(const CPromRecord& prom) {
    CRpoRecord rpo;
    (void)LookupRpo(rpo, prom.EngineRpo);
    // The last three characters of each item serve as its RPO code: "ABCDE" looks up "CDE". An
    // item of three characters or fewer is used whole.
    for (const QStringList* list : {&prom.Transmissions, &prom.Emissions, &prom.AxleRatios, &prom.Tires})
        for (const QString& item : *list)
            (void)LookupRpo(rpo, item.right(3));
    CEcmEntry ecm;
    (void)ReadEcmRecord(ecm, prom.EcmNumber);
}

// Follows one PROM through everything its record leads to. A number without a record ends the walk
// at once, which is how the out-of-range numbers from WalkVehicle() are expected to finish.
void WalkProm(uint32_t number, int yearRef, const Vehicle& vehicle) {
    CPromRecord prom;
    if (!LookupPromRecord(number, yearRef, prom)) return;
    // A record that was found must carry exactly two comment lines, whatever the damage.
    if (prom.CommentLines.size() != 2) std::abort();
    ReadTexts(prom);
    const std::vector<PromChainEntry> chain = BuildSupersessionChain(number, yearRef);
    // The chain must stay within its limit even if damaged supersessions lead back to an earlier
    // PROM.
    if (chain.size() > size_t(kMostChainEntries)) std::abort();
    QStringList numbers;
    QStringList filtered;
    // Each comment line is filtered on its own first; the numbers are then collected from the
    // filtered lines together and looked up one by one.
    for (const QString& line : prom.CommentLines) {
        QString kept;
        FilterBulletinReferences(QStringLiteral("H"), line, kept);
        filtered << kept;
    }
    CollectBulletinNumbers(filtered, numbers);
    for (const QString& bulletin : numbers)
        (void)LookupTsbBulletin(bulletin, prom, nullptr);
    // Searches again with the IDs the record itself holds, so damaged text from one file becomes
    // the key for the others. The engine is left empty in both searches.
    PromNumbers found;
    (void)FindPromsByScanToolId(prom.ScanToolId, QLatin1String(vehicle.year), QLatin1String(vehicle.make),
                                QLatin1String(vehicle.model), QString(), found);
    (void)FindPromsByExternalId(prom.ExternalId.left(4), prom.BroadcastCode, QLatin1String(vehicle.year),
                                QLatin1String(vehicle.make), QLatin1String(vehicle.model), QString(), found);
}

void WalkVehicle(const Vehicle& vehicle) {
    const QString year = QLatin1String(vehicle.year);
    if (OpenPromYearFiles(year)) {
        // Taken only once the year's files are open, then handed to every record look-up of this
        // vehicle.
        const int yearRef = OpenPromYear();
        QStringList engines;
        (void)ListPromEngines(year, QLatin1String(vehicle.make), QLatin1String(vehicle.model), engines);
        // The empty engine adds a search without one, so the vehicle is searched even when no
        // engines are listed.
        engines.prepend(QString());
        for (const QString& engine : engines) {
            PromNumbers numbers;
            (void)FindPromsByVehicle(year, QLatin1String(vehicle.make), QLatin1String(vehicle.model), engine,
                                     numbers);
            for (size_t i = 0; i < numbers.size() && i < kMostNumbers; ++i)
                WalkProm(numbers[i], yearRef, vehicle);
        }
        // Records by number, the ones past the end included.
        for (uint32_t number : {0u, 1u, 2u, 3u, 4u, 0xFFFFFFFFu})
            WalkProm(number, yearRef, vehicle);
    }
    // Runs whether or not the files opened, so the next vehicle starts with none left open.
    ClosePromYearFiles();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(kFiles);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareDiscDrive();
    // The initialiser runs once, on the first input, and points IndexDirectory at the disc copy's
    // PROM folder before any year is opened.
    static const bool paths = [] {
        SetHostDirectory(QStringLiteral("C:\\HOST"));
        return platform::WriteProfileString(GetSharedIniPath(), QStringLiteral("Paths"),
                                            QStringLiteral("IndexDirectory"),
                                            QStringLiteral("C:\\DISC\\PROM"));
    }();
    (void)paths;
    fuzz::DiscInput input(kFiles, data, size);
    if (!input.valid()) return 0;
    for (const Vehicle& vehicle : kVehicles) {
        // Reset for each vehicle, so that nothing one walk leaves behind changes the next and an
        // input gives the same run each time.
        g_navigationState = NavigationState();
        WalkVehicle(vehicle);
    }
    return 0;
}
