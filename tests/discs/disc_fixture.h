// A fresh installation for the disc library's tests: drive C (Windows directory C:\WINDOWS, host
// directory C:\HOST) and the folder CD-ROM drives D and E, all empty; the setup INI names the
// workstation INI WS.INI; the product library gives the shared INI SHARED.INI. Message boxes are
// scripted and the clock is driven, so waits return at once.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <functional>
#include <ostream>

#include "data/disc_lib.h"
#include "platform/clock.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "screen_helpers.h"
#include "shared/app_paths.h"
#include "test_support.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline const QString kSetupIni = QStringLiteral("SETUP.INI");
inline const QString kSetupSection = QStringLiteral("Viewer");
inline const QString kWorkstationIni = QStringLiteral("C:\\WINDOWS\\WS.INI");
inline const QString kDataSourceIni = QStringLiteral("C:\\HOST\\DATASRC.INI");
inline const QString kCdRegIni = QStringLiteral("C:\\HOST\\QDCDREG.INI");
inline const QString kDiscInfo = QStringLiteral("C:\\HOST\\DISCINFO.TXT");
inline const QString kSharedIni = QStringLiteral("C:\\WINDOWS\\SHARED.INI");
inline const QString kZovIni = QStringLiteral("C:\\HOST\\ZOV.INI");
inline const QString kSoftwareCode = QStringLiteral("KALTO 1.5");

class DiscFixture : public testing::Test {
protected:
    void SetUp() override {
        const QString home = testing_support::Home();
        for (const char* folder : {"c", "d", "e"})
            QDir(home + u'/' + QLatin1String(folder)).removeRecursively();
        for (const char* folder : {"c/WINDOWS", "c/HOST", "d", "e"})
            QDir().mkpath(home + u'/' + QLatin1String(folder));
        ASSERT_TRUE(testing_support::WriteFile(
            home + QStringLiteral("/machine.ini"),
            "[Drives]\r\nC=c\r\nD=d\r\nE=e\r\n[Drive Types]\r\nD=cdrom\r\nE=cdrom\r\n"));
        platform::Machine::reload();
        platform::FlushProfileCache();
        ASSERT_TRUE(platform::SetCurrentDirectory(QStringLiteral("C:\\")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOV_DISCS_TEST_LIBRARY),
                                home + QStringLiteral("/c/HOST/DISCRES.DLL")));
        SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("C:\\HOST\\DISCRES.DLL")));
        ASSERT_NE(ProductLibrary(), nullptr);
        SetHostDirectory(QStringLiteral("C:\\HOST"));
        Ini(kSetupIni, kSetupSection, "WorkstationFile", "WS.INI");
        platform::MessageBoxScript::begin();
        platform::Clock::SetDriven(true);
    }

    void TearDown() override {
        platform::Clock::SetDriven(false);
        platform::MessageBoxScript::end();
        SetProductLibrary(nullptr);
    }

    static void Ini(const QString& file, const QString& section, const char* key, const QString& value) {
        ASSERT_TRUE(platform::WriteProfileString(file, section, QString::fromLatin1(key), value));
    }
    static QString Value(const QString& file, const QString& section, const char* key) {
        return platform::GetProfileString(file, section, QString::fromLatin1(key));
    }

    // A complete DATASRC.INI section for a product on the given discs of a set.
    static void DataSource(const QString& code, const QString& setCode, std::initializer_list<int> discs) {
        Ini(kDataSourceIni, code, "Product", code);
        Ini(kDataSourceIni, code, "SetCode", setCode);
        Ini(kDataSourceIni, code, "TextPath", "TEXT");
        Ini(kDataSourceIni, code, "FigurePath", "FIG");
        Ini(kDataSourceIni, code, "LumenarPath", "HELP");
        Ini(kDataSourceIni, code, "SrcIndexPath", "INDEX");
        Ini(kDataSourceIni, code, "DestIndexPath", code);
        Ini(kDataSourceIni, code, "DataPath", "DATA");
        for (const int disc : discs) {
            const QString key = QStringLiteral("Disc_%1").arg(disc);
            Ini(kDataSourceIni, code, key.toLatin1().constData(), key);
        }
    }

    // Writes a file below $ZOV_HOME ("d/QUENDRAL.TXT").
    static void Put(const QString& relative, const QByteArray& bytes) {
        ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + u'/' + relative, bytes));
    }
    static void ClearFolder(const QString& relative) {
        const QString path = testing_support::Home() + u'/' + relative;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
    }

    // The label of disc n of a set holding the product, with its silk-screen section.
    static QByteArray LabelText(const char* setCode, const char* sequence, int disc,
                                const char* product = "VYD") {
        return QStringLiteral(
                   "[TLVE]\r\nSetCode=%1\r\nSequenceNumber=%2\r\nDiscID=%3\r\nProductCodeNumbers=1\r\n"
                   "[DATA PRODUCTS]\r\nProdCode1=%4\r\n[DISC%3]\r\nSilkScreenID=%1 disc %3\r\n"
                   "SilkScreenYears=1990-1999\r\nSilkScreenDescription=Domestic\r\n"
                   "SilkScreenProduct=VYRAL\r\nSilkScreenDiscNumber=%3 of 2\r\n")
            .arg(QLatin1String(setCode), QLatin1String(sequence))
            .arg(disc)
            .arg(QLatin1String(product))
            .toLatin1();
    }

    static DiscLibHandle Create(QString products = QStringLiteral("VYD 102 VYI 102"), bool singlePc = true) {
        return DiscLibCreate(nullptr, QStringLiteral("C:\\HOST"), QStringLiteral("C:\\HOST\\erreport.ini"),
                             kSoftwareCode, products, kSetupIni, kSetupSection, kZovIni, {}, {}, singlePc);
    }

    static QList<platform::MessageBoxRecord> Boxes() { return platform::MessageBoxScript::shown(); }

    // Runs a handler on the next modal dialog once it is up (the test's scripted answer). A handler
    // that has not run when the test ends is dropped with the fixture.
    void OnNextDialog(std::function<void(QDialog*)> handler) {
        screen_helpers::OnNextDialog(handler, &pollers_);
    }

private:
    QObject pollers_;
};
