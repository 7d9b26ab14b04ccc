// The terminal-mode driver: drives the tool in its TERMINAL mode through key strings and reads its
// painted screens back. The driver does not own its serial layer (the connection object opens the
// line). It keeps the lists it last returned to turn names into positions, and the sensor screen
// items of the last sensor list for the selection. Every wait is bounded: a tool that falls silent
// or never stops sending ends an operation with 120 (no response) or 107, never a hang.
#pragma once

#include "scantool/scan_tool_driver.h"
#include "scantool/terminal_screen.h"
#include "scantool/terminal_session.h"

#include <vector>

namespace scantool {

class TerminalModeDriver : public ScanToolDriver {
public:
    static constexpr int kChosenMax = 41;

    explicit TerminalModeDriver(SerialLayer& serial) : session_(serial) {}

    // The driver's entries.
    int TermInitTool() { return session_.TermInitTool(); }
    int TermResync() { return session_.TermResync(); }
    int TermGetComputerList(QList<QByteArray>& names);
    int TermSelectComputer(const QByteArray& name);
    int TermDownloadSnapshot(const QByteArray& name, const QString& path,
                             std::unique_ptr<ScanToolSnapshot>& out, const SnapshotProgress& progress);
    int TermGetSnapshotList(QList<QByteArray>& names);
    int TermGetSensorList(QList<QByteArray>& names);
    int TermSendSensorSelection(const QList<QByteArray>& names);
    int TermStartRealTime();
    int TermStopRealTime();
    int TermReadFrame(SensorFrame& frame);
    bool TermSupportsRealTime() const { return session_.supportsRealTime(); }

    // As the driver table calls them.
    int initialize() override { return TermInitTool(); }
    int resync() override { return TermResync(); }
    int getComputerList(QList<QByteArray>& names) override { return TermGetComputerList(names); }
    int selectComputer(const QByteArray& name) override { return TermSelectComputer(name); }
    int downloadSnapshot(const QByteArray& name, const QString& path, std::unique_ptr<ScanToolSnapshot>& out,
                         const SnapshotProgress& progress) override {
        return TermDownloadSnapshot(name, path, out, progress);
    }
    int getSnapshotList(QList<QByteArray>& names) override { return TermGetSnapshotList(names); }
    int getSensorList(QList<QByteArray>& names) override { return TermGetSensorList(names); }
    int sendSensorSelection(const QList<QByteArray>& names) override {
        return TermSendSensorSelection(names);
    }
    int startRealTime() override { return TermStartRealTime(); }
    int stopRealTime() override { return TermStopRealTime(); }
    int readFrame(SensorFrame& frame) override { return TermReadFrame(frame); }
    bool supportsRealTime() const override { return TermSupportsRealTime(); }

    TerminalSession& session() { return session_; }

    // The snapshot header line: title, number, header text and VIN text. 0 or 103.
    static int ParseSnapshotHeaderLine(QByteArrayView line, ScanToolSnapshot& snapshot);

private:
    bool openPrintEventMenu();
    int openDataListScreen();
    int readReverseVideoNumber(int& number);
    int readSnapshotHeader(int& first, int& last, std::unique_ptr<ScanToolSnapshot>& out);
    // One line into the receive buffer, cut at its first CR and LF; false after silence.
    bool readLine(int timeoutMs, QByteArray& line);
    // Six lines after a frame's first line; the number after FRAME, when one holds it.
    bool readFrameHeaderLines(int timeoutMs, int& frameNumber, bool& sawFrame);
    int downloadLines(ScanToolSnapshot& snapshot, int& frameIndex, int& triggerIndex, int& lastSeen,
                      int first, int last, const SnapshotProgress& progress);
    int moveCursorTo(const SensorScreenItem& item, int& column, int& row);

    TerminalSession session_;
    QList<QByteArray> lastComputers_;
    QList<QByteArray> lastSnapshots_;
    std::vector<SensorScreenItem> items_;
    int chosenCount_ = 0;
};

}  // namespace scantool
