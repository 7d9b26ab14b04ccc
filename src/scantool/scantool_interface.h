// CScantoolInterface: the program's one link to the scan tool and the keeper of its data. It owns
// the serial line, the driver table, the data being shown (a downloaded or loaded snapshot, or the
// real-time buffer that live frames fill), the lists fetched from the tool, the eight sensor slots,
// the display mode, the live frame buffer and four chart traces. The main frame owns the object;
// the views, dialogs and printing only use it. It reaches the tool only through the driver table.
//
// Failures are reported (program errors, source Program Local) and leave the object usable: a tool
// that does not answer leaves it not connected, a file that cannot be read leaves nothing held, a
// failed save leaves the existing file as it was. The setup and file dialogs are reached through
// hooks so that tests can answer them.
#pragma once

#include "scantool/scan_tool_driver.h"
#include "scantool/scantool_trace.h"
#include "scantool/serial_layer.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

class CScantoolInterface {
public:
    static constexpr int kSlotCount = 8;
    static constexpr int kTraceCount = 4;
    static constexpr int kRealTimeFrames = 50;
    static constexpr int kFrameBufferSize = 41;
    enum DisplayMode { kNoMode = 0, kTableAll = 1, kTableSelected, kBarChart, kLineChart, kOverlapChart };
    enum FileMode { kLoadFile = 0, kSaveFile = 1, kDeleteFile = 2 };
    static constexpr const char* kNoSnapshot = "No Snapshot Loaded!";

    // Opens COM n with the settings; null when it cannot be opened (writes go nowhere then).
    using LineFactory = std::function<std::unique_ptr<platform::SerialLine>(
        int comPort, const platform::SerialLineSettings&)>;
    // Runs the setup dialog for this object; true on OK.
    using SetupHook = std::function<bool(CScantoolInterface&)>;
    // Runs the snapshot file dialog in a mode; the chosen DOS path, or nothing on Cancel.
    using FileHook = std::function<std::optional<QString>(FileMode)>;

    CScantoolInterface();
    ~CScantoolInterface();
    CScantoolInterface(const CScantoolInterface&) = delete;
    CScantoolInterface& operator=(const CScantoolInterface&) = delete;

    int Init(QWidget* owner);
    void SetLineFactory(LineFactory factory) { lineFactory_ = std::move(factory); }
    void SetFileHook(FileHook hook) { fileHook_ = std::move(hook); }
    // Where the stored port comes from (default: [Scantool] COMPort of the shared INI).
    void SetStoredPortSource(std::function<int()> source) { storedPort_ = std::move(source); }

    // The link.
    bool SetComPort(int port);
    bool Connect();
    bool InitializeTool();
    void MarkDisconnected() { connected_ = false; }
    void CloseSerialPort();
    // Brings the tool back to its function menu; clears the resync flag when it answered.
    int Resync();
    bool IsConnected() const { return connected_; }
    bool IsRealTime() const { return realTime_; }
    bool HasFrames() const { return held_ != nullptr; }
    bool IsSnapshotLoaded() const { return HasFrames(); }
    bool SupportsRealTime() const { return table_.ScanToolSupportsRealTime(); }
    bool NeedsResync() const { return resync_; }
    int GetFirstValidFrame() const { return firstValid_; }
    QWidget* Owner() const { return owner_; }

    // Lists from the tool.
    const QList<QByteArray>* FetchSnapshotList();
    int GetSnapshotListCount() const { return int(snapshots_.size()); }
    int FetchSensorList();
    const QList<QByteArray>& GetToolSensorNames() const { return toolSensors_; }
    // With the wait box and cursor; empty when the tool gave no list.
    QList<QByteArray> FetchSensorListWithWait(QWidget* parent);
    // Sends the chosen sensors and builds the real-time buffer for them. A failure is reported.
    int SendSensorSelection(const QList<QByteArray>& names);
    const QList<QByteArray>& ChosenNames() const { return chosen_; }

    // Real time.
    int BeginRealTime();
    bool StartRealTime();
    void StopRealTime();
    int ReadNextFrame();

    // Snapshots. Failures are reported; a failed load or download leaves nothing held.
    int DownloadSnapshot(const scantool::SnapshotProgress& progress, const QByteArray& name);
    int LoadSnapshot();
    int SaveSnapshot();
    void DeleteSnapshot();
    // The directory of the snapshot files: the workstation directory's SNAPSHOT.
    static QString SnapshotDirectory();

    // The held data.
    QString GetSnapshotName() const;
    int GetFirstFrame() const { return held_ ? held_->firstFrame : 0; }
    int GetLastFrame() const { return held_ ? held_->lastFrame : 0; }
    int GetSensorCount() const { return held_ ? held_->sensorCount() : 0; }
    QString GetSnapshotTitle() const;
    int GetSnapshotNumber() const { return held_ ? held_->number : 0; }
    QString GetSnapshotHeaderText() const;
    QString GetSnapshotVinText() const;
    QStringList GetSensorNames() const;
    // The values of a frame, or null when nothing is held or the frame lies outside the data.
    const scantool::SensorFrame* GetFrameValues(int frame) const;
    // The value of sensor index with its unit; empty for NONE or no value.
    QString FormatSensorValue(int index) const;
    static QString FormatValue(const scantool::SensorValue& value);
    const scantool::ScanToolSnapshot* Held() const { return held_.get(); }

    // What the views share.
    int CurrentFrame() const { return currentFrame_; }
    void SetCurrentFrame(int frame) { currentFrame_ = frame; }
    int Slot(int k) const { return slots_.at(size_t(k)); }
    void SetSlot(int k, int sensor) { slots_.at(size_t(k)) = sensor; }
    int DisplayMode() const { return displayMode_; }
    void SetDisplayMode(int mode) { displayMode_ = mode; }
    void ResetSlotMap();
    void ResetCurrentFrame();

    // Traces of slots 0 to 3.
    int CreateTraces();
    void FreeTraces();
    int ComputeTraces();
    const ScantoolTrace* Trace(int k) const { return traces_.at(size_t(k)).get(); }

private:
    // Checks the settings, lets go of the old port and opens the stored one: 0, or 111 to 116.
    int OpenSerialPort();
    void Hold(std::unique_ptr<scantool::ScanToolSnapshot> snapshot);
    void TakeOnHeld();
    std::optional<QString> ChooseFile(FileMode mode);

    QPointer<QWidget> owner_;
    scantool::SerialPortSettings settings_;
    std::unique_ptr<platform::SerialLine> line_;
    scantool::SerialLayer serial_;
    scantool::ScanToolDriverTable table_;
    std::unique_ptr<scantool::ScanToolSnapshot> held_;
    QList<QByteArray> snapshots_;
    QList<QByteArray> toolSensors_;
    bool connected_ = false;
    bool realTime_ = false;
    int firstValid_ = 0;
    bool resync_ = false;
    QString snapshotName_;
    int currentFrame_ = 0;
    std::array<int, kSlotCount> slots_{0, 1, 2, 3, 4, 5, 6, 7};
    int displayMode_ = kNoMode;
    scantool::SensorFrame frameBuffer_;
    std::array<std::unique_ptr<ScantoolTrace>, kTraceCount> traces_;
    QList<QByteArray> chosen_;

    LineFactory lineFactory_;
    SetupHook setupHook_;
    FileHook fileHook_;
    std::function<int()> storedPort_;
};
