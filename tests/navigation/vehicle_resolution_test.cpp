// Finding a vehicle again from codes or names, and the PICKLIST.INI hand-over.
#include "screens/vehicle/vehicle_resolution.h"
#include "data/vehicle_database.h"
#include "platform/ini_file.h"
#include "screen_fixture.h"
#include "screens/vehicle/pick_list_handover.h"
#include "screens/vehicle/vehicle_selection.h"

using namespace screen_test;

namespace {

// Checks how a vehicle is found again step by step: the year first, then a make within that year,
// then a model within both. The resolvers take code and name by reference and fill in what they
// find, and they also write to the global g_currentVehicle, which the tests both prepare and read.
// Sample vehicle files are opened before each fixture test. The last two tests cover the
// hand-over, which goes to PICKLIST.INI in a section named by kTitle.
const QString kTitle = QStringLiteral("Varokin for Windows");

class ResolutionTest : public ScreenTest {
protected:
    // The data folder is set before the files are opened from it. OpenVehicleFiles returns 0 for
    // success, and a fatal failure here keeps the test body from running.
    void SetUp() override {
        ScreenTest::SetUp();
        SetVehicleDataDir(QStringLiteral("C:\\DATA"));
        QString failed;
        ASSERT_EQ(OpenVehicleFiles(failed), 0);
    }
};

}  // namespace

TEST_F(ResolutionTest, YearAndMakeByCodeElseByName) {
    struct Case {
        uint8_t code;
        QString name;
        bool found;
        uint8_t codeAfter;
        QString nameAfter;
        int16_t index;
    };
    // The year list keeps key order: 1990, 1991, 1992. A code that is not listed fails even when the
    // name would match; the name counts only without a code.
    const Case years[] = {
        {91, "", true, 91, "1991", 1},
        {0, "1992", true, 92, "1992", 2},
        {93, "1990", false, 93, "1990", -1},
        {0, "", false, 0, "", -1},
    };
    for (const Case& c : years) {
        uint8_t code = c.code;
        QString name = c.name;
        int16_t index = -1;
        EXPECT_EQ(ResolveYear(code, name, index), c.found ? 1 : 0) << c.name.toStdString();
        EXPECT_EQ(code, c.codeAfter);
        EXPECT_EQ(name, c.nameAfter);
        EXPECT_EQ(index, c.index);
    }
    // Makes of 1991 sorted by name: CHEVROLET, FORD; names are matched without regard to case.
    uint8_t make = 0;
    QString makeName = QStringLiteral("ford");
    int16_t makeIndex = -1;
    // Planted so that the check below can see the make lookup clear it.
    g_currentVehicle.modelName = QStringLiteral("old");
    EXPECT_EQ(ResolveMake(91, make, makeName, makeIndex), 1);
    EXPECT_EQ(make, 2);
    // The index is the place in the sorted list, the code is the make's own number: FORD is code 2
    // at index 1.
    EXPECT_EQ(makeIndex, 1);
    // The vehicle gets the spelling that was passed in, not the FORD of the list.
    EXPECT_EQ(g_currentVehicle.makeName, "ford");
    EXPECT_TRUE(g_currentVehicle.modelName.isEmpty());
    // Code 3 is not found for 1991. The name passed with it does not help, and the failed lookup
    // also empties the vehicle's make name.
    make = 3;
    EXPECT_EQ(ResolveMake(91, make, makeName, makeIndex), 0);
    EXPECT_TRUE(g_currentVehicle.makeName.isEmpty());
}

TEST_F(ResolutionTest, GroupModelsNarrowToOneOrLeaveTheChoice) {
    QString name;
    uint16_t group = 0;
    int16_t index = -1;
    int count = 0;
    // The vehicle-file mode only builds the list: CAMARO, FIREBIRD..., MALIBU (NOVA is not offered).
    EXPECT_EQ(ResolveModel(91, 1, name, group, index, count), 0);
    // Result 0 does not mean an empty list here. The indexes in the cases below refer to these
    // three models, so the test stops if the count differs.
    ASSERT_EQ(count, 3);

    struct Case {
        uint16_t model;
        uint16_t group;
        QString name;
        // A result of 1 does not promise a model: group 500 gives 1 with model 0 and index -1, so
        // the model code and index have to tell whether the choice is still open.
        int result;
        uint16_t modelAfter;
        int16_t index;
    };
    const Case cases[] = {
        {12, 0, "", 1, 12, 2},       // by code
        {0, 500, "", 1, 0, -1},      // a group of two: Model Selection asks
        {0, 777, "", 0, 0, -1},      // a group without models
        {0, 0, "camaro", 1, 10, 0},  // by name
        {99, 0, "MALIBU", 0, 99, -1},
    };
    for (const Case& c : cases) {
        uint16_t model = c.model;
        QString modelName = c.name;
        int16_t modelIndex = -1;
        EXPECT_EQ(ResolveGroupModel(91, 1, modelName, c.group, model, modelIndex, count), c.result)
            << c.model << " " << c.group;
        EXPECT_EQ(model, c.modelAfter);
        EXPECT_EQ(modelIndex, c.index);
    }
    // FORD's only model belongs to a generic group of one: it is taken with its name.
    uint16_t model = 0;
    QString modelName;
    int16_t modelIndex = -1;
    // Builds the list anew for make 2, because the list so far holds the models of make 1.
    ResolveModel(91, 2, modelName, group, modelIndex, count);
    EXPECT_EQ(ResolveGroupModel(91, 2, modelName, 32001, model, modelIndex, count), 1);
    EXPECT_EQ(model, 20);
    EXPECT_EQ(modelName, "MUSTANG");
    EXPECT_EQ(g_currentVehicle.modelName, "MUSTANG");
}

TEST_F(ResolutionTest, SavedVehicleComesBackWhole) {
    g_currentVehicle.yearCode = 91;
    g_currentVehicle.makeCode = 1;
    g_currentVehicle.modelGroupCode = VehicleCode::fromValue(500);
    g_currentVehicle.modelCode = VehicleCode::fromValue(13);
    g_currentVehicle.yearName = QStringLiteral("1991");
    g_currentVehicle.makeName = QStringLiteral("CHEVROLET");
    g_currentVehicle.modelName = QStringLiteral("FIREBIRD");
    SaveCurrentVehicle();
    const CurrentVehicle before = g_currentVehicle;
    // Only the year code, the model code and the make name are spoiled; the group code is checked
    // to show that restoring keeps it right.
    g_currentVehicle.yearCode = 0;
    g_currentVehicle.modelCode = VehicleCode();
    g_currentVehicle.makeName.clear();
    RestoreCurrentVehicle();
    EXPECT_EQ(g_currentVehicle.yearCode, 91);
    EXPECT_EQ(g_currentVehicle.modelCode, before.modelCode);
    EXPECT_EQ(g_currentVehicle.modelGroupCode, before.modelGroupCode);
    EXPECT_EQ(g_currentVehicle.makeName, "CHEVROLET");
}

TEST_F(ResolutionTest, VehicleSelectionAcceptsOfferedDataSetsOnly) {
    // Sets only the three codes on the global vehicle; its other fields carry over from the call
    // before.
    auto select = [](uint8_t year, uint8_t make, uint16_t model) {
        g_currentVehicle.yearCode = year;
        g_currentVehicle.makeCode = make;
        g_currentVehicle.modelCode = VehicleCode::fromValue(model);
        return SelectVehicle(false);
    };
    EXPECT_EQ(select(91, 1, 12), 1);
    EXPECT_TRUE(g_currentVehicle.vehicleChosen);
    EXPECT_TRUE(g_currentVehicle.filesOpen);
    EXPECT_TRUE(Boxes().isEmpty());
    // Not in the vehicle file; then a data set that no product offers.
    EXPECT_EQ(select(91, 1, 99), 0);
    EXPECT_EQ(select(91, 1, 14), 0);
    // The first call set this to true, so a refused selection has to take it back.
    EXPECT_FALSE(g_currentVehicle.vehicleChosen);
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].contains("Repair information does not exist")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[1].contains("import data")) << boxes[1].toStdString();
}

TEST_F(ResolutionTest, OpenFailureNamesTheFile) {
    QFile::remove(cRoot + QStringLiteral("/DATA/INDEX2.IDX"));
    // Here 0 means failure, the reverse of OpenVehicleFiles in SetUp.
    EXPECT_EQ(OpenPickFiles(), 0);
    EXPECT_FALSE(g_currentVehicle.filesOpen);
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("Unable to open C:\\DATA\\INDEX2.IDX")) << boxes[0].toStdString();
}

TEST_F(ResolutionTest, MakePrefixFromTheHostDirectory) {
    platform::WriteProfileString(QStringLiteral("C:\\HOST\\DAVUVIR.INI"), QStringLiteral("Makes to Prefix"),
                                 QStringLiteral("BUICK"), QStringLiteral("B"));
    g_currentVehicle.makeName = QStringLiteral("BUICK");
    // The make comes from g_currentVehicle; BUICK has a key in the section and FORD has none.
    EXPECT_EQ(HasMakePrefix(), 1);
    g_currentVehicle.makeName = QStringLiteral("FORD");
    EXPECT_EQ(HasMakePrefix(), 0);
}

TEST(PickListHandOver, ModelGroupCodesSplitAtTheGenericBase) {
    struct Case {
        uint16_t group;
        unsigned model;
        unsigned generic;
    };
    // Below 32000 the code passes through as the model code. From there on the part above 32000 is
    // the generic code, as in 65535 - 32000 = 33535. 32000 itself gives 0 for both, just like 0.
    const Case cases[] = {{0, 0, 0},     {500, 500, 0}, {31999, 31999, 0},
                          {32000, 0, 0}, {32007, 0, 7}, {65535, 0, 33535}};
    for (const Case& c : cases) {
        const HandOverModelCodes codes = SplitModelGroupCode(VehicleCode::fromValue(c.group));
        EXPECT_EQ(codes.modelCode, c.model) << c.group;
        EXPECT_EQ(codes.genericModelCode, c.generic) << c.group;
    }
}

TEST_F(ResolutionTest, HandOverListsTheTitleOnceAndWritesTheVehicle) {
    const QString ini = QStringLiteral("PICKLIST.INI");
    const QString parameters = QStringLiteral("Parameters");
    platform::WriteProfileString(ini, parameters, QStringLiteral("NumberOfItems"), QStringLiteral("1"));
    platform::WriteProfileString(ini, parameters, QStringLiteral("Item1"), QStringLiteral("Other Program"));
    platform::WriteProfileString(ini, kTitle, QStringLiteral("Control"), QStringLiteral("Other Program"));

    PickListEntry entry;
    entry.yearName = QStringLiteral("1991");
    entry.makeName = QStringLiteral("CHEVROLET");
    entry.modelName = QStringLiteral("CAMARO");
    // Codes above 127 show that they are written unsigned: as signed bytes 200 and 129 would come
    // out as -56 and -127.
    entry.yearCode = 200;
    entry.makeCode = 129;
    entry.modelGroupCode = VehicleCode::fromValue(32005);
    WritePickListHandOver(entry);
    // The first write splits 32005 into 0 and 5, this one splits 500 into 500 and 0. The generic
    // code 0 below therefore also shows that the old 5 was overwritten.
    entry.modelGroupCode = VehicleCode::fromValue(500);
    entry.categoryTitle = QStringLiteral("Engine");
    entry.categoryCode = 3;
    WritePickListHandOver(entry);

    // Two writes add the title once: the count goes from 1 to 2 and stays there.
    EXPECT_EQ(PickList(parameters, "NumberOfItems"), "2");
    EXPECT_EQ(PickList(parameters, "Item1"), "Other Program");
    EXPECT_EQ(PickList(parameters, "Item2"), kTitle);
    EXPECT_TRUE(PickList(parameters, "Item3").isEmpty());
    EXPECT_EQ(PickList(kTitle, "ProductOption"), "VYC");
    EXPECT_EQ(PickList(kTitle, "Year"), "1991");
    EXPECT_EQ(PickList(kTitle, "Model"), "CAMARO");
    EXPECT_EQ(PickList(kTitle, "YearCode"), "200");
    EXPECT_EQ(PickList(kTitle, "MakeCode"), "129");
    EXPECT_EQ(PickList(kTitle, "ModelCode"), "500");
    EXPECT_EQ(PickList(kTitle, "GenericModelCode"), "0");
    EXPECT_EQ(PickList(kTitle, "Category"), "Engine");
    EXPECT_EQ(PickList(kTitle, "CategoryCode"), "3");
    EXPECT_EQ(PickList(kTitle, "SectionCode"), "0");
    // The values depend on the clock, so only their presence is checked.
    EXPECT_FALSE(PickList(kTitle, "Date").isEmpty());
    EXPECT_FALSE(PickList(kTitle, "Time").isEmpty());
    // Control belongs to the other programs.
    EXPECT_EQ(PickList(kTitle, "Control"), "Other Program");
}
