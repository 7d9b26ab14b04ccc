// The driver table: the connection object reaches a scan tool only through these sixteen
// operations. A driver implements the tool operations; the snapshot record operations come with
// every driver. The table owns the installed driver; with none installed every operation answers
// 1 (no driver), the real-time question answers false and freeing does nothing.
#pragma once

#include "scantool/scan_tool_snapshot.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace scantool {

// (first frame, last frame, index of the frame being read from 0, frame number the tool printed)
using SnapshotProgress = std::function<void(int, int, int, int)>;

class ScanToolDriver {
public:
    virtual ~ScanToolDriver() = default;

    virtual int initialize() = 0;
    virtual int resync() = 0;
    virtual int getComputerList(QList<QByteArray>& names) = 0;
    virtual int selectComputer(const QByteArray& name) = 0;
    // path may be empty; out is set on success only.
    virtual int downloadSnapshot(const QByteArray& name, const QString& path,
                                 std::unique_ptr<ScanToolSnapshot>& out,
                                 const SnapshotProgress& progress) = 0;
    virtual int getSnapshotList(QList<QByteArray>& names) = 0;
    virtual int getSensorList(QList<QByteArray>& names) = 0;
    virtual int sendSensorSelection(const QList<QByteArray>& names) = 0;
    virtual int startRealTime() = 0;
    virtual int stopRealTime() = 0;
    virtual int readFrame(SensorFrame& frame) = 0;  // one value per chosen sensor
    virtual bool supportsRealTime() const = 0;

    virtual int writeSnapshotFile(const QString& path, const ScanToolSnapshot& snapshot) {
        return WriteSnapshotFile(path, snapshot);
    }
    virtual int readSnapshotFile(const QString& path, std::unique_ptr<ScanToolSnapshot>& out) {
        return ReadSnapshotFile(path, out);
    }
    virtual void freeSnapshot(std::unique_ptr<ScanToolSnapshot>& snapshot) { snapshot.reset(); }
    virtual int createRealTimeBuffer(const QList<QByteArray>& names, int frameCount,
                                     std::unique_ptr<ScanToolSnapshot>& out) {
        return CreateRealTimeBuffer(names, frameCount, out);
    }
};

class ScanToolDriverTable {
public:
    enum Kind { kEmpty = 0, kTerminalMode = 1 };
    using Factory = std::function<std::unique_ptr<ScanToolDriver>()>;

    // terminalMode makes the driver that kind 1 installs.
    explicit ScanToolDriverTable(Factory terminalMode = {}) : terminalMode_(std::move(terminalMode)) {}

    // 0 empties the table, 1 installs the terminal-mode driver, others change nothing; returns kind.
    int InstallScanToolDriver(int kind);
    ScanToolDriver* driver() const { return driver_.get(); }

    int ScanToolInitialize() { return driver_ ? driver_->initialize() : kEmptyResult; }
    int ScanToolResync() { return driver_ ? driver_->resync() : kEmptyResult; }
    int ScanToolGetComputerList(QList<QByteArray>& names) {
        return driver_ ? driver_->getComputerList(names) : kEmptyResult;
    }
    int ScanToolSelectComputer(const QByteArray& name) {
        return driver_ ? driver_->selectComputer(name) : kEmptyResult;
    }
    int ScanToolDownloadSnapshot(const QByteArray& name, const QString& path,
                                 std::unique_ptr<ScanToolSnapshot>& out, const SnapshotProgress& progress) {
        return driver_ ? driver_->downloadSnapshot(name, path, out, progress) : kEmptyResult;
    }
    int ScanToolGetSnapshotList(QList<QByteArray>& names) {
        return driver_ ? driver_->getSnapshotList(names) : kEmptyResult;
    }
    int ScanToolGetSensorList(QList<QByteArray>& names) {
        return driver_ ? driver_->getSensorList(names) : kEmptyResult;
    }
    int ScanToolSendSensorSelection(const QList<QByteArray>& names) {
        return driver_ ? driver_->sendSensorSelection(names) : kEmptyResult;
    }
    int ScanToolStartRealTime() { return driver_ ? driver_->startRealTime() : kEmptyResult; }
    int ScanToolStopRealTime() { return driver_ ? driver_->stopRealTime() : kEmptyResult; }
    int ScanToolReadFrame(SensorFrame& frame) { return driver_ ? driver_->readFrame(frame) : kEmptyResult; }
    int ScanToolWriteSnapshotFile(const QString& path, const ScanToolSnapshot& snapshot) {
        return driver_ ? driver_->writeSnapshotFile(path, snapshot) : kEmptyResult;
    }
    int ScanToolReadSnapshotFile(const QString& path, std::unique_ptr<ScanToolSnapshot>& out) {
        return driver_ ? driver_->readSnapshotFile(path, out) : kEmptyResult;
    }
    void ScanToolFreeSnapshot(std::unique_ptr<ScanToolSnapshot>& snapshot) {
        if (driver_) driver_->freeSnapshot(snapshot);
    }
    int ScanToolCreateRealTimeBuffer(const QList<QByteArray>& names, int frameCount,
                                     std::unique_ptr<ScanToolSnapshot>& out) {
        return driver_ ? driver_->createRealTimeBuffer(names, frameCount, out) : kEmptyResult;
    }
    bool ScanToolSupportsRealTime() const { return driver_ && driver_->supportsRealTime(); }

private:
    static constexpr int kEmptyResult = 1;
    Factory terminalMode_;
    std::unique_ptr<ScanToolDriver> driver_;
};

}  // namespace scantool
