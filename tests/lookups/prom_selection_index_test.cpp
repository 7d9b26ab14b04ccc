// PROMIDX.IDX of the sample disc: the PROMs of a vehicle by external ID, scan-tool ID, vehicle and
// engine, and the reports of empty results and damaged files.
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "screens/prom/prom_selection_index.h"

namespace {

class PromSelectionIndexTest : public lookup_test::LookupTest {};

TEST_F(PromSelectionIndexTest, LookupsOfTheSampleVehicles) {
    PromNumbers numbers;
    // 1995 HARLAN TELLUS 2.0L SEDAN has S0000031 (record 1) and S0000021 (record 2).
    ASSERT_TRUE(FindPromsByVehicle("1995", "HARLAN", "TELLUS 2.0L SEDAN", "", numbers));
    EXPECT_EQ(numbers, (PromNumbers{1, 2}));
    numbers.clear();
    ASSERT_TRUE(FindPromsByScanToolId("4411", "1995", "HARLAN", "TELLUS 2.0L SEDAN", "", numbers));
    EXPECT_EQ(numbers, (PromNumbers{1, 2}));
    numbers.clear();
    // S0000021 also fits the wagon: the external ID look-up takes the current model's record only.
    ASSERT_TRUE(FindPromsByExternalId("AKRD", "AKRD", "1995", "HARLAN", "TELLUS 2.4L WAGON", "", numbers));
    EXPECT_EQ(numbers, PromNumbers{2});
    ASSERT_TRUE(FindPromsByVehicle("1995", "HARLAN", "TELLUS 2.4L WAGON", "E20", numbers));
    EXPECT_EQ(numbers, (PromNumbers{2, 2}));  // appended to what the array held
    EXPECT_TRUE(reports().isEmpty());

    QStringList engines;
    ASSERT_TRUE(ListPromEngines("1995", "HARLAN", "TELLUS 2.0L SEDAN", engines));
    EXPECT_EQ(engines, QStringList{"E20"});  // two PROMs, one engine
}

TEST_F(PromSelectionIndexTest, EmptyResultsShowTheirMessages) {
    PromNumbers numbers;
    EXPECT_FALSE(FindPromsByVehicle("1995", "HARLAN", "NO SUCH MODEL", "", numbers));
    EXPECT_TRUE(lookup_test::LookupTest::reported(reports(), "No PROM for this auto ID."));
    EXPECT_FALSE(FindPromsByScanToolId("9999", "1995", "HARLAN", "TELLUS 2.0L SEDAN", "", numbers));
    EXPECT_TRUE(reported(reports(), "No PROM for this scan tool ID."));
    EXPECT_FALSE(FindPromsByExternalId("AKRD", "AKRD", "1995", "HARLAN", "PELLAM 3.1L VAN", "", numbers));
    EXPECT_TRUE(reported(reports(), "No PROM for this external ID."));
    EXPECT_FALSE(FindPromsByVehicle("1995", "HARLAN", "TELLUS 2.0L SEDAN", "E99", numbers));
    EXPECT_TRUE(reported(reports(), "No PROM for this auto ID."));
    EXPECT_TRUE(numbers.empty());

    // A missing file is a database error with the path.
    QFile::remove(promFile("PROMIDX.IDX"));
    EXPECT_FALSE(FindPromsByVehicle("1995", "HARLAN", "TELLUS 2.0L SEDAN", "", numbers));
    const QStringList shown = reports();
    EXPECT_TRUE(reported(shown, "PROMIDX.IDX")) << shown.join("|").toStdString();
    EXPECT_FALSE(reported(shown, "No PROM"));
}

}  // namespace
