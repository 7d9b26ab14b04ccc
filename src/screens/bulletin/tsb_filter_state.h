// The bulletin filter: which symptoms, systems and others the user marked, in three parallel
// tables of kFilterPositions positions (a code 1 to 48 in one table, kNoFacet in the other two),
// and the test of one bulletin record against it. The filter dialog fills it, the title-list
// builder reads it; the program owns one instance, g_tsbFilterState.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kFilterPositions = 144;
inline constexpr uint8_t kNoFacet = 0xFF;
inline constexpr int kMostFacetCode = 48;
inline constexpr int kFacetMapBytes = 6;

using FilterTable = std::array<uint8_t, kFilterPositions>;

struct TsbFilterState {
    FilterTable symptoms;
    FilterTable systems;
    FilterTable others;
    TsbFilterState() { Reset(); }
    void Reset() {
        symptoms.fill(kNoFacet);
        systems.fill(kNoFacet);
        others.fill(kNoFacet);
    }
};

extern TsbFilterState g_tsbFilterState;
void ResetTsbFilterState();

// Bit code - 1 of a 48-code map, most significant bit first; codes outside 1 to 48 are never set.
bool FacetMapHas(QByteArrayView map, int code);

// The three maps of a bulletin's record (after its category byte).
struct FacetMaps {
    QByteArrayView symptoms, systems, others;
};

// With selectAll every record passes. Otherwise every position is scanned: the record passes with
// a matching symptom and a matching system, with a matching symptom when no system was chosen (or
// the reverse), or with any matching other. Nothing chosen passes nothing.
bool TsbRecordPasses(const TsbFilterState& filter, const FacetMaps& maps, bool selectAll);

// The item indexes of a saved "0,3," list: empty parts are skipped, and so is any part that is not
// a decimal index of one of the list's itemCount items.
std::vector<int> ParseSavedIndexes(const QString& value, int itemCount);
// The saved category index when the saved vehicle is the current one and the item at that index of
// the category names has the saved text; -1 otherwise (an index outside the list included).
int RestoredCategoryIndex(const QString& savedVehicle, const QString& currentModel, int savedIndex,
                          const QString& savedCategory, const QStringList& categoryNames);
