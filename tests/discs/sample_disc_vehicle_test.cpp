// The sample builder's vehicle database and per-vehicle index files, read back by the vehicle
// database of the viewer.
#include <gtest/gtest.h>

#include "data/vehicle_database.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "sample_fixture.h"
#include "vehicle_db_support.h"

namespace {

constexpr uint8_t k1995 = 1, k1996 = 2, kAlpha = 1, kBravo = 2;
constexpr uint16_t kBulletinMode = 1;

class SampleDiscVehicleTest : public vehicle_test::VehicleDbTest {
protected:
    void SetUp() override {
        VehicleDbTest::SetUp();
        ASSERT_TRUE(sample_test::WriteFixtureDiscs(cRoot));
        g_nDataSetMask = kDomesticDataSet | kImportDataSet;
        SetVehicleDataDir(QStringLiteral("C:\\DISC1\\INDEX"));
        QString failed;
        ASSERT_EQ(OpenVehicleFiles(failed), 0) << failed.toStdString();
    }

    static QStringList Names(const std::vector<CodeNameEntry>& list, int count) {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << list[size_t(i)].nameText();
        return names;
    }
};

TEST_F(SampleDiscVehicleTest, YearsMakesAndModelsListOnlyVehiclesWithData) {
    int count = 0;
    QString path;
    ASSERT_EQ(BuildYearList(count, path), 0);
    EXPECT_EQ(Names(g_pYearList, count), QStringList{"1995"});  // 1996 has only a vehicle without data
    ASSERT_EQ(BuildMakeList(k1995, count, path), 0);
    EXPECT_EQ(Names(g_pMakeList, count), (QStringList{"ALPHA", "BRAVO"}));
    ASSERT_EQ(BuildModelList(k1995, kAlpha, count, path), 0);
    // The group's membership records carry vehicle index 0, so each model is listed once.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(g_pModelList[0].nameText(), "ALPHA ONE");
    EXPECT_EQ(g_pModelList[1].nameText(), "ALPHA TWO");

    g_nDataSetMask = kDomesticDataSet;
    ASSERT_EQ(BuildMakeList(k1995, count, path), 0);
    EXPECT_EQ(Names(g_pMakeList, count), QStringList{"ALPHA"});  // BRAVO has import data only
    EXPECT_NE(BuildMakeList(k1996, count, path), 0);
}

TEST_F(SampleDiscVehicleTest, ModelGroupMembership) {
    VehicleCode group;
    ASSERT_TRUE(FindModelGroup(k1995, kAlpha, VehicleCode::fromValue(11), group));
    EXPECT_EQ(group.value(), 32001);
    int count = 0;
    ASSERT_EQ(BuildGroupModelList(k1995, kAlpha, VehicleCode::fromValue(32001), count), 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(g_pGroupModelList[0].code.value(), 10);
    EXPECT_EQ(g_pGroupModelList[1].code.value(), 11);
}

TEST_F(SampleDiscVehicleTest, CategoriesSectionsTitlesAndFileNames) {
    int count = 0;
    ASSERT_EQ(BuildVehicleCategoryList(k1995, kAlpha, VehicleCode::fromValue(10), count), 0);
    // The bulletin of model 10 brings the bulletin category with its special section.
    EXPECT_EQ(Names(g_pCategoryList, count), (QStringList{"ENGINE", "BULLETINS"}));
    ASSERT_EQ(BuildCategorySectionList(1, count), 0);
    EXPECT_EQ(Names(g_pSectionList, count), (QStringList{"ENGINE MECHANICAL", "COOLING"}));
    ASSERT_EQ(BuildCategorySectionList(2, count), 0);
    EXPECT_EQ(Names(g_pSectionList, count), QStringList{"TECH SERVICE BULLETINS"});

    uint16_t titles = 0;
    ASSERT_EQ(BuildArticleList(1, titles), 0);
    ASSERT_EQ(titles, 2);
    EXPECT_EQ(g_pArticleList[0].titleText(), "PUMP CHECK");
    EXPECT_EQ(g_pArticleList[1].titleText(), "PUMP REMOVAL");
    QString fileName;
    ASSERT_EQ(ReadArticleIndexRecord(g_pArticleList[1].articleNumber, 0, fileName), 0);
    EXPECT_EQ(fileName, "ENG00001.A A");
    ASSERT_EQ(ReadArticleIndexRecord(1, kBulletinMode, fileName), 0);
    EXPECT_EQ(fileName, "TB950101.A A");

    // Model 11 has only the first article and no bulletin.
    ASSERT_EQ(BuildVehicleCategoryList(k1995, kAlpha, VehicleCode::fromValue(11), count), 0);
    EXPECT_EQ(Names(g_pCategoryList, count), QStringList{"ENGINE"});
    titles = 0;
    ASSERT_EQ(BuildAllSectionsArticleList(titles), 0);
    ASSERT_EQ(titles, 1);
    EXPECT_EQ(g_pArticleList[0].titleText(), "PUMP REMOVAL");
    ASSERT_EQ(BuildVehicleCategoryList(k1995, kBravo, VehicleCode::fromValue(20), count), 0);
    ASSERT_EQ(BuildCategorySectionList(1, count), 0);
    EXPECT_EQ(Names(g_pSectionList, count), (QStringList{"ENGINE MECHANICAL", "COOLING"}));
}

}  // namespace
