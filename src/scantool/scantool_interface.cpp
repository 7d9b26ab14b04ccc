/*
 * Carries out the work between the views and the scan tool: opening the port, fetching lists,
 * running real time and downloading snapshots. Init comes first, because Connect calls hooks that
 * Init fills in. Live data then goes through SendSensorSelection, which builds the buffer,
 * StartRealTime, and ReadNextFrame for each frame; a snapshot comes through DownloadSnapshot. Both
 * kinds of data sit in held_, and the traces are made from it, so code that replaces held_ frees
 * the traces as well. resync_ records that the tool may have been left in the middle of something,
 * and stays set until Resync or InitializeTool succeeds.
 */
#include "scantool/scantool_interface.h"

#include <QApplication>
#include <QCursor>

#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "scantool/scan_tool_codes.h"
#include "scantool/scantool_interface_errors.h"
#include "scantool/scantool_setup_dlg.h"
#include "scantool/scantool_wait_dlg.h"
#include "scantool/snapshot_file_dlg.h"
#include "scantool/terminal_mode_driver.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/wait_cursor.h"

using namespace scantool;
using namespace scantool_errors;

namespace {

constexpr int kConnectTriesMax = 8;  // setup dialogs in a row that leave no usable port

std::unique_ptr<platform::SerialLine> OpenPort(int com, const platform::SerialLineSettings& settings) {
    auto port = std::make_unique<platform::SerialPort>(com);
    port->open(settings);  // a port that failed to open drops what is written and never answers
    return port;
}

}  // namespace

CScantoolInterface::CScantoolInterface()
    : table_([this] { return std::make_unique<TerminalModeDriver>(serial_); }),
      frameBuffer_(size_t(kFrameBufferSize)) {}

CScantoolInterface::~CScantoolInterface() {
    if (realTime_) {
        // Done in the destructor body, while the line, the serial layer and the driver table still
        // exist.
        table_.ScanToolStopRealTime();
        realTime_ = false;
    }
    FreeTraces();
}

int CScantoolInterface::Init(QWidget* owner) {
    owner_ = owner;
    settings_ = SerialPortSettings{};
    settings_.portNumber = 0;
    table_.InstallScanToolDriver(ScanToolDriverTable::kTerminalMode);
    ResetSlotMap();
    currentFrame_ = 0;
    displayMode_ = kNoMode;
    connected_ = false;
    // This and the hooks below are filled in only when empty, so one set before Init is kept.
    if (!lineFactory_) lineFactory_ = OpenPort;
    if (!setupHook_)
        setupHook_ = [](CScantoolInterface& link) {
            return CScantoolSetupDlg(&link, link.Owner()).exec() == 1;
        };
    // Without a stored entry the result is 0, which SetComPort refuses, and Connect then opens the
    // setup dialog.
    if (!storedPort_)
        storedPort_ = [] {
            return platform::GetProfileInt(GetSharedIniPath(), QStringLiteral("Scantool"),
                                           QStringLiteral("COMPort"), 0);
        };
    if (!fileHook_) fileHook_ = [](FileMode mode) { return CSnapshotFileDlg::Choose(mode, nullptr); };
    return 1;
}

bool CScantoolInterface::SetComPort(int port) {
    // A refused number leaves the earlier port in the settings.
    if (port < 1 || port > 4) return false;
    settings_.portNumber = port;
    return true;
}

void CScantoolInterface::CloseSerialPort() {
    // The serial layer lets go of the line before it is destroyed; the other order would leave it
    // with a dangling pointer.
    serial_.setLine(nullptr);
    line_.reset();
}

bool CScantoolInterface::Connect() {
    for (int tries = 0;; ++tries) {
        // Read again on each round, so a port stored during the setup dialog is picked up. After
        // eight dialogs without a usable port the ninth reading ends the loop with false.
        const int port = storedPort_();
        if (SetComPort(port)) break;
        if (tries == kConnectTriesMax || !setupHook_ || !setupHook_(*this)) return false;
        QCoreApplication::processEvents();
    }
    OpenSerialPort();
    return InitializeTool();
}

int CScantoolInterface::OpenSerialPort() {
    // Checked before anything is closed, so bad settings leave the open line as it is.
    if (int code = CheckSerialSettings(settings_)) return code;
    // A reconnect lets go of the old port before the new one is opened.
    CloseSerialPort();
    platform::SerialLineSettings line;
    line.baudRate = settings_.baudRate;
    line.dataBits = settings_.dataBits;
    line.parity = settings_.parity;
    line.stopBits = settings_.stopBits;
    // The tool's line has no handshake: XON is one of its keys, sent as data.
    line.flowMode = 0;
    line_ = lineFactory_(settings_.portNumber, line);
    serial_.setLine(line_.get());
    serial_.ScioDelay(SerialLayer::kSettleMs);
    return kOk;
}

bool CScantoolInterface::InitializeTool() {
    // A list fetched earlier is dropped, whether or not the tool answers.
    snapshots_.clear();
    if (table_.ScanToolInitialize() != kOk) {
        Report(kErrorNoResponse);
        resync_ = true;
        connected_ = false;
        return false;
    }
    connected_ = true;
    resync_ = false;
    return true;
}

int CScantoolInterface::Resync() {
    int code = table_.ScanToolResync();
    if (code == kOk) resync_ = false;
    return code;
}

const QList<QByteArray>* CScantoolInterface::FetchSnapshotList() {
    snapshots_.clear();
    int code = table_.ScanToolGetSnapshotList(snapshots_);
    // Points to the member itself: the next fetch or InitializeTool empties the list under a
    // caller who keeps the pointer.
    if (code == kOk) return &snapshots_;
    snapshots_.clear();
    Report(code == kOutOfMemory       ? kErrorOutOfMemory
           : code == kNoSnapshotMenus ? kErrorNoSnapshots
                                      : uint32_t(code));
    resync_ = true;
    return nullptr;
}

int CScantoolInterface::FetchSensorList() {
    toolSensors_.clear();
    return table_.ScanToolGetSensorList(toolSensors_);
}

QList<QByteArray> CScantoolInterface::FetchSensorListWithWait(QWidget* parent) {
    WaitCursor cursor;
    int code = kOk;
    {
        // The inner block closes the wait box before an error can be reported.
        CScantoolWaitDlg box(parent);
        box.SetMessage(QStringLiteral("Getting sensors list from scan tool..."));
        code = FetchSensorList();
    }
    if (code == kOk) return GetToolSensorNames();
    // Without this the command would end as if the tool had no sensors.
    if (LinkLost(code)) Report(kErrorLinkLost);
    resync_ = true;
    return {};
}

int CScantoolInterface::SendSensorSelection(const QList<QByteArray>& names) {
    int code = table_.ScanToolSendSensorSelection(names);
    // The old buffer, traces and names go whatever the tool answered; on either failure below
    // held_ stays empty and StartRealTime returns false.
    FreeTraces();
    held_.reset();
    chosen_.clear();
    if (code != kOk) {
        // Values would stand under the wrong names: no buffer, so real time cannot start.
        Report(LinkLost(code)               ? kErrorLinkLost
               : code == kSensorNotOnScreen ? kErrorItemNotSelected
                                            : uint32_t(code));
        resync_ = true;
        return code;
    }
    std::unique_ptr<ScanToolSnapshot> buffer;
    if (table_.ScanToolCreateRealTimeBuffer(names.mid(0, TerminalModeDriver::kChosenMax), kRealTimeFrames,
                                            buffer) != kOk) {
        Report(kErrorOutOfMemory);
        return kOutOfMemory;
    }
    held_ = std::move(buffer);
    // Live data is no snapshot: the name of the last one would stand over it (on a printout, say).
    snapshotName_.clear();
    // The slots held sensor indices of the previous data, which mean other sensors in the new
    // list.
    ResetSlotMap();
    // Taken from the buffer and not from names, which may be longer than kChosenMax, so the names
    // match the buffer's columns.
    chosen_ = held_->sensorNames;
    return code;
}

int CScantoolInterface::BeginRealTime() {
    int code = table_.ScanToolStartRealTime();
    if (code != kOk) {
        // Does nothing when StartRealTime is the caller, as realTime_ is not yet set; that is why
        // StartRealTime drops the buffer itself.
        StopRealTime();
        resync_ = true;
        Report(kErrorLinkLost);
    }
    return code;
}

bool CScantoolInterface::StartRealTime() {
    if (realTime_) return true;
    if (!held_ || chosen_.isEmpty()) return false;
    if (BeginRealTime() != kOk) {
        FreeTraces();
        held_.reset();
        return false;
    }
    // Nothing has been read yet, so the valid part starts at the very end and grows downwards with
    // each frame.
    firstValid_ = held_->lastFrame;
    currentFrame_ = held_->lastFrame;
    realTime_ = true;
    return true;
}

void CScantoolInterface::StopRealTime() {
    // Without this test a snapshot on show would be thrown away below, since held_ serves both
    // kinds of data.
    if (!realTime_) return;
    WaitCursor cursor;
    table_.ScanToolStopRealTime();
    realTime_ = false;
    FreeTraces();
    held_.reset();
}

int CScantoolInterface::ReadNextFrame() {
    int code = table_.ScanToolReadFrame(frameBuffer_);
    if (code == kNoResponse || code == kValueTooLong) {
        // Frees the buffer and the traces, so after these two codes pointers into the held data
        // are no longer valid.
        StopRealTime();
        resync_ = true;
        return code;
    }
    if (held_ && !held_->frames.empty()) {
        auto& frames = held_->frames;
        // Frame numbers stay fixed while the values move down by one: A B C becomes B C A, and the
        // loop below then overwrites A with the new frame.
        std::rotate(frames.begin(), frames.begin() + 1, frames.end());
        SensorFrame& newest = frames.back();
        // The live buffer has a fixed 41 entries and a frame may have fewer, so the copy stops at
        // the shorter one.
        for (size_t i = 0; i < newest.size() && i < frameBuffer_.size(); ++i)
            newest[i] = frameBuffer_[i];
        FreeTraces();
        CreateTraces();
        ComputeTraces();
        // Lowered only after the traces are computed. In a buffer from 0 to 49 the first reading
        // is computed from frame 49 alone and the second from 48, until firstValid_ reaches 0 and
        // stays there.
        if (realTime_ && held_->firstFrame < firstValid_) --firstValid_;
    }
    return code;
}

void CScantoolInterface::Hold(std::unique_ptr<ScanToolSnapshot> snapshot) {
    FreeTraces();
    held_ = std::move(snapshot);
}

void CScantoolInterface::TakeOnHeld() {
    // The order matters: ComputeTraces reads the slot map and stops at a missing trace, so both
    // must be in place before it.
    ResetSlotMap();
    ResetCurrentFrame();
    CreateTraces();
    ComputeTraces();
}

int CScantoolInterface::DownloadSnapshot(const SnapshotProgress& progress, const QByteArray& name) {
    // Dropped before the download starts, so a failure cannot leave the old data under the new
    // name.
    Hold(nullptr);
    std::unique_ptr<ScanToolSnapshot> snapshot;
    int code = table_.ScanToolDownloadSnapshot(name, QString(), snapshot, progress);
    snapshotName_ = platform::FromCp437(name);
    // A download that succeeds without frames or sensors is not held: the caller gets kOk while
    // HasFrames() is false.
    if (code == kOk && snapshot && snapshot->frameCount() > 0 && snapshot->sensorCount() > 0) {
        Hold(std::move(snapshot));
        TakeOnHeld();
    } else if (code != kOk) {
        Report(code == kOutOfMemory ? kErrorOutOfMemory
               : LinkLost(code)     ? kErrorLinkLost
                                    : kErrorFramesNotReceived);
    }
    // Set after a success as well, so NeedsResync() is true after every download.
    resync_ = true;
    return code;
}

QStringList CScantoolInterface::GetSensorNames() const {
    QStringList names;
    if (!held_) return names;
    for (const QByteArray& name : held_->sensorNames)
        names.append(platform::FromCp437(name));
    return names;
}

const SensorFrame* CScantoolInterface::GetFrameValues(int frame) const {
    if (!held_ || held_->frames.empty() || frame < held_->firstFrame || frame > held_->lastFrame)
        return nullptr;
    // Points into held_, so it must not be kept across a call that replaces the data, such as
    // ReadNextFrame ending real time.
    return &held_->frame(frame);
}

QString CScantoolInterface::FormatValue(const SensorValue& value) {
    const QString unit = platform::FromCp437(value.unitText());
    switch (value.typeByte()) {
        case 0:
            return platform::FromCp437(value.valueText()) + QLatin1Char(' ') + unit;
        case 1:
            // 12.5 with the unit V becomes "12.50 V"; with no unit the blank stays at the end.
            return QString::asprintf("%2.2f ", double(value.real())) + unit;
        case 2:
            return QString::number(value.integer()) + QLatin1Char(' ') + unit;
        default:
            return QString();
    }
}

QString CScantoolInterface::FormatSensorValue(int index) const {
    if (index < 0 || index >= GetSensorCount()) return QString();
    // In real time the value comes from the frame just read, whatever the current frame is.
    if (realTime_)
        return size_t(index) < frameBuffer_.size() ? FormatValue(frameBuffer_[size_t(index)]) : QString();
    const SensorFrame* values = GetFrameValues(currentFrame_);
    if (!values || size_t(index) >= values->size()) return QString();
    return FormatValue((*values)[size_t(index)]);
}

void CScantoolInterface::ResetSlotMap() {
    // Slot k gets sensor k even when there are fewer sensors: with 5, slots 5 to 7 point past the
    // list and show no value.
    for (int k = 0; k < kSlotCount; ++k)
        slots_[size_t(k)] = k;
}

void CScantoolInterface::ResetCurrentFrame() {
    currentFrame_ = GetFirstFrame();
}

int CScantoolInterface::CreateTraces() {
    if (!held_) return 0;
    for (auto& trace : traces_)
        trace = std::make_unique<ScantoolTrace>(MakeTrace(*held_));
    return 0;
}

void CScantoolInterface::FreeTraces() {
    for (auto& trace : traces_)
        trace.reset();
}

int CScantoolInterface::ComputeTraces() {
    if (!held_ || held_->frames.empty() || held_->sensorCount() == 0) return 0;
    // In real time the frames before firstValid_ have not been filled yet, so the computation is
    // given a later start.
    const int rangeFirst = realTime_ ? firstValid_ : held_->firstFrame;
    for (int k = 0; k < kTraceCount; ++k) {
        ScantoolTrace* trace = traces_[size_t(k)].get();
        // The four traces are created and freed together, so one missing means there are none.
        if (!trace) break;
        ComputeTrace(*trace, *held_, slots_[size_t(k)], rangeFirst);
    }
    return 0;
}
