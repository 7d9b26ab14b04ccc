// The record manager's binding: start-up with its version check and reports, the transaction
// file directory, calls after release, and one record file opened through it.
#include <QFile>

#include "data/btrieve_file.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "vehicle_db_support.h"

using namespace vehicle_test;

namespace {

// An engine that reports a version, counts its calls and keeps the client id it was given.
struct FakeEngine {
    // Defaults to 6.15, the lowest version the start accepts, so a test that leaves these fields
    // alone gets an engine that passes.
    uint16_t major = 6;
    uint16_t minor = 15;
    int16_t versionStatus = 0;
    int calls = 0;
    QByteArray clientId;

    // The returned function holds this object's address, so the engine has to outlive whatever
    // binding calls it; fields changed later take effect at the next call.
    BtrCallEntry entry() {
        return [this](uint16_t operation, uint8_t*, void* data, uint16_t* length, void*, uint8_t, int8_t,
                      const uint8_t* id) {
            ++calls;
            clientId = QByteArray(reinterpret_cast<const char*>(id), kClientIdSize);
            // Operation 26 asks for the version; any other operation is only counted and succeeds
            // with 0.
            if (operation != 26) return int16_t(0);
            // Five bytes, low byte first: 6.15 goes out as 06 00 0F 00 and then 'N'. The copy
            // below is cut to the length the caller passed in.
            QByteArray version = Le(major, 2) + Le(minor, 2) + 'N';
            std::memcpy(data, version.constData(), std::min<size_t>(*length, version.size()));
            return versionStatus;
        };
    }
};

}  // namespace

// Puts a small installation on drive C and registers a binding whose calls end in the fake engine.
// Boxes are recorded rather than answered by hand, and each test changes one part of this sound
// state before it starts the binding.
class BindingTest : public record_test::RecordDriveTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(record_test::RecordDriveTest::SetUp());
        platform::FlushProfileCache();
        ASSERT_TRUE(platform::SetCurrentDirectory(QStringLiteral("C:\\")));
        // The contents are a dummy: the entry points come from the resolver given to `api`, but
        // the start still fails when this file is missing.
        put(QStringLiteral("ZOV/WBTRCALL.DLL"), "library");
        put(QStringLiteral("GAUGE.VBX"), "gauge");
        put(QStringLiteral("HOST/ZOV.INI"), "");
        QFile::copy(QStringLiteral(ZOV_DISCS_TEST_LIBRARY), cRoot + QStringLiteral("/ZOV/DISCRES.DLL"));
        platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
        SetHostDirectory(QStringLiteral("C:\\HOST"));
        SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\DISCRES.DLL")));
        ASSERT_NE(ProductLibrary(), nullptr);
        SetBtrieveApi(&api);
        platform::MessageBoxScript::begin();
    }
    void TearDown() override {
        platform::MessageBoxScript::end();
        api.Unload();
        SetBtrieveApi(nullptr);
        SetProductLibrary(nullptr);
    }
    // Sets the transaction file directory that the next Load checks; call it before loading.
    void trnFile(const QString& value) {
        put(QStringLiteral("WINDOWS/BTI.INI"), "[Btrieve Client]\r\ntrnfile=" + value.toLatin1() + "\r\n");
    }
    // The text of every box shown since the last call.
    QStringList boxes() {
        QStringList texts;
        for (const auto& box : platform::MessageBoxScript::shown())
            texts << box.text;
        // Starting the script again empties the record, so the next call returns newer boxes only.
        platform::MessageBoxScript::begin();
        return texts;
    }

    FakeEngine engine;
    // Stands in for the symbol lookup in the library: BTRCALLID leads to the engine and other
    // names come back empty. Declared after `engine`, so it is destroyed before the object its
    // entry refers to.
    CBtrieveApi api{[this](int, const char* name) {
        return QByteArray(name) == "BTRCALLID" ? engine.entry() : BtrCallEntry();
    }};
};

TEST_F(BindingTest, StartChecksTheEngineVersion) {
    // Major decides first, then minor as a whole number: 5.99 is refused although 99 is above 15,
    // and 6.100 passes because 100 is compared with 15, not read as a decimal fraction.
    const struct {
        uint16_t major;
        uint16_t minor;
        int result;
    } cases[] = {{6, 14, 0}, {6, 15, 1}, {7, 0, 1}, {5, 99, 0}, {6, 100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.major * 100 + c.minor);
        engine.major = c.major;
        engine.minor = c.minor;
        EXPECT_EQ(InitBtrieve(), c.result);
        const QStringList shown = boxes();
        if (c.result) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].contains(QStringLiteral("The required version is 6.15 or later.")));
        }
        // Needed after a refused start as well as a good one, so that each round loads afresh and
        // asks for the version set for it.
        api.Unload();
    }
    // The client id: twelve zero bytes, then the product library's text.
    EXPECT_EQ(engine.clientId, QByteArray(12, '\0') + "ZV02");
}

TEST_F(BindingTest, StartFailuresAreReported) {
    // The library loads here but its version call fails with status 20, which is reported in the
    // same words as a missing library. value(0) yields an empty text when no box was shown, so the
    // check fails instead of reading past the list.
    engine.versionStatus = 20;
    EXPECT_EQ(InitBtrieve(), 0);
    EXPECT_TRUE(boxes().value(0).contains(QStringLiteral("Unable to load the Btrieve DLL")));
    engine.versionStatus = 0;
    api.Unload();

    // Without the gauge the start goes on.
    QFile::remove(cRoot + QStringLiteral("/GAUGE.VBX"));
    EXPECT_EQ(InitBtrieve(), 1);
    EXPECT_TRUE(boxes().value(0).contains(QStringLiteral("Error using a DLL.")));
    api.Unload();

    QFile::remove(cRoot + QStringLiteral("/ZOV/WBTRCALL.DLL"));
    EXPECT_EQ(InitBtrieve(), 0);
    EXPECT_TRUE(boxes().value(0).contains(QStringLiteral("Unable to load the Btrieve DLL")));

    // Without the library the message names the library that ZOV.INI asks for.
    SetProductLibrary(nullptr);
    // WBTRCALL.DLL is still gone from the step before, yet the first box is about the client id:
    // that text is fetched before the missing library is reported.
    EXPECT_EQ(InitBtrieve(), 0);
    const QString shown = boxes().value(0);
    EXPECT_TRUE(shown.contains(QStringLiteral("Error retrieving a string from the resource DLL.")));
    EXPECT_TRUE(shown.contains(QStringLiteral("(Btrieve Client ID from RVKRES.DLL)"))) << shown.toStdString();
}

TEST_F(BindingTest, TransactionFileDirectoryIsCheckedWithoutTrailingBackslashes) {
    put(QStringLiteral("TRN/x"), "");
    put(QStringLiteral("NOTDIR"), "a file");
    const struct {
        const char* value;
        int result;
        const char* message;
    } cases[] = {
        {"", 0, nullptr},
        {"c:\\", 0, nullptr},  // the drive alone
        {"Q:\\", 2, "invalid."},
        {"C:\\TRN\\\\\\", 0, nullptr},
        {"\\", 0, nullptr},  // stays one backslash: the root
        {"C:\\NONE", 2, "The directory does not exist."},
        {"C:\\NOTDIR", 2, "invalid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        trnFile(QString::fromLatin1(c.value));
        EXPECT_EQ(api.Load(QString(), QString()), c.result);
        const QStringList shown = boxes();
        if (c.message) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(
                shown[0].contains(QStringLiteral("The Btrieve transaction file directory is invalid.")));
            EXPECT_TRUE(shown[0].contains(QLatin1String(c.message)));
        } else {
            EXPECT_TRUE(shown.isEmpty());
        }
        // Checking a directory on another drive, such as Q:, must leave the current drive as it
        // was.
        EXPECT_EQ(platform::CurrentDrive(), QChar(u'C'));
        api.Unload();
    }
}

TEST_F(BindingTest, NothingReachesTheEngineOnceItIsReleased) {
    PositionBlock block{};
    uint16_t length = 0;
    EXPECT_EQ(api.Call(5, block.data(), nullptr, &length, nullptr, 0, 0), kBtrieveNotLoaded);
    ASSERT_EQ(api.Load(QString(), QString()), 0);
    EXPECT_EQ(api.Stop(), 0);
    // One call after both Load and Stop: loading alone does not call the engine, the stop does.
    EXPECT_EQ(engine.calls, 1);
    api.Unload();
    EXPECT_EQ(api.Call(5, block.data(), nullptr, &length, nullptr, 0, 0), kBtrieveNotLoaded);
    EXPECT_EQ(api.Stop(), 0);
    CBtrieveFile never;
    EXPECT_EQ(never.Close(), 0);
    EXPECT_EQ(engine.calls, 1);

    // A library without the entry points still loads; the lack shows only when a call is made,
    // with its own status.
    CBtrieveApi noEntry([](int, const char*) { return BtrCallEntry(); });
    ASSERT_EQ(noEntry.Load(QString(), QString()), 0);
    EXPECT_EQ(noEntry.Call(5, block.data(), nullptr, &length, nullptr, 0, 0), kBtrieveNoEntryPoint);
    noEntry.Unload();
}

TEST_F(BindingTest, ARecordFileThroughTheRecordManager) {
    CBtrieveApi real;
    SetBtrieveApi(&real);
    ASSERT_EQ(real.Load(QString(), QString()), 0);
    put(QStringLiteral("DATA/VEHICLE.DAT"), VehicleFile({{90, 1, 0, 10, 0x80, 1}, {91, 2, 0, 20, 0x40, 2}}));

    CBtrieveFile file;
    EXPECT_EQ(file.Open(QStringLiteral("C:\\DATA\\NONE.DAT"), 0), 12);
    EXPECT_FALSE(file.IsOpen());
    ASSERT_EQ(file.Open(QStringLiteral("C:\\DATA\\VEHICLE.DAT"), 0), 0);
    EXPECT_EQ(file.RecordLength(), 9);
    uint8_t* record = nullptr;
    uint8_t key[256] = {};
    EXPECT_EQ(file.CallRecord(12, &record, key, 1), 0);  // Get First on key 1
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(record), 2), QByteArray("\x5A\x01"));
    // Operation 6 is Get Next: key 1 leads from record 90 to 91, and the third read returns 9, end
    // of file.
    EXPECT_EQ(file.CallRecord(6, &record, key, 1), 0);
    EXPECT_EQ(record[0], 91);
    EXPECT_EQ(file.CallRecord(6, &record, key, 1), 9);
    // Opening again closes first; Insert into a disc file is refused.
    ASSERT_EQ(file.Open(QStringLiteral("C:\\DATA\\VEHICLE.DAT"), 0), 0);
    uint8_t own[9] = {92, 1};
    uint8_t* mine = own;
    EXPECT_EQ(file.CallRecord(2, &mine, key, 0), 46);
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(file.Close(), 0);

    // Released before the file is closed: closing is harmless.
    ASSERT_EQ(file.Open(QStringLiteral("C:\\DATA\\VEHICLE.DAT"), 0), 0);
    real.Unload();
    EXPECT_EQ(file.Close(), 0);
    // `real` ends with this test, so the registered pointer goes back to the fixture's binding.
    SetBtrieveApi(&api);
}
