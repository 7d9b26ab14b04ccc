/*
 * Turns one sensor's values into plottable numbers and an axis range. ComputeTrace() makes a first
 * pass over the requested frames, storing numbers, tracking their extremes and noting whether text
 * occurs; RoundTraceAxis() then widens the extremes to round limits. Only then are texts collected
 * and given levels, because the levels are placed relative to the rounded minimum. For example,
 * 12, 47 and "OFF" give an axis of 10..50, OFF becomes level 0, and the final range is 0..50.
 */
#include "scantool/scantool_trace.h"

#include <algorithm>
#include <cmath>

using scantool::ScanToolSnapshot;
using scantool::SensorValue;
using scantool::SensorValueType;

namespace {

// A word's position is its level, so the order ranks the words. Only the ranking reaches a trace,
// as AssignTextLevels() closes the gaps between the levels in use.
constexpr const char* kLevelWords[] = {"NONE", "CLOS", "LOW", "LEAN", "OFF",  "NO",   "OPEN", "HI",  "HIGH",
                                       "RICH", "ON",   "YES", "IVLD", "NORM", "ACCL", "DISE", "RELS"};
// Must stay ascending: RoundTraceAxis() takes the first step greater than the value.
constexpr float kFlatSteps[] = {10, 25, 50, 100, 500, 1000, 5000};
constexpr float kLargestStep = 10000;
// Unlisted texts count down from here, clear of the -1 that TextLevelWord() returns for no match.
constexpr int kFirstUnnamedLevel = -2;

QByteArray TrimmedText(const SensorValue& value) {
    return value.valueText().left(SensorValue::kTextMax).trimmed();
}

// Rounds up at the leading digit: 234 gives 300 and 95 gives 100. Below 10, which includes every
// negative number, it goes to the next whole number; from 10000 on the value is unchanged.
float RoundUp(float m) {
    if (m < 10) return std::ceil(m);
    if (m < 100) return std::ceil(m / 10) * 10;
    if (m < 1000) return std::ceil(m / 100) * 100;
    if (m < 10000) return std::ceil(m / 1000) * 1000;
    return m;
}

// The counterpart for the lower end: 234 gives 200, and -234.5 gives -235.
float RoundDown(float n) {
    if (n < 10) return std::floor(n);
    if (n < 100) return std::floor(n / 10) * 10;
    if (n < 1000) return std::floor(n / 100) * 100;
    if (n < 10000) return std::floor(n / 1000) * 1000;
    return n;
}

}  // namespace

int TextLevelWord(QByteArrayView text) {
    for (int level = 0; level < int(std::size(kLevelWords)); ++level) {
        if (QByteArrayView(kLevelWords[level]).compare(text, Qt::CaseInsensitive) == 0) return level;
    }
    return -1;
}

ScantoolTrace MakeTrace(const ScanToolSnapshot& snapshot) {
    ScantoolTrace trace;
    trace.firstFrame = snapshot.firstFrame;
    trace.values.assign(size_t(snapshot.frameCount()), 0.0f);
    return trace;
}

// Merges one type byte (0 text, 1 real, 2 integer) into the kinds met so far. Integer then real
// gives kIntegerReal, and a text after that gives kAll, which is final; any other byte leaves the
// kind as it is.
int UpdateTraceKind(int kind, int type) {
    using K = ScantoolTrace;
    switch (kind) {
        case K::kNoValue:
            return type == 2 ? K::kInteger : type == 1 ? K::kReal : type == 0 ? K::kText : kind;
        case K::kInteger:
            return type == 1 ? K::kIntegerReal : type == 0 ? K::kIntegerText : kind;
        case K::kReal:
            return type == 0 ? K::kRealText : type == 2 ? K::kIntegerReal : kind;
        case K::kText:
            return type == 1 ? K::kRealText : type == 2 ? K::kIntegerText : kind;
        case K::kIntegerReal:
            return type == 0 ? K::kAll : kind;
        case K::kIntegerText:
            return type == 1 ? K::kAll : kind;
        case K::kRealText:
            return type == 2 ? K::kAll : kind;
        default:
            return kind;
    }
}

void RoundTraceAxis(ScantoolTrace& trace, QByteArrayView unit) {
    if (unit.startsWith('%')) {
        trace.minimum = 0;
        trace.maximum = 100;
        return;
    }
    // A constant value spans no range to scale by, so the axis is stretched between 0 and a step:
    // 7 gives 0..10, 25 gives 0..50 because the comparison is strict, -30 gives -50..0, and 0
    // gives 0..1.
    if (trace.minimum == trace.maximum) {
        const float v = trace.minimum;
        float step = kLargestStep;
        for (float s : kFlatSteps) {
            if (std::fabs(v) < s) {
                step = s;
                break;
            }
        }
        if (v == 0) {
            trace.maximum = 1;
        } else if (v > 0) {
            trace.minimum = 0;
            trace.maximum = step;
        } else {
            trace.maximum = 0;
            trace.minimum = -step;
        }
        return;
    }
    trace.maximum = RoundUp(trace.maximum);
    trace.minimum = RoundDown(trace.minimum);
}

void CollectTraceTexts(ScantoolTrace& trace, const ScanToolSnapshot& snapshot, int sensor) {
    trace.texts.clear();
    // Covers every frame, even those before the range being recomputed. Texts that differ only in
    // case count as one, and the first spelling is kept.
    for (const auto& frame : snapshot.frames) {
        const SensorValue& value = frame.at(size_t(sensor));
        if (value.type() != SensorValueType::Text) continue;
        QByteArray text = TrimmedText(value);
        bool known = std::any_of(trace.texts.begin(), trace.texts.end(), [&text](const QByteArray& t) {
            return t.compare(text, Qt::CaseInsensitive) == 0;
        });
        if (!known) trace.texts.append(text);
    }
}

void AssignTextLevels(ScantoolTrace& trace, const ScanToolSnapshot& snapshot, int sensor) {
    std::vector<int>& levels = trace.levels;
    levels.clear();
    int unnamed = kFirstUnnamedLevel;
    for (const QByteArray& text : trace.texts) {
        int word = TextLevelWord(text);
        // Each unlisted text ranks below all listed words and below the unlisted ones before it.
        levels.push_back(word >= 0 ? word : unnamed--);
    }
    if (levels.empty()) return;
    const int smallest = *std::min_element(levels.begin(), levels.end());
    for (int& level : levels)
        level -= smallest;
    const int count = int(levels.size());
    // Closes the gaps so that the levels run 0, 1, 2 and so on in rank order. OFF, ON, HIGH start
    // as 4, 10, 8 and become 0, 6, 4 after the subtraction; k = 1 lowers them to 0, 3, 1 and k = 2
    // to 0, 2, 1.
    for (int k = 1; k < count; ++k) {
        if (std::find(levels.begin(), levels.end(), k) != levels.end()) continue;
        int above = INT_MAX;
        for (int level : levels) {
            if (level > k) above = std::min(above, level);
        }
        if (above == INT_MAX) continue;
        for (int& level : levels) {
            if (level > k) level -= above - k;
        }
    }
    const int greatest = *std::max_element(levels.begin(), levels.end());
    // With numbers in the trace, the top level must lie below the axis: minimum 0 and levels 0, 1
    // give a shift of -2, hence -2, -1. With a minimum of 50 they are already below and stay.
    if (trace.kind != ScantoolTrace::kText && greatest >= trace.minimum) {
        const int shift = int(std::floor(trace.minimum)) - greatest - 1;
        for (int& level : levels)
            level += shift;
    }
    // Rewrites the text frames of the whole snapshot, because a newly met text can change the
    // levels of earlier ones.
    for (int frame = snapshot.firstFrame; frame <= snapshot.lastFrame; ++frame) {
        const SensorValue& value = snapshot.frame(frame).at(size_t(sensor));
        if (value.type() != SensorValueType::Text) continue;
        QByteArray text = TrimmedText(value);
        for (qsizetype i = 0; i < trace.texts.size(); ++i) {
            if (trace.texts[i].compare(text, Qt::CaseInsensitive) == 0)
                trace.value(frame) = float(levels[size_t(i)]);
        }
    }
    int low = INT_MAX;
    int high = INT_MIN;
    for (float v : trace.values) {
        low = std::min(low, int(v));
        high = std::max(high, int(v));
    }
    trace.minimum = float(low);
    // A single distinct text leaves high equal to low, so the upper limit from RoundTraceAxis() is
    // kept and the axis does not collapse.
    if (trace.kind == ScantoolTrace::kText && high != low) trace.maximum = float(high);
}

void BuildTextLevels(ScantoolTrace& trace, const ScanToolSnapshot& snapshot, int sensor) {
    CollectTraceTexts(trace, snapshot, sensor);
    AssignTextLevels(trace, snapshot, sensor);
}

void ComputeTrace(ScantoolTrace& trace, const ScanToolSnapshot& snapshot, int sensor, int rangeFirst) {
    trace.kind = ScantoolTrace::kNoValue;
    trace.texts.clear();
    trace.levels.clear();
    trace.minimum = trace.maximum = 0;
    const int last = snapshot.lastFrame;
    // The upper bound last + 1 stands for an empty range: the loops below then do nothing. Values
    // of frames before the range are kept.
    rangeFirst = std::clamp(rangeFirst, int(snapshot.firstFrame), last + 1);
    if (sensor < 0 || sensor >= snapshot.sensorCount()) {
        for (int frame = rangeFirst; frame <= last; ++frame)
            trace.value(frame) = 0;
        return;
    }
    bool holdsText = false;
    bool seenNumber = false;
    for (int frame = rangeFirst; frame <= last; ++frame) {
        const SensorValue& value = snapshot.frame(frame).at(size_t(sensor));
        trace.kind = UpdateTraceKind(trace.kind, value.typeByte());
        float number = 0;
        switch (value.type()) {
            case SensorValueType::Text:
                holdsText = true;
                // Continues the frame loop, so a text never enters the numeric extremes; its level
                // is written by BuildTextLevels().
                continue;
            case SensorValueType::Real:
                number = value.real();
                break;
            case SensorValueType::Integer:
                number = value.integer();
                break;
            default:
                trace.value(frame) = 0;
                continue;
        }
        trace.value(frame) = number;
        // The first number seeds both ends. Starting from the initial 0 instead would turn
        // readings of 40..60 into a range of 0..60.
        if (!seenNumber) {
            trace.minimum = trace.maximum = number;
            seenNumber = true;
        } else if (number < trace.minimum) {
            trace.minimum = number;
        } else if (number > trace.maximum) {
            trace.maximum = number;
        }
    }
    // The unit is read from the first frame of the range, so an empty range has to be skipped.
    if (rangeFirst <= last) RoundTraceAxis(trace, snapshot.frame(rangeFirst).at(size_t(sensor)).unitText());
    if (holdsText) BuildTextLevels(trace, snapshot, sensor);
}
