// A fresh machine for tests that touch drives: C in $ZOV_HOME/c and a CD-ROM drive D in
// $ZOV_HOME/disc, both emptied, with C:\ current.
#pragma once

#include <gtest/gtest.h>

#include <QDir>

#include "platform/dos_path.h"
#include "platform/machine.h"
#include "test_support.h"

class DriveFixture : public testing::Test {
protected:
    void SetUp() override {
        const QString home = testing_support::Home();
        cRoot = home + QStringLiteral("/c");
        dRoot = home + QStringLiteral("/disc");
        QDir(cRoot).removeRecursively();
        QDir(dRoot).removeRecursively();
        QDir().mkpath(cRoot);
        QDir().mkpath(dRoot);
        ASSERT_TRUE(testing_support::WriteFile(home + QStringLiteral("/machine.ini"),
                                               "[Drives]\r\nC=c\r\nD=disc\r\n[Drive Types]\r\nD=cdrom\r\n"));
        platform::Machine::reload();
        ASSERT_TRUE(platform::SetCurrentDirectory(QStringLiteral("D:\\")));
        ASSERT_TRUE(platform::SetCurrentDirectory(QStringLiteral("C:\\")));
    }

    // Writes a file below a drive's real folder (relative real path).
    static void Put(const QString& realPath, const QByteArray& bytes = "x") {
        ASSERT_TRUE(testing_support::WriteFile(realPath, bytes));
    }

    QString cRoot;
    QString dRoot;
};
