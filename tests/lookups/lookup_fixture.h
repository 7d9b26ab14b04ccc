// The sample discs of the repository's set, written with the sample builder into C:\SAMPLE, with
// the vehicle database of disc 1 open, the shared INI's index directory on its PROM folder and
// message boxes scripted, so that every report can be read back.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <algorithm>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "disc_builder.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "sample_set_reader.h"
#include "screens/sections/sections_dialog.h"
#include "shared/app_paths.h"
#include "vehicle_db_support.h"

namespace lookup_test {

inline const QString kIndexDir = QStringLiteral("C:\\SAMPLE\\DISC1\\INDEX");
inline const QString kPromDir = QStringLiteral("C:\\SAMPLE\\DISC1\\PROM");

class LookupTest : public vehicle_test::VehicleDbTest {
protected:
    void SetUp() override {
        VehicleDbTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOV_BIN_DIR "/RVKRES.DLL"),
                                cRoot + QStringLiteral("/ZOV/RVKRES.DLL")));
        SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\RVKRES.DLL")));
        ASSERT_NE(ProductLibrary(), nullptr);
        put(QStringLiteral("WINDOWS/keep"), "");
        put(QStringLiteral("HOST/keep"), "");
        SetHostDirectory(QStringLiteral("C:\\HOST"));
        platform::FlushProfileCache();
        writeSampleDiscs();
        // One trailing backslash of the index directory is dropped.
        ASSERT_TRUE(platform::WriteProfileString(GetSharedIniPath(), QStringLiteral("Paths"),
                                                 QStringLiteral("IndexDirectory"),
                                                 kPromDir + QLatin1Char('\\')));
        g_nDataSetMask = kDomesticDataSet | kImportDataSet;
        SetVehicleDataDir(kIndexDir);
        QString failed;
        ASSERT_EQ(OpenVehicleFiles(failed), 0) << failed.toStdString();
        g_navigationState = NavigationState();
        CSectionsDialog::s_nLastTitleSel = -1;
        platform::MessageBoxScript::begin();
    }
    void TearDown() override {
        platform::MessageBoxScript::end();
        SetProductLibrary(nullptr);
        VehicleDbTest::TearDown();
    }

    void writeSampleDiscs() {
        QString error;
        auto sources = samplekit::LoadSampleSources(QStringLiteral(ZOV_SAMPLES_DIR), &error);
        ASSERT_TRUE(sources) << error.toStdString();
        auto set = samplekit::ReadSampleSet(*sources, &error);
        ASSERT_TRUE(set) << error.toStdString();
        auto index = samplekit::BuildSetIndexFiles(*set, &error);
        ASSERT_TRUE(index) << error.toStdString();
        ASSERT_TRUE(samplekit::WriteDisc(*set, *index, 1, cRoot + QStringLiteral("/SAMPLE/DISC1"), &error))
            << error.toStdString();
    }

    // Real path of a file of the sample disc's INDEX or PROM folder.
    QString indexFile(const QString& name) const {
        return cRoot + QStringLiteral("/SAMPLE/DISC1/INDEX/") + name;
    }
    QString promFile(const QString& name) const {
        return cRoot + QStringLiteral("/SAMPLE/DISC1/PROM/") + name;
    }
    // Cuts a file to its first length bytes.
    static void truncate(const QString& realPath, qint64 length) {
        QFile file(realPath);
        ASSERT_TRUE(file.resize(length)) << realPath.toStdString();
    }

    // The texts of the boxes shown since the last call.
    static QStringList reports() {
        QStringList texts;
        for (const auto& box : platform::MessageBoxScript::shown())
            texts << box.text;
        platform::MessageBoxScript::begin();
        return texts;
    }
    static bool reported(const QStringList& texts, const QString& part) {
        return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(part); });
    }

    // The sample vehicle of that year and make with the model code, looked up (g_nVehicleIndex).
    void chooseVehicle(uint8_t year, uint8_t make, uint16_t model, const char* yearName, const char* makeName,
                       const char* modelName) {
        ASSERT_EQ(LookupVehicle(year, make, VehicleCode::fromValue(model)), 0);
        g_currentVehicle.yearName = QLatin1String(yearName);
        g_currentVehicle.makeName = QLatin1String(makeName);
        g_currentVehicle.modelName = QLatin1String(modelName);
    }
};

// Year and make codes of the sample set.
inline constexpr uint8_t k1994 = 2, k1995 = 3, k1996 = 4;
inline constexpr uint8_t kHarlan = 1, kKestrel = 2, kVostok = 3;

}  // namespace lookup_test
