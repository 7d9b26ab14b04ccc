// A snapshot of sensor values: downloaded from the tool, loaded from a snapshot file or filled in
// real time. The record owns its texts, names and frames by value; whoever holds the record owns it.
// Frames are numbered first..last (a downloaded snapshot numbers its trigger frame 0).
#pragma once

#include "scantool/sensor_value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

namespace scantool {

struct ScanToolSnapshot {
    static constexpr uint16_t kDriverKind = 100;

    uint16_t kind = kDriverKind;
    int16_t firstFrame = 0;
    int16_t lastFrame = -1;
    QByteArray title;
    int16_t number = 0;
    QByteArray headerText;
    QByteArray vinText;
    QList<QByteArray> sensorNames;
    std::vector<SensorFrame> frames;  // frames[0] is frame firstFrame

    int sensorCount() const { return int(sensorNames.size()); }
    int frameCount() const { return int(frames.size()); }
    SensorFrame& frame(int number) { return frames.at(size_t(number - firstFrame)); }
    const SensorFrame& frame(int number) const { return frames.at(size_t(number - firstFrame)); }
};

// The buffer of live frames 0..frameCount-1 for the chosen sensors, every value an integer 0.
// 0, or 100 when the counts are out of range (nothing is made then).
int CreateRealTimeBuffer(const QList<QByteArray>& sensorNames, int frameCount,
                         std::unique_ptr<ScanToolSnapshot>& out);

// Writes the snapshot file through a temporary file that replaces the old one only when all of it
// was written: a failed save leaves an existing file as it was. 0, or 106.
int WriteSnapshotFile(const QString& path, const ScanToolSnapshot& snapshot);

// Reads a snapshot file. Every count, length and the frame range are checked against what is left
// of the file before anything is allocated. 0, 101 (no magic), 102 (cannot open) or 108 (ends
// early or its counts do not fit its size); out is empty on failure.
int ReadSnapshotFile(const QString& path, std::unique_ptr<ScanToolSnapshot>& out);

}  // namespace scantool
