// Names of a created record file's tables, shared by its creation (created_record_create.cpp) and
// its use (created_record_file.cpp). Internal to those two; the shared-host test reads the lock wait.
#pragma once

#include <QByteArray>

namespace platform::created_record {

constexpr int kApplicationId = 0x5A52454B;  // marks our record files among databases
constexpr int kBusyMs = 10000;              // how long a connection waits for another's lock

// The column of a key's sort keys.
inline QByteArray Column(int key) {
    return "k" + QByteArray::number(key);
}

}  // namespace platform::created_record
