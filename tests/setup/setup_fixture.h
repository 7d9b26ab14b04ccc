// A fresh drive C for each setup test: the host directory C:\HOST, the Windows directory C:\WINDOWS
// with its SYSTEM directory, and helpers to write files by DOS path.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "test_support.h"

class SetupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(testing_support::Home() + QStringLiteral("/c")).removeRecursively();
        QDir().mkpath(testing_support::Home() + QStringLiteral("/c/WINDOWS/SYSTEM"));
        QDir().mkpath(testing_support::Home() + QStringLiteral("/c/HOST"));
        platform::Machine::reload();
        platform::FlushProfileCache();
        platform::MessageBoxScript::begin();
    }
    void TearDown() override { platform::MessageBoxScript::end(); }

    static QString Real(const QString& dosPath) { return platform::RealPath(dosPath); }
    static bool Write(const QString& dosPath, const QByteArray& bytes) {
        return testing_support::WriteFile(Real(dosPath), bytes);
    }
    static QByteArray Read(const QString& dosPath) { return testing_support::ReadFile(Real(dosPath)); }
    static void Ini(const QString& path, const QString& section, const QString& key, const QString& value) {
        ASSERT_TRUE(platform::WriteProfileString(path, section, key, value));
    }
    // The build's product library in the host directory, named by the host's ZOV.INI.
    static void InstallProductLibrary() {
        ASSERT_TRUE(Write("C:\\HOST\\RVKRES.DLL", testing_support::ReadFile(ZOV_BIN_DIR "/RVKRES.DLL")));
        Ini("C:\\HOST\\ZOV.INI", "DLL Names", "ApplicationDLLName", "RVKRES.DLL");
    }
    // The texts of the message boxes shown so far.
    static QStringList Shown() {
        QStringList texts;
        for (const platform::MessageBoxRecord& record : platform::MessageBoxScript::shown())
            texts.append(record.text);
        return texts;
    }
};
