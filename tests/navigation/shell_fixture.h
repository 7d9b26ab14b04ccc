// A fresh single-PC installation for the start-up and frame tests, laid out once per test suite by
// the installer from the sample discs (as a user installs; a suite may name other discs) and copied
// for every test: drive C in
// $ZOV_HOME/c with the Windows directory, the host and program directory C:\ZOV (the product library,
// the resolution libraries, the libraries the start-up checks), and the two sample discs as D and E.
// Message boxes are scripted for the whole test; the screen measures 800 by 600.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "data/product_configuration.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/module_table.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/resolution_library.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "test_support.h"

class ShellFixture : public testing::Test {
public:
    static constexpr const char* kSharedIni = "C:\\WINDOWS\\KALTO.INI";
    static constexpr const char* kZovIni = "C:\\ZOV\\ZOV.INI";
    static constexpr const char* kHostIni = "C:\\ZOV\\HOST.INI";
    static constexpr const char* kDllList = "C:\\ZOV\\DLLLIST.ini";

    static void SetUpTestSuite() { InstallFrom({QStringLiteral("DISC1"), QStringLiteral("DISC2")}); }

    // Lays the suite's installation out from these folders of `disctool sample`, in this order.
    static void InstallFrom(const QStringList& discs) {
        installed_ = std::make_unique<QTemporaryDir>();
        const QString root = installed_->path();
        const QString bin = QStringLiteral(ZOV_BIN_DIR);
        ASSERT_TRUE(Run(bin + QStringLiteral("/disctool"),
                        {QStringLiteral("sample"), root + QStringLiteral("/discs")}));
        QStringList arguments = {QStringLiteral("--home"), root + QStringLiteral("/home")};
        for (const QString& disc : discs)
            arguments << root + QStringLiteral("/discs/") + disc;
        ASSERT_TRUE(Run(bin + QStringLiteral("/zov-install"), arguments));
    }

    static void TearDownTestSuite() { installed_.reset(); }

    void SetUp() override {
        const QString home = testing_support::Home();
        cRoot = home + QStringLiteral("/c");
        QDir(cRoot).removeRecursively();
        CopyTree(installed_->path() + QStringLiteral("/home"), home);
        platform::Machine::reload();
        platform::FlushProfileCache();
        ASSERT_TRUE(platform::SetCurrentDirectory(QStringLiteral("C:\\ZOV")));
        // As the program started from the installation's ZOV.EXE.
        platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
        Ini(kZovIni, "Setup", "ExitDelay", "0");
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

    static void Ini(const QString& file, const QString& section, const QString& key, const QString& value) {
        ASSERT_TRUE(platform::WriteProfileString(file, section, key, value));
    }

    void RemoveProgramFile(const char* name) const {
        ASSERT_TRUE(QFile::remove(cRoot + QStringLiteral("/ZOV/") + QLatin1String(name)));
    }

    static QStringList BoxTexts() {
        QStringList texts;
        for (const auto& box : platform::MessageBoxScript::shown())
            texts << box.text;
        return texts;
    }

    // Lets posted messages, deferred deletes and zero timers run.
    static void Settle(int milliseconds = 30) {
        testing_support::WaitUntil(
            [] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return false;
            },
            milliseconds);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // True once the object has been deleted (its deferred delete included).
    template <typename T>
    static bool Gone(const QPointer<T>& object) {
        return testing_support::WaitUntil([&object] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return object.isNull();
        });
    }

    QString cRoot;

    // The folder of this test program's installation: home/ as installed, discs/ the sample discs.
    static QString InstalledRoot() { return installed_->path(); }

    static void CopyTree(const QString& from, const QString& to) {
        QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = to + source.mid(from.size());
            if (it.fileInfo().isDir()) {
                QDir().mkpath(target);
            } else {
                QFile::remove(target);
                QFile::copy(source, target);
            }
        }
    }

private:
    static bool Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        constexpr int kToolTimeoutMs = 60000;
        return process.waitForFinished(kToolTimeoutMs) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    static inline std::unique_ptr<QTemporaryDir> installed_;
};
