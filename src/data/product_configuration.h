// The values that fix what kind of installation and edition this is. They are read once at start-up
// from the [Product] section of ZOV.INI, before the main frame exists, and never change during a run.
// Missing or unreadable values take their defaults: a single PC, every edition flag off.
//
// [Product]
//   InstallKind=1            a network workstation; any other value a single PC
//   TsbEdition=1             vehicle selection leads straight to the vehicle's TSB list
//   VehicleListFiles=1       vehicles come from the list files of the program directory
//   MaintenanceEdition=1     the maintenance edition (adds its product code to the product list)
//   OlvenmarkProduct=1       the parts-and-labour product is served beside the repair data
#pragma once

#include <QString>

enum class InstallKind { SinglePc = 0, NetworkWorkstation = 1 };

struct ProductConfiguration {
    InstallKind installKind = InstallKind::SinglePc;
    bool tsbEdition = false;
    bool vehicleListFiles = false;
    bool maintenanceEdition = false;
    bool olvenmarkProduct = false;

    bool IsNetworkWorkstation() const { return installKind == InstallKind::NetworkWorkstation; }
};

// Reads the [Product] section of an INI file (ZOV.INI).
ProductConfiguration LoadProductConfiguration(const QString& zovIniPath);

// The configuration of this run: set once by the start-up; the defaults until then.
const ProductConfiguration& CurrentProductConfiguration();
void SetProductConfiguration(const ProductConfiguration& configuration);
