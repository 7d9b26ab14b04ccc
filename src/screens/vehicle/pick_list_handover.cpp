/*
 * Writes the current vehicle into PICKLIST.INI for other programs. PickListEntryOf copies names
 * and codes out of the vehicle, and WritePickListHandOver registers the program title and then
 * writes the section of that name, with the model-group code split in two by SplitModelGroupCode.
 * The vehicle's codes must be up to date before the entry is made.
 */
#include "screens/vehicle/pick_list_handover.h"

#include <algorithm>
#include <utility>

#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/product_list.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"

namespace {

constexpr unsigned kProgramTitleString = 0xE000;
// Items are cut to this many characters before they are compared with the title.
constexpr int kItemLength = 145;
const QString kParameters = QStringLiteral("Parameters");
const QString kDefaultProduct = QString::fromLatin1(kRepairProductType);

QString Number(unsigned value) {
    return QString::number(value);
}

// Lists the title under [Parameters] unless an item already names it (case counts).
void ListTitle(const QString& title) {
    const int count = platform::GetProfileInt(kPickListIni, kParameters, QStringLiteral("NumberOfItems"), 0);
    for (int i = 1; i <= count; ++i) {
        const QString item =
            platform::GetProfileString(kPickListIni, kParameters, QStringLiteral("Item%1").arg(i),
                                       QStringLiteral("FALSE"))
                .left(kItemLength);
        // Already listed, so repeated hand-overs do not lengthen the list.
        if (item == title) return;
    }
    // With two items and no match, NumberOfItems becomes 3 and the title goes to Item3. A missing
    // or negative count starts at Item1.
    const int next = std::max(count, 0) + 1;
    platform::WriteProfileString(kPickListIni, kParameters, QStringLiteral("NumberOfItems"),
                                 QString::number(next));
    platform::WriteProfileString(kPickListIni, kParameters, QStringLiteral("Item%1").arg(next), title);
}

}  // namespace

HandOverModelCodes SplitModelGroupCode(VehicleCode modelGroupCode) {
    const unsigned value = modelGroupCode.value();
    // The base itself gives {0, 0}, the base plus 5 gives {0, 5}, and 12, if below the base, gives
    // {12, 0}.
    if (value >= kFirstGenericGroup) return {0, value - kFirstGenericGroup};
    return {value, 0};
}

PickListEntry PickListEntryOf(const CurrentVehicle& vehicle) {
    PickListEntry entry;
    entry.yearName = vehicle.yearName;
    entry.makeName = vehicle.makeName;
    entry.modelName = vehicle.modelName;
    entry.yearCode = vehicle.yearCode;
    entry.makeCode = vehicle.makeCode;
    entry.modelGroupCode = vehicle.modelGroupCode;
    return entry;
}

void WritePickListHandOver(const PickListEntry& entry) {
    const HandOverModelCodes codes = SplitModelGroupCode(entry.modelGroupCode);
    const QString title = LoadResString(kProgramTitleString);
    // Without a title there is no section of ours to write.
    if (title.isEmpty()) return;
    ListTitle(title);

    const int64_t now = platform::Clock::UnixTime();
    // An empty product code is replaced, so ProductOption always has a value.
    QString product = DiscLibGetProductCode(GetDiscLibrary());
    if (product.isEmpty()) product = kDefaultProduct;
    const std::pair<const char*, QString> values[] = {
        {"ProductOption", product},
        {"Year", entry.yearName},
        {"Make", entry.makeName},
        {"Model", entry.modelName},
        {"Category", entry.categoryTitle},
        {"Section", entry.sectionTitle},
        {"YearCode", Number(entry.yearCode)},
        {"MakeCode", Number(entry.makeCode)},
        {"ModelCode", Number(codes.modelCode)},
        {"GenericModelCode", Number(codes.genericModelCode)},
        {"CategoryCode", Number(entry.categoryCode)},
        {"SectionCode", Number(entry.sectionCode)},
        {"Date", FormatTime("%x", now)},
        {"Time", FormatTime("%X", now)},
    };
    // Every key is written each time, so empty titles and zero codes overwrite those of an earlier
    // vehicle.
    for (const auto& [key, value] : values)
        platform::WriteProfileString(kPickListIni, title, QString::fromLatin1(key), value);
}
