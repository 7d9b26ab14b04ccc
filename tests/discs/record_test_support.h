// Helpers for the record file tests: layouts for the sample writer, a drive to put files on, and
// one position block driven through the record manager.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <initializer_list>

#include "platform/machine.h"
#include "platform/record_layout.h"
#include "platform/record_manager.h"
#include "platform/record_status.h"
#include "record_file_writer.h"
#include "test_support.h"

namespace record_test {

inline platform::KeySegment Segment(uint16_t offset, uint16_t length, uint16_t flags = 0, uint8_t type = 0) {
    platform::KeySegment segment;
    segment.offset = offset;
    segment.length = length;
    segment.flags = uint16_t(flags | (type ? platform::kKeyExtendedType : 0));
    segment.type = type;
    return segment;
}

inline platform::RecordKey Key(std::initializer_list<platform::KeySegment> segments) {
    platform::RecordKey key;
    key.segments = segments;
    return key;
}

inline platform::RecordLayout Layout(uint16_t recordLength, std::initializer_list<platform::RecordKey> keys,
                                     bool variable = false, uint16_t pageSize = 512) {
    platform::RecordLayout layout;
    layout.recordLength = recordLength;
    layout.pageSize = pageSize;
    layout.fileFlags = variable ? platform::kFileVariable : 0;
    layout.keys = keys;
    return layout;
}

// Drive C in $ZOV_HOME/c, emptied.
class RecordDriveTest : public testing::Test {
protected:
    void SetUp() override {
        cRoot = testing_support::Home() + QStringLiteral("/c");
        QDir(cRoot).removeRecursively();
        QDir().mkpath(cRoot);
        ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + QStringLiteral("/machine.ini"),
                                               "[Drives]\r\nC=c\r\n"));
        platform::Machine::reload();
    }
    void put(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(testing_support::WriteFile(cRoot + QLatin1Char('/') + name, bytes));
    }
    QString cRoot;
};

// The annotation file's specification: 32-byte fixed part, 1024-byte pages, variable length, one
// modifiable 12-byte key without duplicates.
inline QByteArray AnnotationSpec() {
    return QByteArray::fromHex(
        "2000"
        "0004"
        "0100"
        "00000000"
        "0100"
        "0000"
        "0000"
        "0100"
        "0c00"
        "0200"
        "00000000"
        "00"
        "00"
        "00000000");
}

constexpr uint8_t kKeyBufferSize = 255;

// One position block and its calls. Buffers are QByteArrays: the data's size is what the call may
// fill, and it is cut to the length returned.
class Btr {
public:
    Btr() { std::memset(block, 0, sizeof block); }
    ~Btr() {
        uint16_t length = 0;
        platform::BtrCall(platform::kOpClose, block, nullptr, &length, nullptr, 0, 0, client);
    }

    int16_t call(uint16_t op, QByteArray& data, QByteArray& key, int8_t keyNumber = 0) {
        uint16_t length = uint16_t(data.size());
        if (key.size() < kKeyBufferSize) key.resize(kKeyBufferSize, '\0');
        int16_t status =
            platform::BtrCall(op, block, data.data(), &length, key.data(), kKeyBufferSize, keyNumber, client);
        if (length <= data.size()) data.resize(length);
        return status;
    }
    // A Get with a key value and a data buffer of the given size; the record lands in data.
    int16_t get(uint16_t op, QByteArray keyValue, int8_t keyNumber = 0, int capacity = 1400) {
        data = QByteArray(capacity, '\x55');
        key = keyValue;
        return call(op, data, key, keyNumber);
    }
    int16_t open(const QString& dosPath, int8_t mode = platform::kOpenNormal) {
        QByteArray path = dosPath.toLatin1() + '\0';
        QByteArray none;
        return call(platform::kOpOpen, none, path, mode);
    }
    int16_t close() {
        QByteArray none, noKey;
        return call(platform::kOpClose, none, noKey);
    }

    uint8_t block[platform::kPositionBlockSize];
    uint8_t client[platform::kClientIdSize] = {};
    QByteArray data;
    QByteArray key;
};

}  // namespace record_test
