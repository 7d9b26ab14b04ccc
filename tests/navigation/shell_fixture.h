// A fresh single-PC installation for the start-up and frame tests: drive C in $ZOV_HOME/c with the
// Windows directory, the host directory C:\ZOV with its program directory C:\ZOV\PROGRAM (the test
// product library as RVKRES.DLL and the resolution libraries under the names the product library
// gives), the workstation directory C:\ZOV\WS, and the family, shared, ZOV and error-report INIs.
// Message boxes are scripted for the whole test; the screen measures 800 by 600.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "data/product_configuration.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/resolution_library.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "test_support.h"

class ShellFixture : public testing::Test {
protected:
    static constexpr const char* kSharedIni = "C:\\WINDOWS\\QUENDRAL.INI";
    static constexpr const char* kZovIni = "C:\\ZOV\\ZOV.INI";

    void SetUp() override {
        const QString home = testing_support::Home();
        cRoot = home + QStringLiteral("/c");
        QDir(cRoot).removeRecursively();
        for (const char* dir : {"WINDOWS", "ZOV/PROGRAM", "ZOV/WS"})
            QDir().mkpath(cRoot + u'/' + QLatin1String(dir));
        ASSERT_TRUE(testing_support::WriteFile(home + QStringLiteral("/machine.ini"), "[Drives]\r\nC=c\r\n"));
        platform::Machine::reload();
        platform::FlushProfileCache();
        ASSERT_TRUE(platform::SetCurrentDirectory(QStringLiteral("C:\\ZOV")));

        Ini("DIZIZIRU.INI", "Varokin for Windows", "HostPath", "C:\\ZOV\\");
        Ini("DIZIZIRU.INI", "Varokin for Windows", "ProgramPath", "C:\\ZOV\\PROGRAM");
        CopyLibrary(ZOV_NAVIGATION_PRODUCT_LIBRARY, "RVKRES.DLL");
        CopyLibrary(ZOV_NAVIGATION_SMALL_LIBRARY, "RES640.DLL");
        for (const char* name : {"RES800.DLL", "RES1024.DLL", "RES1280.DLL", "RES1280L.DLL"})
            CopyLibrary(ZOV_NAVIGATION_LARGE_LIBRARY, name);
        Ini(kSharedIni, "Paths", "WorkstationDirectory", "C:\\ZOV\\WS");
        Ini(kZovIni, "Setup", "ExitDelay", "0");
        Ini("C:\\ZOV\\erreport.ini", "LogFile", "LogFile", "ERRORS.LOG");

        CScreenScaler::SetScreenSizeOverride(QSize(800, 600));
        SetProductConfiguration({});
        platform::MessageBoxScript::begin();
    }

    void TearDown() override {
        platform::MessageBoxScript::end();
        FreeResolutionLibrary();
        SetProductLibrary(nullptr);
        SetShell(nullptr);
        CScreenScaler::SetScreenSizeOverride(QSize());
        SetProductConfiguration({});
        // Windows deleted later must go before the next test's installation.
        Settle(20);
    }

public:
    static void Ini(const QString& file, const QString& section, const QString& key, const QString& value) {
        ASSERT_TRUE(platform::WriteProfileString(file, section, key, value));
    }

    void CopyLibrary(const char* built, const char* name) {
        const QString target = cRoot + QStringLiteral("/ZOV/PROGRAM/") + QLatin1String(name);
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(built), target));
    }

    void RemoveProgramFile(const char* name) {
        QFile::remove(cRoot + QStringLiteral("/ZOV/PROGRAM/") + QLatin1String(name));
    }

    static QStringList BoxTexts() {
        QStringList texts;
        for (const auto& box : platform::MessageBoxScript::shown())
            texts << box.text;
        return texts;
    }

    // Lets posted messages, deferred deletes and zero timers run.
    static void Settle(int milliseconds = 30) {
        testing_support::WaitUntil([] { return false; }, milliseconds);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString cRoot;
};
