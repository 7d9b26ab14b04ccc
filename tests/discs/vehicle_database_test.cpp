// The vehicle database's walks over VEHICLE.DAT and INDEX2.IDX, the list files, the look-ups and
// the retries of a slot call.
#include <QStringList>
#include <deque>

#include "data/current_vehicle.h"
#include "vehicle_db_support.h"

using namespace vehicle_test;

namespace {

constexpr uint8_t kDomestic = 0x80;
constexpr uint8_t kImport = 0x40;

QStringList Names(const std::vector<CodeNameEntry>& list) {
    QStringList names;
    for (const CodeNameEntry& entry : list)
        names << entry.nameText();
    return names;
}

QStringList Names(const std::vector<ModelNameEntry>& list) {
    QStringList names;
    for (const ModelNameEntry& entry : list)
        names << entry.nameText();
    return names;
}

std::vector<Name> YearNames(std::initializer_list<int> years) {
    // A deque keeps its elements in place when it grows at the end, so the pointers handed out
    // earlier stay valid; a vector could move the texts. Being static, it also serves the rows of
    // all calls together.
    static std::deque<QByteArray> texts;  // the names outlive the rows that point at them
    std::vector<Name> names;
    for (int year : years) {
        texts.push_back(QByteArray::number(1900 + year));
        names.push_back({1, uint8_t(year), 0, 0, texts.back().constData()});
    }
    return names;
}

// One database with the mask to walk it under and what the walk must give. The size of the listed
// names doubles as the expected count, so a row that gets no name still needs an empty string in
// the list.
struct WalkCase {
    const char* what;
    std::vector<Vehicle> vehicles;
    std::vector<Name> names;
    uint16_t mask;
    int result;
    QStringList listed;
};

}  // namespace

class VehicleWalkTest : public VehicleDbTest {
protected:
    // Each case gets a directory of its own.
    void open(const WalkCase& c) {
        // The files of the case before are closed first, because openDatabase moves the data
        // directory and opens both files anew. The mask is set for each case, as the cases of one
        // test differ in it.
        CloseVehicleFiles();
        openDatabase(QStringLiteral("CASE%1").arg(++cases_), c.vehicles, c.names);
        g_nDataSetMask = c.mask;
    }
    int cases_ = 0;
};

// A year is listed when at least one of its records has a nonzero index and shares a bit with the
// mask. Under the domestic mask 1992 fails on index 0, 1993 on its import bit and 1995 on having
// no bits, while 1996 comes in through its second record. In the last case 1991 qualifies but has
// no name: the error is returned, yet both rows stay listed, the second one empty.
TEST_F(VehicleWalkTest, YearsNeedAVehicleIndexAndADataSetOfTheMask) {
    const std::vector<Vehicle> mixed = {
        {90, 1, 0, 10, kDomestic, 1},
        {90, 1, 0, 11, kDomestic, 2},
        {91, 2, 0, 20, kDomestic, 3},
        {92, 1, 0, 10, kDomestic, 0},
        {93, 1, 0, 10, kImport, 4},
        {95, 1, 0, 10, 0, 5},
        {96, 1, 0, 10, kImport, 6},
        {96, 2, 0, 20, kDomestic, 7},  // the second record qualifies
        {97, 1, 0, 10, kDomestic | kImport, 8},
    };
    const auto names = YearNames({90, 91, 92, 93, 95, 96, 97});
    const WalkCase cases[] = {
        {"domestic", mixed, names, kDomestic, 0, {"1990", "1991", "1996", "1997"}},
        {"import", mixed, names, kImport, 0, {"1993", "1996", "1997"}},
        {"none qualifies",
         {{92, 1, 0, 10, kDomestic, 0}, {93, 1, 0, 10, kImport, 4}},
         names,
         kDomestic,
         kVdbNoYears,
         {}},
        {"a name missing",
         {{90, 1, 0, 10, kDomestic, 1}, {91, 1, 0, 10, kDomestic, 2}},
         YearNames({90}),
         kDomestic,
         kVdbNoYearNames,
         {"1990", ""}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(c);
        // The count starts at a value no list can have, so a builder that returns an error without
        // setting it is noticed: the case where nothing qualifies expects 0.
        int count = -1;
        QString path;
        EXPECT_EQ(BuildYearList(count, path), c.result);
        EXPECT_EQ(count, c.listed.size());
        EXPECT_EQ(Names(g_pYearList), c.listed);
    }
}

// The neighbouring years 89 and 91 must not leak into the walk of 90. Make 2 has index 0 in its
// first record and gets in by its second, and make 5 has import data only. A comparison by
// character code would put Zeta before alpha. When make 7 lacks its name, the list ends with the
// empty entry behind Zeta, so it is not in sorted order on that error.
TEST_F(VehicleWalkTest, MakesOfAYearSortedByNameWithoutRegardToCase) {
    const std::vector<Name> makes = {
        {2, 0, 1, 0, "Zeta"}, {2, 0, 2, 0, "alpha"}, {2, 0, 3, 0, "Beta"}, {2, 0, 4, 0, "Alphabet"}};
    const WalkCase cases[] = {
        {"qualifying makes",
         {{89, 9, 0, 1, kDomestic, 1},
          {90, 1, 0, 10, kDomestic, 2},
          {90, 2, 0, 20, kDomestic, 0},
          {90, 2, 0, 21, kDomestic, 3},
          {90, 3, 0, 30, kDomestic, 4},
          {90, 4, 0, 40, kDomestic, 5},
          {90, 5, 0, 50, kImport, 6},
          {91, 6, 0, 60, kDomestic, 7}},
         makes,
         kDomestic,
         0,
         {"alpha", "Alphabet", "Beta", "Zeta"}},
        {"no make qualifies",
         {{90, 5, 0, 50, kImport, 6}, {91, 1, 0, 10, kDomestic, 1}},
         makes,
         kDomestic,
         kVdbNoMakes,
         {}},
        {"a name missing",
         {{90, 1, 0, 10, kDomestic, 2}, {90, 7, 0, 70, kDomestic, 3}},
         makes,
         kDomestic,
         kVdbNoMakes,
         {"Zeta", ""}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(c);
        int count = -1;
        QString path;
        EXPECT_EQ(BuildMakeList(90, count, path), c.result);
        EXPECT_EQ(count, c.listed.size());
        EXPECT_EQ(Names(g_pMakeList), c.listed);
    }
}

TEST_F(VehicleWalkTest, ModelsOfEveryGroupWithoutWrappingAtTheLastCode) {
    // 0xFFFF is the highest 16-bit code. Adding 1 to it gives 0, so a walk that steps to the next
    // code without a check would start over instead of ending after Last.
    const std::vector<Name> models = {{3, 90, 1, 10, "Sedan"},
                                      {3, 90, 1, 11, "coupe"},
                                      {3, 90, 1, 12, "Wagon"},
                                      {3, 90, 1, 0xFFFF, "Last"}};
    // The rows of groups 500 and 32001 have index 0 and so add nothing, although they repeat
    // models 10 and 11. Model 12 is import only, and make 2 lies outside the walk.
    const std::vector<Vehicle> own = {{90, 1, 0, 10, kDomestic, 1},     {90, 1, 0, 11, kDomestic, 2},
                                      {90, 1, 0, 12, kImport, 3},       {90, 1, 0, 0xFFFF, kDomestic, 4},
                                      {90, 1, 500, 10, kDomestic, 0},   {90, 1, 500, 11, kDomestic, 0},
                                      {90, 1, 32001, 10, kDomestic, 0}, {90, 2, 0, 20, kDomestic, 5}};
    std::vector<Vehicle> member = own;
    member.push_back({90, 1, 600, 10, kDomestic, 9});  // a membership record with data counts again
    const WalkCase cases[] = {
        {"own records", own, models, kDomestic, 0, {"coupe", "Last", "Sedan"}},
        {"entries of every group", member, models, kDomestic, 0, {"coupe", "Last", "Sedan", "Sedan"}},
        {"no model qualifies", {{90, 1, 0, 12, kImport, 3}}, models, kDomestic, kVdbNoModels, {}},
        {"a name missing",
         {{90, 1, 0, 10, kDomestic, 1}, {90, 1, 0, 13, kDomestic, 2}},
         models,
         kDomestic,
         kVdbNoModels,
         {"Sedan", ""}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(c);
        int count = -1;
        QString path;
        EXPECT_EQ(BuildModelList(90, 1, count, path), c.result);
        EXPECT_EQ(count, c.listed.size());
        EXPECT_EQ(Names(g_pModelList), c.listed);
    }
}

TEST_F(VehicleWalkTest, ModelGroupsAndTheModelsOfAGroup) {
    open({"groups",
          {{90, 1, 0, 10, kDomestic, 1},
           {90, 1, 0, 11, kDomestic, 3},
           {90, 1, 0, 12, kImport, 4},
           {90, 1, 500, 11, kDomestic, 0},
           {90, 1, 500, 10, kDomestic, 0},
           {90, 1, 500, 12, kImport, 0}},
          {{9, 90, 1, 10, "Trucks"},
           {9, 90, 1, 11, "Buses"},
           {3, 90, 1, 10, "Hauler"},
           {3, 90, 1, 11, "Coach"},
           {3, 90, 1, 12, "Minibus"}},
          kDomestic,
          0,
          {}});
    int count = -1;
    // One entry per qualifying code, whichever groups its records belong to.
    EXPECT_EQ(BuildModelGroupList(90, 1, count), 0);
    // Codes 10 and 11 qualify through their group 0 records, and 12 does not, having import data
    // only. The names come from the type 9 rows, not the type 3 rows that name the same codes, and
    // are sorted: Buses is code 11, Trucks code 10.
    EXPECT_EQ(Names(g_pModelList), QStringList({"Buses", "Trucks"}));
    // Every member in key order, without the data-set test.
    EXPECT_EQ(BuildGroupModelList(90, 1, VehicleCode::fromValue(500), count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Names(g_pGroupModelList), QStringList({"Hauler", "Coach", "Minibus"}));
    // The rows of group 500 were written as 11, 10, 12. The key of year, make, group and model
    // returns them as 10, 11, 12, so Coach is second; a sort by name would have put it first.
    EXPECT_EQ(g_pGroupModelList[1].code, VehicleCode::fromValue(11));
    // A group without records is no error: the result is 0 and the list is empty, unlike the model
    // list, which has a code of its own for that.
    EXPECT_EQ(BuildGroupModelList(90, 1, VehicleCode::fromValue(501), count), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(VehicleWalkTest, LookUpsOfAVehicleAndItsGroups) {
    open({"look-ups",
          {{90, 1, 0, 10, kDomestic | kImport, 7},
           {90, 1, 500, 10, kDomestic, 0},
           {90, 1, 32001, 10, kDomestic, 0},
           {90, 1, 0, 11, kDomestic, 8},
           {90, 1, 500, 11, kDomestic, 0},
           {90, 1, 600, 11, kDomestic, 0},
           {90, 1, 32002, 11, kDomestic, 0},
           {90, 1, 0, 12, kDomestic, 9},
           {90, 1, 700, 0, kDomestic, 0},
           {90, 1, 500, 0, kDomestic, 0},
           {90, 1, 32005, 0, kDomestic, 0},
           {90, 2, 800, 0, kDomestic, 0}},
          {},
          kDomestic,
          0,
          {}});
    EXPECT_EQ(LookupVehicle(90, 1, VehicleCode::fromValue(10)), 0);
    EXPECT_EQ(g_nVehicleDataSets, kDomestic | kImport);
    EXPECT_EQ(g_nVehicleIndex, 7);
    EXPECT_EQ(LookupVehicle(90, 1, VehicleCode::fromValue(13)), kVdbNoVehicle);
    // The function returns its own code for a vehicle that is not there, and the record manager's
    // status, here key not found, stays readable in the global.
    EXPECT_EQ(g_nBtrieveStatus, 4);

    const struct {
        uint16_t model;
        bool found;
        uint16_t group;
    } groups[] = {
        {10, true, 500},    // one group below 32000
        {11, true, 32002},  // two of them: the generic group
        {12, false, 0},     // none
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.model);
        // The output starts at 1, so the row for model 12 also proves that a failed search sets
        // the group to 0 rather than leaving it alone.
        VehicleCode group = VehicleCode::fromValue(1);
        EXPECT_EQ(FindModelGroup(90, 1, VehicleCode::fromValue(g.model), group), g.found);
        EXPECT_EQ(group.value(), g.group);
    }

    // Code 32001 comes back as it is, though a scan of make 1 would have met 32005. For 500 and
    // 700 the answer is the group above 32000 among the model-0 records of the same make. Make 2
    // has only the model-0 record of 800 itself, so the scan runs out of records and its status is
    // passed on.
    const struct {
        uint8_t make;
        uint16_t code;
        int status;
        uint16_t generic;
    } generics[] = {
        {1, 32001, 0, 32001},                    // generic already
        {1, 500, 0, 32005},                      // through the group's model-0 record
        {1, 700, 0, 32005},   {1, 32000, 4, 0},  // 32000 is looked up, and has no record
        {2, 800, 9, 0},                          // no generic group: the scan's end of file
    };
    for (const auto& g : generics) {
        SCOPED_TRACE(g.code);
        VehicleCode generic = VehicleCode::fromValue(1);
        EXPECT_EQ(ResolveGenericModel(90, g.make, VehicleCode::fromValue(g.code), generic), g.status);
        EXPECT_EQ(generic.value(), g.generic);
    }
}

TEST_F(VehicleDbTest, OpeningReportsTheFileThatFailedAndClosesTheOther) {
    put(QStringLiteral("DATA/VEHICLE.DAT"), VehicleFile({{90, 1, 0, 10, 0x80, 1}}));
    QString failed;
    EXPECT_EQ(OpenVehicleFiles(failed), 12);
    EXPECT_EQ(failed, QStringLiteral("C:\\DATA\\INDEX2.IDX"));
    // With one of the two files missing, neither may stay open. The vehicle is in the file just
    // written, so finding nothing, with status 3, shows that the lookup had no open file to read.
    EXPECT_EQ(LookupVehicle(90, 1, VehicleCode::fromValue(10)), kVdbNoVehicle);
    EXPECT_EQ(g_nBtrieveStatus, 3);  // VEHICLE.DAT was closed again
}

TEST_F(VehicleDbTest, ListFilesGiveCodesAndNamesWithoutDataSets) {
    // The model is written high byte first, so the byte order of the key is also the numeric order
    // of year, make and model, and 0xFFFF comes last within its make.
    auto ymm = [](uint8_t year, uint8_t make, uint16_t model) {
        return QByteArray(1, char(year)) + char(make) + Word16Be(model);
    };
    put(QStringLiteral("LISTS/YMMLIST.DAT"),
        ListFile(4, 4, {ymm(90, 1, 10), ymm(90, 1, 11), ymm(90, 2, 20), ymm(91, 1, 10), ymm(90, 1, 0xFFFF)}));
    // The code byte and the digits are joined at run time, because a hex escape takes in every hex
    // digit that follows it: in one literal the 1990 would become part of the escape. 0x5A is 90,
    // the code of the year.
    put(QStringLiteral("LISTS/YEARSTR.DAT"),
        ListFile(5, 1, {QByteArray("\x5A") + "1990", QByteArray("\x5B") + "1991"}));
    put(QStringLiteral("LISTS/MAKESTR.DAT"),
        ListFile(25, 1, {QByteArray("\x01") + Fixed("Zeta", 24), QByteArray("\x02") + Fixed("alpha", 24)}));
    put(QStringLiteral("LISTS/MODELSTR.DAT"),
        ListFile(42, 2,
                 {Word16Be(10) + Fixed("Sedan", 40), Word16Be(11) + Fixed("Coupe", 40),
                  Word16Be(0xFFFF) + Fixed("Last", 40)}));
    // No vehicle database is open in this test, so the lists can come only from the files of this
    // directory. The directory is kept without its trailing backslash, and the file paths reported
    // below have a single one.
    SetVehicleDataMode(QStringLiteral("C:\\LISTS\\"), kVehicleListFiles);
    EXPECT_EQ(g_szYmmListDir, QStringLiteral("C:\\LISTS"));

    int count = 0;
    QString path;
    EXPECT_EQ(BuildYearList(count, path), 0);
    EXPECT_EQ(Names(g_pYearList), QStringList({"1990", "1991"}));
    EXPECT_EQ(BuildMakeList(90, count, path), 0);
    EXPECT_EQ(Names(g_pMakeList), QStringList({"alpha", "Zeta"}));
    EXPECT_EQ(BuildModelList(90, 1, count, path), 0);
    EXPECT_EQ(Names(g_pModelList), QStringList({"Coupe", "Last", "Sedan"}));
    EXPECT_EQ(path, QStringLiteral("C:\\LISTS\\MODELSTR.DAT"));

    // A missing name file is named, with the record manager's own status.
    QFile::remove(cRoot + QStringLiteral("/LISTS/MAKESTR.DAT"));
    EXPECT_EQ(BuildMakeList(90, count, path), 12);
    EXPECT_EQ(path, QStringLiteral("C:\\LISTS\\MAKESTR.DAT"));
    SetVehicleDataMode(QStringLiteral("C:\\NONE"), kVehicleListFiles);
    EXPECT_EQ(BuildYearList(count, path), 12);
    EXPECT_EQ(path, QStringLiteral("C:\\NONE\\YMMLIST.DAT"));
}

namespace {

// An engine that answers from a script of statuses and counts its calls.
struct ScriptedEngine {
    // One status is handed out per call, from the front. Once they run out the engine answers 0,
    // so a call too many shows in the count of calls rather than in the status.
    std::deque<int16_t> statuses;
    int calls = 0;
    std::vector<uint16_t> lengthsSeen;

    // The returned function holds a pointer to this engine, so the engine has to outlive the
    // binding that calls it.
    BtrCallEntry entry() {
        return [this](uint16_t, uint8_t*, void*, uint16_t* length, void*, uint8_t, int8_t, const uint8_t*) {
            ++calls;
            // The length is noted before it is zeroed. If the caller did not set it again, the
            // second attempt would be seen asking for 0 bytes.
            lengthsSeen.push_back(*length);
            *length = 0;  // as a failing call may leave it
            if (statuses.empty()) return int16_t(0);
            const int16_t status = statuses.front();
            statuses.pop_front();
            return status;
        };
    }
};

}  // namespace

TEST_F(VehicleDbTest, SlotCallsAreMadeThreeTimesWhileTheyFail) {
    ScriptedEngine engine;
    CBtrieveApi scripted([&engine](int, const char* name) {
        return QByteArray(name) == "BTRCALLID" ? engine.entry() : BtrCallEntry();
    });
    ASSERT_EQ(scripted.Load(QString(), QString()), 0);
    SetBtrieveApi(&scripted);

    // Three failures end the attempts, so in the second row the 0 in fourth place is never fetched
    // and the result is 4. In the last row two failures are followed by a success on the third
    // call, and the result is 0.
    const struct {
        std::deque<int16_t> statuses;
        int result;
        int calls;
    } cases[] = {
        {{0}, 0, 1},
        {{4, 4, 4, 0}, 4, 3},  // key not found, three times
        {{9, 9, 9}, 9, 3},     // end of file as well
        {{2, 2, 0}, 0, 3},
    };
    for (const auto& c : cases) {
        engine.statuses = c.statuses;
        engine.calls = 0;
        engine.lengthsSeen.clear();
        uint8_t data[9] = {};
        uint8_t key[256] = {};
        uint16_t length = sizeof data;
        EXPECT_EQ(CallBtrieveSlot(5, kSlotNames, data, &length, key, 0), c.result);
        EXPECT_EQ(engine.calls, c.calls);
        EXPECT_EQ(g_nBtrieveStatus, c.result);
        // Every attempt asks for the whole buffer again.
        EXPECT_EQ(engine.lengthsSeen, std::vector<uint16_t>(size_t(c.calls), 9));
    }
    // The scripted binding is a local object, so the fixture's own one is registered again before
    // it goes; TearDown still closes files and unloads through the fixture.
    SetBtrieveApi(&api);
    scripted.Unload();

    // Loading succeeds even when no entry point is resolved. The lack is reported only by the
    // first call made through the binding.
    CBtrieveApi missing([](int, const char*) { return BtrCallEntry(); });
    ASSERT_EQ(missing.Load(QString(), QString()), 0);
    SetBtrieveApi(&missing);
    uint16_t length = 0;
    EXPECT_EQ(CallBtrieveSlot(1, kSlotVehicles, nullptr, &length, nullptr, 0), kBtrieveNoEntryPoint);
    SetBtrieveApi(&api);
    missing.Unload();
}
