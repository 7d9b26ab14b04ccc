// The program started on the installed sample set with one sibling product in its family INI: the
// stand-in family-sibling installed as C:\TOLVANE\BRENMK1.EXE, which hands back the 1995 Vostok Kirov
// with the clutch section of the drivetrain. A sibling that a test started is ended by its process id
// (from its log) when the test ends.
#pragma once

#include <signal.h>

#include <QFile>
#include <QRegularExpression>

#include "frame_road_fixture.h"
#include "screens/vehicle/pick_list_handover.h"

class FamilyTest : public FrameRoadTest {
protected:
    static constexpr const char* kFamilyIni = "DIZIZIRU.INI";
    static constexpr const char* kFamily = "Quendral Repair";
    static constexpr const char* kSibling = "Quendral Brenmark Tolvane I";
    static constexpr const char* kSiblingIni = "BRENMK1.INI";
    static constexpr const char* kTitle = "Varokin for Windows";

    void SetUp() override {
        FrameRoadTest::SetUp();
        QDir().mkpath(cRoot + QStringLiteral("/TOLVANE"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOV_BIN_DIR "/family-sibling"), SiblingProgram()));
        Ini(kFamilyIni, kFamily, "NumOfProducts", "2");
        Ini(kFamilyIni, kFamily, "Product1", kTitle);
        Ini(kFamilyIni, kFamily, "Product2", kSibling);
        Ini(kFamilyIni, kSibling, "ExecutableName", "BRENMK1.EXE");
        Ini(kFamilyIni, kSibling, "WorkstationFile", kSiblingIni);
        Ini(kFamilyIni, kSibling, "ProgramPath", "C:\\TOLVANE");
        const std::pair<const char*, const char*> handBack[] = {{"Title", kSibling},
                                                                {"Target", kTitle},
                                                                {"Year", "1995"},
                                                                {"Make", "VOSTOK"},
                                                                {"Model", "KIROV 1.6L HATCHBACK"},
                                                                {"YearCode", "3"},
                                                                {"MakeCode", "3"},
                                                                {"Category", "DRIVETRAIN"},
                                                                {"Section", "CLUTCH"}};
        for (const auto& [key, value] : handBack)
            Ini(kSiblingIni, "HandBack", key, value);
        platform::FlushProfileCache();
    }

    void TearDown() override {
        // The sibling's own log names its process id; only a process that runs our copy is ended.
        const QString log = QString::fromUtf8(testing_support::ReadFile(SiblingLog()));
        for (const auto& match : QRegularExpression(QStringLiteral("started (\\d+)")).globalMatch(log)) {
            const QString pid = match.captured(1);
            if (QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) ==
                QFileInfo(SiblingProgram()).canonicalFilePath())
                ::kill(pid.toInt(), SIGTERM);
        }
        FrameRoadTest::TearDown();
    }

    QString SiblingProgram() const { return cRoot + QStringLiteral("/TOLVANE/BRENMK1.EXE"); }
    QString SiblingLog() const { return cRoot + QStringLiteral("/WINDOWS/BRENMK1.LOG"); }
    QString Log() const { return QString::fromUtf8(testing_support::ReadFile(SiblingLog())); }

    static QString Read(const QString& file, const char* section, const char* key) {
        platform::FlushProfileCache();
        return platform::GetProfileString(file, QString::fromLatin1(section), QString::fromLatin1(key),
                                          QString());
    }

    // What the frame writes when the program is left: our section of PICKLIST.INI.
    static void WriteOwnPickList() { WritePickListHandOver(PickListEntryOf(g_currentVehicle)); }

    // The item of the other-products popup of the menu bar with that text.
    QAction* OtherProductItem(const QString& text) {
        Frame().RebuildMenus(nullptr);
        auto* bar = qobject_cast<QMenuBar*>(Frame().menuWidget());
        if (!bar) return nullptr;
        for (QAction* top : bar->actions()) {
            if (top->text() != u"&Quendral" || !top->menu()) continue;
            for (QAction* item : top->menu()->actions())
                if (item->text() == text) return item;
        }
        return nullptr;
    }
};
