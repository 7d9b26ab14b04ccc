// The saved filter choices read back: indexes outside their list are ignored.
#include <gtest/gtest.h>

#include "screens/bulletin/tsb_filter_state.h"

namespace {

TEST(TsbSavedState, FacetIndexesOutsideTheListAreIgnored) {
    const struct {
        const char* value;
        std::vector<int> indexes;
    } cases[] = {
        {"0,3,", {0, 3}},
        {"1,,2,", {1, 2}},  // an empty part is skipped
        {"4,5,-1,x,2", {2}},
        {"", {}},
    };
    // The limit 4 is the length of the list, so 0 to 3 are valid: "4,5,-1,x,2" keeps only 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ParseSavedIndexes(c.value, 4), c.indexes);
    }
}

// The index must lie in the list and the name at that index must equal the saved text. "ENGINE"
// with index 1 gives -1 although it stands at 0, so the name is not searched for elsewhere.
TEST(TsbSavedState, CategoryIsRestoredOnlyForTheSameModelAndText) {
    const QStringList names{"ENGINE", "BRAKES"};
    EXPECT_EQ(RestoredCategoryIndex("TELLUS", "TELLUS", 1, "BRAKES", names), 1);
    EXPECT_EQ(RestoredCategoryIndex("TELLUS", "PELLAM", 1, "BRAKES", names), -1);
    EXPECT_EQ(RestoredCategoryIndex("TELLUS", "TELLUS", 1, "ENGINE", names), -1);
    EXPECT_EQ(RestoredCategoryIndex("TELLUS", "TELLUS", 2, "BRAKES", names), -1);
    EXPECT_EQ(RestoredCategoryIndex("TELLUS", "TELLUS", -1, "BRAKES", names), -1);
}

}  // namespace
