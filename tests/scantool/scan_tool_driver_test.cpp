/*
 * Checks that the driver table passes its calls on to the installed driver and answers them itself
 * when there is none. The stub driver gives each operation its own number and callAll gathers the
 * answers in a fixed order, so a call wired to the wrong operation shows as a wrong number in its
 * place. One table goes from empty to installed and back to empty.
 */
#include "scantool/scan_tool_driver.h"
#include "scantool/scan_tool_codes.h"

#include <gtest/gtest.h>

using namespace scantool;

namespace {

// Answers every tool operation with its own number, so the dispatch order shows.
class NumberedDriver : public ScanToolDriver {
public:
    int initialize() override { return 201; }
    int resync() override { return 202; }
    int getComputerList(QList<QByteArray>&) override { return 203; }
    int selectComputer(const QByteArray&) override { return 204; }
    int downloadSnapshot(const QByteArray&, const QString&, std::unique_ptr<ScanToolSnapshot>&,
                         const SnapshotProgress&) override {
        return 205;
    }
    int getSnapshotList(QList<QByteArray>&) override { return 206; }
    int getSensorList(QList<QByteArray>&) override { return 207; }
    int sendSensorSelection(const QList<QByteArray>&) override { return 208; }
    int startRealTime() override { return 209; }
    int stopRealTime() override { return 210; }
    int readFrame(SensorFrame&) override { return 211; }
    bool supportsRealTime() const override { return true; }
};

// Thirteen answers: the first eleven come from the driver, the last two from the table, as the
// driver has no such operations. The braces evaluate from left to right, so the calls run in the
// order written, which the expected list must match.
std::vector<int> callAll(ScanToolDriverTable& table) {
    QList<QByteArray> names;
    std::unique_ptr<ScanToolSnapshot> snapshot;
    SensorFrame frame;
    return {table.ScanToolInitialize(),
            table.ScanToolResync(),
            table.ScanToolGetComputerList(names),
            table.ScanToolSelectComputer("ECM"),
            table.ScanToolDownloadSnapshot("1", {}, snapshot, {}),
            table.ScanToolGetSnapshotList(names),
            table.ScanToolGetSensorList(names),
            table.ScanToolSendSensorSelection(names),
            table.ScanToolStartRealTime(),
            table.ScanToolStopRealTime(),
            table.ScanToolReadFrame(frame),
            table.ScanToolReadSnapshotFile("/nonexistent/x.snp", snapshot),
            table.ScanToolCreateRealTimeBuffer({"RPM"}, 50, snapshot)};
}

}  // namespace

TEST(ScanToolDriverTableTest, EmptyTableAnswersNoDriverAndInstallsByKind) {
    ScanToolDriverTable table([] { return std::make_unique<NumberedDriver>(); });
    EXPECT_EQ(callAll(table), std::vector<int>(13, kNoDriver));
    EXPECT_FALSE(table.ScanToolSupportsRealTime());
    auto kept = std::make_unique<ScanToolSnapshot>();
    ScanToolSnapshot* before = kept.get();
    // With no driver the snapshot is not freed and the caller's pointer stays as it was; after the
    // install the same call empties it.
    table.ScanToolFreeSnapshot(kept);
    EXPECT_EQ(kept.get(), before);

    EXPECT_EQ(table.InstallScanToolDriver(ScanToolDriverTable::kTerminalMode), 1);
    // 201 to 211 are the stub's numbers. The path that does not exist gives the open failure, and
    // making the buffer succeeds.
    std::vector<int> expected{201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, kSnapshotOpenFailed,
                              kOk};
    EXPECT_EQ(callAll(table), expected);
    EXPECT_TRUE(table.ScanToolSupportsRealTime());
    table.ScanToolFreeSnapshot(kept);
    EXPECT_FALSE(kept);

    // A kind the table does not know comes back as its own number, and the calls are still
    // answered as before.
    EXPECT_EQ(table.InstallScanToolDriver(7), 7);
    EXPECT_EQ(callAll(table), expected);
    EXPECT_EQ(table.InstallScanToolDriver(ScanToolDriverTable::kEmpty), 0);
    EXPECT_EQ(callAll(table), std::vector<int>(13, kNoDriver));
}
