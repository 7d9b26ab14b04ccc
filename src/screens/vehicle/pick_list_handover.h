// PICKLIST.INI: the hand-over file through which the programs of the family tell each other the
// vehicle in use. It lies in the Windows directory; every program that takes part writes one section
// named after its program title and lists that title under [Parameters]:
//
//   [Parameters]  NumberOfItems=n, Item1 ... Itemn: the program titles
//   [<title>]     ProductOption, Year, Make, Model, Category, Section, YearCode, MakeCode, ModelCode,
//                 GenericModelCode, CategoryCode, SectionCode, Date, Time; Control is another program's
//
// A model-group code of kFirstGenericGroup or more is written as GenericModelCode (less that base) with
// ModelCode 0, any other as ModelCode with GenericModelCode 0. Write failures are not reported.
#pragma once

#include <QString>
#include <cstdint>

#include "data/vehicle_code.h"

inline constexpr const char* kPickListIni = "PICKLIST.INI";

struct PickListEntry {
    QString yearName;
    QString makeName;
    QString modelName;
    uint8_t yearCode = 0;
    uint8_t makeCode = 0;
    VehicleCode modelGroupCode;  // as the current vehicle holds it
    QString categoryTitle;
    QString sectionTitle;
    uint8_t categoryCode = 0;
    uint8_t sectionCode = 0;
};

struct CurrentVehicle;

// The vehicle's names and codes as an entry, with no category or section.
PickListEntry PickListEntryOf(const CurrentVehicle& vehicle);

// Writes this program's section (its title is string 0xE000 of the product library), adding the
// title to [Parameters] when it is not listed yet.
void WritePickListHandOver(const PickListEntry& entry);

// The two model codes of the hand-over for a model-group code.
struct HandOverModelCodes {
    unsigned modelCode = 0;
    unsigned genericModelCode = 0;
};
HandOverModelCodes SplitModelGroupCode(VehicleCode modelGroupCode);
