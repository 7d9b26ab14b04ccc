/*
 * Reads the [Product] section into a plain value and keeps one copy for the whole process. Loading
 * and publishing are separate steps: LoadProductConfiguration only returns its result, and
 * CurrentProductConfiguration goes on giving the old values until SetProductConfiguration stores
 * the new ones.
 */
#include "data/product_configuration.h"

#include "platform/ini_file.h"

namespace {

const QString kSection = QStringLiteral("Product");
constexpr int kNetworkWorkstation = 1;

ProductConfiguration g_configuration;

// Any non-zero number sets the flag, not just 1; the default of 0 passed here is what turns a
// missing key into false.
bool ReadFlag(const QString& iniPath, const char* key) {
    return platform::GetProfileInt(iniPath, kSection, QString::fromLatin1(key), 0) != 0;
}

}  // namespace

ProductConfiguration LoadProductConfiguration(const QString& zovIniPath) {
    ProductConfiguration configuration;
    if (platform::GetProfileInt(zovIniPath, kSection, QStringLiteral("InstallKind"), 0) ==
        kNetworkWorkstation)
        configuration.installKind = InstallKind::NetworkWorkstation;
    configuration.tsbEdition = ReadFlag(zovIniPath, "TsbEdition");
    configuration.vehicleListFiles = ReadFlag(zovIniPath, "VehicleListFiles");
    configuration.maintenanceEdition = ReadFlag(zovIniPath, "MaintenanceEdition");
    configuration.olvenmarkProduct = ReadFlag(zovIniPath, "OlvenmarkProduct");
    return configuration;
}

const ProductConfiguration& CurrentProductConfiguration() {
    return g_configuration;
}

void SetProductConfiguration(const ProductConfiguration& configuration) {
    g_configuration = configuration;
}
