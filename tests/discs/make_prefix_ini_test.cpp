/*
 * Looks up short prefixes for makes and divisions in an INI file, first without the file and then
 * with it.
 */
#include "data/make_prefix_ini.h"

#include <gtest/gtest.h>

#include "products_fixture.h"

namespace {

using MakePrefix = ProductsFixture;

TEST_F(MakePrefix, LooksUpMakesAndDivisions) {
    CMakePrefixIni map;
    EXPECT_EQ(map.Path(), "C:\\HOST\\DAVUVIR.INI");
    // Filled beforehand, so a failed lookup must be seen to clear it.
    QString prefix = "stale";
    EXPECT_FALSE(map.GetMakePrefix("Ardent", prefix));  // no file at all
    EXPECT_TRUE(prefix.isEmpty());

    // The map made before this file existed finds it on its next lookup, despite the lower-case
    // name.
    ASSERT_TRUE(testing_support::WriteFile(Real("HOST/davuvir.ini"),
                                           "[Makes to Prefix]\r\nArdent=AR\r\nLong=ABCDEFGHIJKLMNOPQ\r\n"
                                           "[Division to Prefix]\r\nArdent Motor Division=ARD\r\n"));
    EXPECT_TRUE(map.GetMakePrefix("ardent", prefix));
    EXPECT_EQ(prefix, "AR");
    // The stored value has 17 characters, so the last three are cut off.
    EXPECT_TRUE(map.GetMakePrefix("Long", prefix));
    EXPECT_EQ(prefix, "ABCDEFGHIJKLMN");  // 14 characters at most
    EXPECT_TRUE(map.GetDivisionPrefix("Ardent Motor Division", prefix));
    EXPECT_EQ(prefix, "ARD");
    // Each name is looked up only in its own section.
    EXPECT_FALSE(map.GetDivisionPrefix("Ardent", prefix));
    EXPECT_TRUE(prefix.isEmpty());
    EXPECT_FALSE(map.GetMakePrefix("Ardent Motor Division", prefix));
    EXPECT_FALSE(map.GetMakePrefix("", prefix));
}

}  // namespace
