// A machine with drive C in $ZOV_HOME/c, the raster library's file in the program directory, a
// host and a workstation directory, the raster library loaded and message boxes scripted.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QStringList>

#include "documents/figure/raster_library.h"
#include "platform/dos_path.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/module_table.h"
#include "shared/app_paths.h"
#include "test_support.h"

class FigureFixture : public testing::Test {
protected:
    void SetUp() override {
        cRoot = testing_support::Home() + QStringLiteral("/c");
        QDir(cRoot).removeRecursively();
        QDir().mkpath(cRoot + QStringLiteral("/WS"));
        QDir().mkpath(cRoot + QStringLiteral("/HOST"));
        ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + QStringLiteral("/machine.ini"),
                                               "[Drives]\r\nC=c\r\n"));
        platform::Machine::reload();
        ASSERT_TRUE(platform::SetCurrentDirectory(QStringLiteral("C:\\")));
        put(QStringLiteral("ZOV/GEAR16PW.DLL"), "library");
        platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
        SetHostDirectory(QStringLiteral("C:\\HOST"));
        SetWorkstationDirectory(QStringLiteral("C:\\WS"));
        ASSERT_EQ(library.Load(QString()), -1);
        platform::MessageBoxScript::begin();
    }
    void TearDown() override {
        platform::MessageBoxScript::end();
        library.Unload();
        SetWorkstationDirectory(QString());
    }
    void put(const QString& relativePath, const QByteArray& bytes) {
        ASSERT_TRUE(testing_support::WriteFile(cRoot + QLatin1Char('/') + relativePath, bytes));
    }
    QString real(const QString& relativePath) const { return cRoot + QLatin1Char('/') + relativePath; }
    // The texts of the message boxes shown since the last call.
    static QStringList boxes() {
        QStringList texts;
        for (const auto& box : platform::MessageBoxScript::shown())
            texts << box.text;
        platform::MessageBoxScript::begin();
        return texts;
    }

    CRasterLibrary library;
    QString cRoot;
};

// 1-bit rasters with the same pixels (index 1 ink), whatever their colour tables.
inline bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixelIndex(x, y) != 0) != (b.pixelIndex(x, y) != 0)) return false;
    return true;
}
