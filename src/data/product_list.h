// The data products the viewer serves, which one is current, and the data-set mask derived from it.
// Module state, filled once by the disc-library start and changed by every product selection:
// the repair and estimating product lists (codes with versions), one data-set map per product type,
// the current product type and code, the data-set mask and the disc-library handle. One thread only.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class CDiscMediator;

inline constexpr const char* kRepairProductType = "VYC";
inline constexpr const char* kEstimateProductType = "KOBUL";

// Data-set bits of a vehicle (and of the mask).
inline constexpr uint16_t kDomesticDataSet = 0x80;
inline constexpr uint16_t kImportDataSet = 0x40;
inline constexpr int kDataSetMapSize = 16;

// The current product type and code; the article and figure documents pass both to the disc checks.
extern QString g_strCurrentProductType;
extern QString g_strCurrentProduct;
// The data sets offered: a vehicle is offered when its data-set flags share a bit with it.
extern uint16_t g_nDataSetMask;

struct ProductCodes {
    QStringList codes;
    QStringList versions;
};

// Made by the start-up before the main frame: sets the two product types, fills both data-set maps
// with blanks and empties the lists.
class CProductCodeList {
public:
    CProductCodeList();
    virtual ~CProductCodeList() = default;
};

// Empties and fills both lists and both maps; returns the product-list text for the disc library
// ("VYD 102 VYI 102 ... KOBUL 101"). The maintenance edition adds its product after KPI.
QString FillProductLists(bool maintenanceEdition);

const ProductCodes& RepairProducts();
const ProductCodes& EstimateProducts();
// The list of a product type: the estimating list for "KOBUL", the repair list for any other type.
const ProductCodes& ProductsOfType(const QString& productType);
// Entry i is the product that serves data-set bit (0x80 >> i) of a vehicle, for a product type.
const QStringList& DataSetProductMap(const QString& productType);

// The disc-library handle; null before the start and after a failed one.
CDiscMediator* GetDiscLibrary();
void SetDiscLibrary(CDiscMediator* discLibrary);

// Creates the disc library from the product lists at start-up and keeps its handle; sets the flags
// of the new-data check and the software-update offer. 1 done, 0 failure (reported).
int StartDiscLibrary();

// Makes a product type current: the product is productName or, when it is empty, the type's first
// code. Selects it in the disc library and rebuilds the mask; 0 when no product results.
int SelectProduct(CDiscMediator* discLibrary, const QString& productType, const QString& productName);
// The type that the shared INI's [Setup] EstimateSelected chooses ("TRUE": estimating), selected.
QString SelectProductFromIni();

// True when the list of the type holds a code.
bool IsProductAvailable(CDiscMediator* discLibrary, const QString& productType);
// The mask of the current type's list: 0x80 for VYD and KPD, 0x40 for VYI and KPI, both for others.
void BuildDataSetMask();

// Starts the workstation setup program of the host directory for a data update and waits, keeping
// the windows painted, until it has ended; the frame's tool bar is disabled meanwhile. 1 it ran,
// 0 it could not be started (error 32 reported).
int RunSetupDataUpdate();

// Forgets the chosen vehicle (no year, make or model) and, on a network workstation, runs the data
// update and gives the frame the focus back: 1 done, 0 when the data update could not be started.
int ResetVehicleSelection();
