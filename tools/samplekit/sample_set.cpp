/*
 * Finds years, makes and sections by code, reads disc numbers out of an article's name, and
 * numbers the vehicles that have data. vehicleCount() counts nonzero indexes, so
 * AssignVehicleIndexes() has to run before it.
 */
#include "sample_set.h"

namespace samplekit {

namespace {

constexpr char kFirstDiscLetter = 'A';

template <typename T>
const T* FindCode(const std::vector<T>& list, int code) {
    for (const T& entry : list)
        if (entry.code == code) return &entry;
    return nullptr;
}

}  // namespace

int ArticleFile::disc() const {
    const qsizetype dot = name.indexOf('.');
    return dot < 0 || dot + 1 >= name.size() ? 0 : name[dot + 1] - kFirstDiscLetter + 1;
}

bool ArticleFile::onDisc(int number) const {
    const qsizetype dot = name.indexOf('.');
    // In "ENGINE.A B" the dot is at 6, so name[9], 'B', gives disc 2 next to disc() 1; a name too
    // short for that letter gives 0.
    const int importDisc = dot >= 0 && dot + 3 < name.size() ? name[dot + 3] - kFirstDiscLetter + 1 : 0;
    return number == disc() || number == importDisc;
}

const CodeName* SampleSet::year(int code) const {
    return FindCode(years, code);
}
const CodeName* SampleSet::make(int code) const {
    return FindCode(makes, code);
}
const Section* SampleSet::section(int code) const {
    return FindCode(sections, code);
}

void SampleSet::AssignVehicleIndexes() {
    uint16_t next = 1;
    for (Vehicle& vehicle : vehicles)
        vehicle.vehicleIndex = vehicle.hasData ? next++ : 0;
}

int SampleSet::vehicleCount() const {
    int count = 0;
    for (const Vehicle& vehicle : vehicles)
        count += vehicle.vehicleIndex != 0;
    return count;
}

}  // namespace samplekit
