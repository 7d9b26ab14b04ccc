// A connection object on the driven clock, talking to the simulator's core through a serial line
// that the object opens and closes itself, with the file dialog and stored port answered.
#pragma once

#include "platform/clock.h"
#include "platform/dos_path.h"
#include "platform/message_box.h"
#include "scan_tool_simulator.h"
#include "scantool/scantool_interface.h"
#include "simulator_line.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QStringList>
#include <optional>

class ScantoolFixture : public ::testing::Test {
protected:
    // Logs its opening and closing so that the order of a reconnect shows.
    class LoggedLine : public SimulatorLine {
    public:
        LoggedLine(scantoolsim::ScanToolSimulator& tool, QStringList& log, int com)
            : SimulatorLine(tool), log_(log), com_(com) {
            log_.append(QStringLiteral("open %1").arg(com_));
        }
        ~LoggedLine() override { log_.append(QStringLiteral("close %1").arg(com_)); }

    private:
        QStringList& log_;
        int com_;
    };

    void SetUp() override {
        QDir().mkpath(platform::RealPath(QStringLiteral("C:\\")));
        platform::Clock::SetDriven(true);
        platform::MessageBoxScript::begin();
        link.SetLineFactory([this](int com, const platform::SerialLineSettings&) {
            return std::make_unique<LoggedLine>(tool, lineLog, com);
        });
        link.SetStoredPortSource([this] { return storedPort; });
        link.SetFileHook([this](CScantoolInterface::FileMode mode) {
            fileModes.append(mode);
            return chosenFile;
        });
        link.Init(nullptr);
    }
    void TearDown() override {
        platform::MessageBoxScript::end();
        platform::Clock::SetDriven(false);
    }

    // The texts of the reports shown since the fixture began.
    QStringList reports() const {
        QStringList texts;
        for (const platform::MessageBoxRecord& box : platform::MessageBoxScript::shown())
            texts.append(box.text);
        return texts;
    }

    // A real-time run of the first eight sensors.
    void startRealTime() {
        ASSERT_TRUE(link.Connect());
        ASSERT_EQ(link.FetchSensorList(), 0);
        ASSERT_EQ(link.SendSensorSelection(link.GetToolSensorNames().mid(0, 8)), 0);
        ASSERT_TRUE(link.StartRealTime());
    }

    scantoolsim::ScanToolSimulator tool{94};
    QStringList lineLog;
    int storedPort = 1;
    std::optional<QString> chosenFile;
    QList<CScantoolInterface::FileMode> fileModes;
    CScantoolInterface link;
};
