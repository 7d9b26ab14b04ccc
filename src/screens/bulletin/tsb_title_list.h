// The bulletin title list of the current vehicle: every bulletin by number, or those of one
// category that pass the filter (tsb_filter_state.h), built into g_pArticleList (data/vehicle_lists.h)
// with the bulletin number as each entry's article number, sorted, without repeated entries, and
// with its display lines (tsb_display_lines.h). Reads the family's 5C, 7B, 9, 10, 3B and 20 files
// of the vehicle data directory; g_navigationState.selectAll chooses the Select All forms.
// Result 0 or a TsbIndexCode; on a failure the files are closed and the list holds what was built.
#pragma once

#include <cstdint>

#include "screens/bulletin/tsb_filter_state.h"

// The list never holds more entries than a title count can name.
inline constexpr int kMostTsbTitles = 65535;

int BuildTsbTitleList(bool numberListing, uint16_t listMode, uint8_t categoryCode,
                      const TsbFilterState& filter, uint16_t& titleCount);
