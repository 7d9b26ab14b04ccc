/*
 * Loads and saves the filter flags through one key table, and tests or formats single PROM
 * records. The flags are plain data: ReadPromFilterSettings returns them by value,
 * PromPassesFilter tests a record against them and SavePromFilterSettings writes them back. The
 * two selection globals are only defined here and play no part in the filter.
 */
#include "screens/prom/prom_selection_filter.h"

#include "platform/ini_file.h"
#include "shared/app_paths.h"

uint32_t SelectedPromNumber = 0;
int SelectedPromYear = kNoYear;

namespace {

const QString kSection = QStringLiteral("PROM Selection");

struct FlagKey {
    const char* key;
    bool PromFilterFlags::*flag;
};
// Reader and writer both walk this table, so a flag added here is loaded and saved alike;
// PromPassesFilter names its flags itself and has to be extended separately.
constexpr FlagKey kKeys[] = {
    {"Manual", &PromFilterFlags::manual},         {"Automatic", &PromFilterFlags::automatic},
    {"Federal", &PromFilterFlags::federal},       {"Nationwide", &PromFilterFlags::nationwide},
    {"California", &PromFilterFlags::california}, {"Altitude", &PromFilterFlags::altitude},
    {"Export", &PromFilterFlags::exportMarket},
};

}  // namespace

PromFilterFlags ReadPromFilterSettings() {
    PromFilterFlags flags;
    // A missing key reads as the default 1 and leaves its flag on; a stored 0, 2 or other number
    // turns it off.
    for (const FlagKey& key : kKeys)
        flags.*key.flag =
            platform::GetProfileInt(GetSharedIniPath(), kSection, QLatin1String(key.key), 1) == 1;
    return flags;
}

void SavePromFilterSettings(const PromFilterFlags& flags) {
    for (const FlagKey& key : kKeys) {
        platform::WriteProfileString(GetSharedIniPath(), kSection, QLatin1String(key.key),
                                     flags.*key.flag ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

bool PromPassesFilter(const CPromRecord& record, const PromFilterFlags& flags) {
    // With manual off, a record marked only ManualTransmission fails whatever its markets, while
    // one also marked AutomaticTransmission can still pass through that flag. A record with no
    // market set never passes.
    const bool transmission =
        (record.ManualTransmission && flags.manual) || (record.AutomaticTransmission && flags.automatic);
    const bool emissions = (record.Federal && flags.federal) || (record.Nationwide && flags.nationwide) ||
                           (record.California && flags.california) || (record.Altitude && flags.altitude) ||
                           (record.Export && flags.exportMarket);
    return transmission && emissions;
}

QString PromSelectionLine(const CPromRecord& record) {
    const QChar tab = QLatin1Char('\t');
    return record.ModelYear + tab + record.BroadcastCode + QLatin1Char('/') + record.ExternalId + tab +
           record.ScanToolId + tab + record.PromNumber + tab + FormatCalibrationDate(record.CalibrationDate) +
           tab + record.EcmNumber;
}
