// The vehicle database of a disc: VEHICLE.DAT (a record of its own for every vehicle, and one with
// vehicle index 0 for every model-group membership), INDEX2.IDX (the names of years, makes, models,
// sections, categories, bulletin facets and model groups) and the four list files of the list-file
// mode (YMMLIST.DAT, YEARSTR.DAT, MAKESTR.DAT, MODELSTR.DAT), which list the generic model groups.
// Vehicle indexes must have been assigned. A key given twice is refused with a reason.
#pragma once

#include <QString>

#include "disc_files.h"
#include "sample_set.h"

namespace samplekit {

constexpr int kVehicleRecordLength = 9;
constexpr int kNameRecordLength = 45;
constexpr int kGenericGroupCode = 32000;

// Name record types of INDEX2.IDX.
enum NameType : uint8_t {
    kYearName = 1,
    kMakeName = 2,
    kModelName = 3,
    kSectionName = 4,
    kCategoryName = 5,
    kSymptomName = 6,
    kSystemName = 7,
    kOtherName = 8,
    kGroupName = 9,
};

bool WriteVehicleFiles(const SampleSet& set, NamedFiles* out, QString* error);

}  // namespace samplekit
