// Fixtures for the vehicle-database tests: drive C with the record manager's library in the program
// directory, a binding registered and loaded, and small vehicle databases, list files and flat
// index files written from readable rows.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <ostream>
#include <vector>

#include "data/btrieve_api.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "platform/dos_path.h"
#include "platform/machine.h"
#include "platform/module_table.h"
#include "record_file_writer.h"
#include "record_test_support.h"
#include "test_support.h"

// Readable names in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vehicle_test {

// A VEHICLE.DAT record: year, make, model group, model, data sets, vehicle index.
struct Vehicle {
    uint8_t year;
    uint8_t make;
    uint16_t group;
    uint16_t model;
    uint8_t dataSets;
    uint16_t index;
};

// An INDEX2.IDX record: type, two codes, a 16-bit code, the name.
struct Name {
    uint8_t type;
    uint8_t first;
    uint8_t second;
    uint16_t third;
    const char* text;
};

inline QByteArray Fixed(const char* text, int width) {
    QByteArray field(text);
    field.resize(width, '\0');
    return field;
}

inline QByteArray Word16Be(uint16_t value) {
    return QByteArray(1, char(value >> 8)) + char(value & 0xFF);
}

inline QByteArray Le(uint64_t value, int width) {
    QByteArray bytes;
    for (int i = 0; i < width; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

inline QByteArray VehicleFile(const std::vector<Vehicle>& vehicles) {
    using record_test::Key;
    using record_test::Segment;
    // Key 0: year, make, model (duplicates, one per group); key 1: year, make, group, model.
    samplekit::RecordFileWriter writer(record_test::Layout(
        9, {Key({Segment(0, 2, platform::kKeyDuplicates), Segment(4, 2, platform::kKeyDuplicates)}),
            Key({Segment(0, 6)})}));
    for (const Vehicle& v : vehicles) {
        QByteArray record = QByteArray(1, char(v.year)) + char(v.make) + Word16Be(v.group) +
                            Word16Be(v.model) + char(v.dataSets) + Le(v.index, 2);
        EXPECT_TRUE(writer.add(record));
    }
    return writer.bytes();
}

inline QByteArray NameFile(const std::vector<Name>& names) {
    samplekit::RecordFileWriter writer(
        record_test::Layout(45, {record_test::Key({record_test::Segment(0, 5)})}));
    for (const Name& n : names) {
        EXPECT_TRUE(writer.add(QByteArray(1, char(n.type)) + char(n.first) + char(n.second) +
                               Word16Be(n.third) + Fixed(n.text, 40)));
    }
    return writer.bytes();
}

// A list file: fixed records whose first keyLength bytes are key 0.
inline QByteArray ListFile(int recordLength, int keyLength, const std::vector<QByteArray>& records) {
    samplekit::RecordFileWriter writer(record_test::Layout(
        uint16_t(recordLength), {record_test::Key({record_test::Segment(0, uint16_t(keyLength))})}));
    for (const QByteArray& record : records)
        EXPECT_TRUE(writer.add(record));
    return writer.bytes();
}

// Drive C; the record manager's library in C:\ZOV, the program directory; a binding loaded and
// registered; the domestic data set offered.
class VehicleDbTest : public record_test::RecordDriveTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(record_test::RecordDriveTest::SetUp());
        ASSERT_TRUE(platform::SetCurrentDirectory(QStringLiteral("C:\\")));
        put(QStringLiteral("ZOV/WBTRCALL.DLL"), "library");
        platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
        SetBtrieveApi(&api);
        ASSERT_EQ(api.Load(QString(), QString()), 0);
        g_nDataSetMask = kDomesticDataSet;
        SetVehicleDataDir(QStringLiteral("C:\\DATA"));
        SetVehicleDataMode(QString(), 0);
    }
    void TearDown() override {
        CloseVehicleFiles();
        FreeVehicleLists();
        api.Unload();
        SetBtrieveApi(nullptr);
        g_nDataSetMask = 0;
    }

    // Writes VEHICLE.DAT and INDEX2.IDX into a directory of C (a fresh one per database) and opens them.
    void openDatabase(const QString& directory, const std::vector<Vehicle>& vehicles,
                      const std::vector<Name>& names) {
        put(directory + QStringLiteral("/VEHICLE.DAT"), VehicleFile(vehicles));
        put(directory + QStringLiteral("/INDEX2.IDX"), NameFile(names));
        SetVehicleDataDir(QStringLiteral("C:\\") + directory);
        QString failed;
        ASSERT_EQ(OpenVehicleFiles(failed), 0) << failed.toStdString();
    }

    CBtrieveApi api;
};

}  // namespace vehicle_test
