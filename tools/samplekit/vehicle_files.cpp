/*
 * Turns the sample set into fixed-length records and hands them, with the layout of their keys, to
 * AppendRecordFile. VehicleDat, NameFile and ListFiles each build their records in memory before
 * appending, and WriteVehicleFiles runs them in that order until one fails. Keys are checked for
 * repeats while records are gathered, so that the message can name the offending key or model.
 */
#include "vehicle_files.h"

#include <QSet>
#include <map>

#include "fixed_record.h"

namespace samplekit {

namespace {

constexpr int kNameWidth = 40;
constexpr int kListNameWidth = 24;
constexpr int kYearTextWidth = 4;

// Group and model belong to the keys and are stored high byte first, so comparing bytes orders
// them by number: group 32000 is 7D 00. The vehicle index is in no key and is stored low byte
// first.
QByteArray VehicleRecord(const Vehicle& vehicle, uint16_t group, uint16_t vehicleIndex) {
    return FixedRecord(kVehicleRecordLength)
        .u8(0, vehicle.year)
        .u8(1, vehicle.make)
        .u16be(2, group)
        .u16be(4, vehicle.model)
        .u8(6, vehicle.dataSets)
        .u16le(7, vehicleIndex)
        .bytes();
}

// The first five bytes are the key, and the type decides how they are used. A model fills them
// with year, make and model, a section only the last two with its code, a facet the second and
// third with category and code. Unused parts are 0.
QByteArray NameRecord(NameType type, uint8_t first, uint8_t second, uint16_t third, const QByteArray& name) {
    return FixedRecord(kNameRecordLength)
        .u8(0, type)
        .u8(1, first)
        .u8(2, second)
        .u16be(3, third)
        .text(5, kNameWidth, name)
        .bytes();
}

// Records of a file whose key is the first `keyLength` bytes, refusing a key given twice.
class UniqueRecords {
public:
    UniqueRecords(QString file, int keyLength) : file_(std::move(file)), keyLength_(keyLength) {}
    bool add(const QByteArray& record, QString* error) {
        const QByteArray key = record.left(keyLength_);
        if (keys_.contains(key)) {
            if (error)
                *error = QStringLiteral("%1: the key %2 is given twice")
                             .arg(file_, QString::fromLatin1(key.toHex()));
            return false;
        }
        keys_.insert(key);
        records.push_back(record);
        return true;
    }
    std::vector<QByteArray> records;

private:
    QString file_;
    int keyLength_;
    QSet<QByteArray> keys_;
};

// Returns the first match, or null when the model is not listed for that year and make.
const Vehicle* FindVehicle(const SampleSet& set, uint8_t year, uint8_t make, uint16_t model) {
    for (const Vehicle& vehicle : set.vehicles)
        if (vehicle.year == year && vehicle.make == make && vehicle.model == model) return &vehicle;
    return nullptr;
}

bool VehicleDat(const SampleSet& set, NamedFiles* out, QString* error) {
    std::vector<QByteArray> records;
    // Own records have group 0, so these six bytes differ only by year, make and model.
    QSet<QByteArray> ownKeys;  // key 1: year, make, group, model
    for (const Vehicle& vehicle : set.vehicles) {
        if (!vehicle.ownRecord) continue;
        // Group 0 marks the vehicle's own record, as opposed to one for a group membership.
        QByteArray record = VehicleRecord(vehicle, 0, vehicle.vehicleIndex);
        if (ownKeys.contains(record.left(6))) {
            if (error) *error = QStringLiteral("VEHICLE.DAT: model %1 is given twice").arg(vehicle.model);
            return false;
        }
        ownKeys.insert(record.left(6));
        records.push_back(record);
    }
    for (const ModelGroup& group : set.groups) {
        for (uint16_t member : group.members) {
            // A member is only a model number; year and make come from the group, so a group
            // cannot span years or makes.
            const Vehicle* vehicle = FindVehicle(set, group.year, group.make, member);
            if (!vehicle) {
                if (error)
                    *error = QStringLiteral("group %1 names model %2, which is not listed")
                                 .arg(group.code)
                                 .arg(member);
                return false;
            }
            // A vehicle without a record of its own has its index nowhere else in this file, so
            // its group records must carry it; otherwise 0 is written.
            records.push_back(
                VehicleRecord(*vehicle, group.code, vehicle->ownRecord ? 0 : vehicle->vehicleIndex));
        }
    }
    // Key parts are offset and length. The first key (year, make, model) repeats when a vehicle
    // has its own record and is in groups as well; the second adds the group at offset 2 and tells
    // these records apart.
    const platform::RecordLayout layout = FixedLayout(
        kVehicleRecordLength, {{{{0, 1}, {1, 1}, {4, 2}}, true}, {{{0, 1}, {1, 1}, {2, 2}, {4, 2}}, false}});
    return AppendRecordFile("VEHICLE.DAT", layout, records, out, error);
}

bool NameFile(const SampleSet& set, NamedFiles* out, QString* error) {
    UniqueRecords names("INDEX2.IDX", 5);
    // Once ok is false, the && keeps later loops from calling add, so error keeps the first
    // reason.
    bool ok = true;
    for (const CodeName& year : set.years)
        ok = ok && names.add(NameRecord(kYearName, uint8_t(year.code), 0, 0, year.name), error);
    for (const CodeName& make : set.makes)
        ok = ok && names.add(NameRecord(kMakeName, 0, uint8_t(make.code), 0, make.name), error);
    for (const Vehicle& vehicle : set.vehicles)
        ok = ok && names.add(NameRecord(kModelName, vehicle.year, vehicle.make, vehicle.model, vehicle.name),
                             error);
    for (const Section& section : set.sections)
        ok = ok && names.add(NameRecord(kSectionName, 0, 0, section.code, section.name), error);
    for (const CodeName& category : set.categories)
        ok = ok && names.add(NameRecord(kCategoryName, uint8_t(category.code), 0, 0, category.name), error);
    // The three facet lists share one record form; the type byte keeps equal category and code
    // pairs of different lists from clashing.
    const std::pair<NameType, const std::vector<Facet>*> facets[] = {
        {kSymptomName, &set.symptoms}, {kSystemName, &set.systems}, {kOtherName, &set.others}};
    for (const auto& [type, list] : facets)
        for (const Facet& facet : *list)
            ok = ok && names.add(NameRecord(type, facet.category, facet.code, 0, facet.name), error);
    for (const ModelGroup& group : set.groups)
        ok = ok && names.add(NameRecord(kGroupName, group.year, group.make, group.code, group.name), error);
    if (!ok) return false;
    return AppendRecordFile("INDEX2.IDX", FixedLayout(kNameRecordLength, {{{{0, 5}}, false}}), names.records,
                            out, error);
}

bool ListFiles(const SampleSet& set, NamedFiles* out, QString* error) {
    // MODELSTR.DAT is keyed by group code alone, so a generic code may serve one year and make
    // only: 32001 under two years passes YMMLIST.DAT and is refused here.
    UniqueRecords ymm("YMMLIST.DAT", 4), years("YEARSTR.DAT", 1), makes("MAKESTR.DAT", 1),
        models("MODELSTR.DAT", 2);
    // Used as sorted sets: each year and make of a listed group is written once, in ascending
    // order of code.
    std::map<int, bool> yearsUsed, makesUsed;
    for (const ModelGroup& group : set.groups) {
        if (group.code < kGenericGroupCode) continue;
        if (!ymm.add(FixedRecord(4).u8(0, group.year).u8(1, group.make).u16be(2, group.code).bytes(),
                     error) ||
            !models.add(FixedRecord(42).u16be(0, group.code).text(2, kNameWidth, group.name).bytes(), error))
            return false;
        yearsUsed[group.year] = makesUsed[group.make] = true;
    }
    for (const auto& [code, used] : yearsUsed) {
        const CodeName* year = set.year(code);
        // A code without an entry in the set still gets its record, with an empty name.
        years.add(FixedRecord(5).u8(0, uint8_t(code)).text(1, kYearTextWidth, year ? year->name : "").bytes(),
                  error);
    }
    for (const auto& [code, used] : makesUsed) {
        const CodeName* make = set.make(code);
        makes.add(
            FixedRecord(25).u8(0, uint8_t(code)).text(1, kListNameWidth, make ? make->name : "").bytes(),
            error);
    }
    // Lengths are key plus text: 1 + 4, 1 + 24 and 2 + 40. Without generic groups the four files
    // are still appended, with no records.
    return AppendRecordFile("YMMLIST.DAT", FixedLayout(4, {{{{0, 4}}, false}}), ymm.records, out, error) &&
           AppendRecordFile("YEARSTR.DAT", FixedLayout(5, {{{{0, 1}}, false}}), years.records, out, error) &&
           AppendRecordFile("MAKESTR.DAT", FixedLayout(25, {{{{0, 1}}, false}}), makes.records, out, error) &&
           AppendRecordFile("MODELSTR.DAT", FixedLayout(42, {{{{0, 2}}, false}}), models.records, out, error);
}

}  // namespace

// When a later step fails, out may already hold the files of the earlier ones.
bool WriteVehicleFiles(const SampleSet& set, NamedFiles* out, QString* error) {
    return VehicleDat(set, out, error) && NameFile(set, out, error) && ListFiles(set, out, error);
}

}  // namespace samplekit
