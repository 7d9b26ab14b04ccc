// What the filter dialog decides without its widgets: the filter tables from the marked facets, the
// facet names as shown, and the remembered choices of [TSB State] in the shared INI (the category by
// list index and text, the marked facets by index, Select All), kept per model.
//
// A failed write of the model is reported (error 4, "Saving TSB view state.") and the rest is written
// all the same; a saved index outside its list, or a category whose text changed, restores nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "data/vehicle_lists.h"
#include "screens/bulletin/tsb_filter_state.h"

// The marks of the three facet lists, in list order.
struct FacetMarks {
    std::vector<bool> symptoms, systems, others;
    int Count() const;
};

// One running position for all three lists: the symptoms first, then the systems, then the others,
// each marked facet writing its code into its own table; marks past the last position are dropped.
void FillFilterTables(const FacetMarks& marks, const std::vector<CodeNameEntry>& symptoms,
                      const std::vector<CodeNameEntry>& systems, const std::vector<CodeNameEntry>& others,
                      TsbFilterState& filter);

// ZOV.INI [TSB State] FormatString "True" (any case): names in lower case with a capital first letter.
bool FacetNamesInLowerCase();
QString FormatFacetName(const QString& name, bool lowerCase);

// "0,3," for items 0 and 3.
QString SavedIndexList(const std::vector<bool>& marks);

struct TsbSavedState {
    QString vehicle;
    int categoryIndex = -1;
    QString category;
    QString symptoms, systems, others;  // saved index lists
    bool all = false;
};
TsbSavedState ReadTsbState();
void SaveTsbState(const TsbSavedState& state);
