// A chart trace: one sensor's values over the frames of the held data, with the axis range the
// charts scale by. Text values are turned into levels (OFF below ON, and so on) that sit just below
// the numbers of the same sensor. Computed from a snapshot; the trace owns its arrays by value.
#pragma once

#include "scantool/scan_tool_snapshot.h"

#include <QByteArray>
#include <QList>
#include <vector>

struct ScantoolTrace {
    // Which kinds of value the trace has met.
    enum Kind { kInteger, kReal, kText, kIntegerReal, kIntegerText, kRealText, kAll, kNoValue };

    int kind = kNoValue;
    QList<QByteArray> texts;  // distinct text values in order of first appearance
    std::vector<int> levels;  // one per text
    float minimum = 0;
    float maximum = 0;
    int firstFrame = 0;  // the frame of values[0]
    std::vector<float> values;

    float value(int frame) const { return values.at(size_t(frame - firstFrame)); }
    float& value(int frame) { return values.at(size_t(frame - firstFrame)); }
};

// A trace of zeros for every frame of the snapshot.
ScantoolTrace MakeTrace(const scantool::ScanToolSnapshot& snapshot);
// The trace of one sensor over frames rangeFirst..last; a sensor index at or past the count gives
// zeros with a 0..0 range.
void ComputeTrace(ScantoolTrace& trace, const scantool::ScanToolSnapshot& snapshot, int sensor,
                  int rangeFirst);

int UpdateTraceKind(int kind, int type);
void RoundTraceAxis(ScantoolTrace& trace, QByteArrayView unit);
void CollectTraceTexts(ScantoolTrace& trace, const scantool::ScanToolSnapshot& snapshot, int sensor);
void AssignTextLevels(ScantoolTrace& trace, const scantool::ScanToolSnapshot& snapshot, int sensor);
// The distinct texts of a sensor and their levels.
void BuildTextLevels(ScantoolTrace& trace, const scantool::ScanToolSnapshot& snapshot, int sensor);
// The level of a level word ("NONE" 0 ... "RELS" 16), or -1.
int TextLevelWord(QByteArrayView text);
