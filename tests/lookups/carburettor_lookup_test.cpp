// CARBIDX.IDX of the sample disc: the article of a carburettor part number.
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "screens/bulletin/carburettor_lookup.h"

namespace {

class CarburettorLookupTest : public lookup_test::LookupTest {};

TEST_F(CarburettorLookupTest, PartNumbersNameTheirArticles) {
    CCarburetorResult result;
    ASSERT_TRUE(LookupCarburetor(result, "SP200101"));
    EXPECT_EQ(result.GetText(), "CRB20101.A A");  // all 12 characters
    // Longer input is cut to the key's 8 characters; a shorter one is padded with zero bytes.
    ASSERT_TRUE(LookupCarburetor(result, "SP400102XYZ"));
    EXPECT_EQ(result.GetText(), "CRB40102.A A");
    EXPECT_TRUE(reports().isEmpty());

    CCarburetorResult none;
    EXPECT_FALSE(LookupCarburetor(none, "SP2001"));
    EXPECT_TRUE(none.GetText().isEmpty());
    const QStringList shown = reports();
    ASSERT_EQ(shown.size(), 1);

    QFile::remove(indexFile("CARBIDX.IDX"));
    EXPECT_FALSE(LookupCarburetor(none, "SP200101"));
    EXPECT_TRUE(reported(reports(), "CARBIDX.IDX"));
}

}  // namespace
