// A fresh installation for the product and path tests: drive C in $ZOV_HOME/c with the Windows
// directory C:\WINDOWS and a host directory C:\HOST, both empty, C:\ current, the viewer's product
// row selected and its family INI pointing at the host directory.
#pragma once

#include <gtest/gtest.h>

#include <QDir>

#include "data/product_family.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "shared/app_paths.h"
#include "test_support.h"

class ProductsFixture : public testing::Test {
protected:
    void SetUp() override {
        const QString home = testing_support::Home();
        cRoot = home + QStringLiteral("/c");
        QDir(cRoot).removeRecursively();
        QDir().mkpath(cRoot + QStringLiteral("/WINDOWS"));
        QDir().mkpath(cRoot + QStringLiteral("/HOST"));
        ASSERT_TRUE(testing_support::WriteFile(home + QStringLiteral("/machine.ini"), "[Drives]\r\nC=c\r\n"));
        platform::Machine::reload();
        platform::FlushProfileCache();
        ASSERT_TRUE(platform::SetCurrentDirectory(QStringLiteral("C:\\")));
        ASSERT_EQ(SetCurrentProductId(kViewerProductId), 0);
        SetFamilyValue("HostPath", "C:\\HOST");
        SetFamilyValue("ProgramPath", "C:\\HOST\\PROGRAM");
        SetHostDirectory(QStringLiteral("C:\\HOST"));
    }

    static void SetFamilyValue(const char* key, const QString& value) {
        ASSERT_TRUE(platform::WriteProfileString(QStringLiteral("DIZIZIRU.INI"),
                                                 QStringLiteral("Varokin for Windows"),
                                                 QString::fromLatin1(key), value));
    }

    // A real path below drive C ("HOST/ZOV.INI").
    QString Real(const QString& relative) const { return cRoot + u'/' + relative; }

    QString cRoot;
};
