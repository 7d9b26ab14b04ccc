/*
 * Tests bulletin records against the user's marked facets and checks remembered dialog choices
 * before they are used again. TsbRecordPasses walks the three filter tables in step and looks up
 * each code it tests with FacetMapHas. The two restore functions drop whatever no longer fits the
 * current lists.
 */
#include "screens/bulletin/tsb_filter_state.h"

TsbFilterState g_tsbFilterState;

void ResetTsbFilterState() {
    g_tsbFilterState.Reset();
}

bool FacetMapHas(QByteArrayView map, int code) {
    if (code < 1 || code > kMostFacetCode) return false;
    const int bit = code - 1;
    // A map shorter than the code needs counts as not set, so no byte past its end is read.
    if (bit / 8 >= map.size()) return false;
    // Code 10 is bit 9: byte 1, mask 0x80 >> 1 = 0x40.
    return uint8_t(map[bit / 8]) & (0x80 >> (bit % 8));
}

bool TsbRecordPasses(const TsbFilterState& filter, const FacetMaps& maps, bool selectAll) {
    if (selectAll) return true;
    bool symptomChosen = false, systemChosen = false;
    bool symptomMatched = false, systemMatched = false, otherMatched = false;
    for (int p = 0; p < kFilterPositions; ++p) {
        // Once a symptom has matched, later ones are not looked up, so a miss cannot undo the
        // match. Systems work the same way; a matching other ends the loop at once.
        if (const uint8_t code = filter.symptoms[size_t(p)]; code != kNoFacet && !symptomMatched) {
            symptomChosen = true;
            symptomMatched = FacetMapHas(maps.symptoms, code);
        }
        if (const uint8_t code = filter.systems[size_t(p)]; code != kNoFacet && !systemMatched) {
            systemChosen = true;
            systemMatched = FacetMapHas(maps.systems, code);
        }
        if (const uint8_t code = filter.others[size_t(p)]; code != kNoFacet)
            otherMatched = FacetMapHas(maps.others, code);
        if ((symptomMatched && systemMatched) || otherMatched) break;
    }
    // The chosen flags tell "none marked" from "marked but not matched": a matching symptom fails
    // if systems were marked and none of them matched.
    return (symptomMatched && systemMatched) || (!symptomChosen && systemMatched) ||
           (!systemChosen && symptomMatched) || otherMatched;
}

std::vector<int> ParseSavedIndexes(const QString& value, int itemCount) {
    std::vector<int> indexes;
    for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int index = part.toInt(&ok, 10);
        if (ok && index >= 0 && index < itemCount) indexes.push_back(index);
    }
    return indexes;
}

int RestoredCategoryIndex(const QString& savedVehicle, const QString& currentModel, int savedIndex,
                          const QString& savedCategory, const QStringList& categoryNames) {
    if (savedVehicle != currentModel) return -1;
    if (savedIndex < 0 || savedIndex >= categoryNames.size()) return -1;
    return categoryNames[savedIndex] == savedCategory ? savedIndex : -1;
}
