// One sensor value as the tool showed it: 23 bytes, kept and stored exactly as they lie in a
// snapshot file (little-endian). The value text and unit text are NUL-terminated within their
// 9-byte fields; a field read from a file without its NUL is cut at 8 characters by the accessors.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <vector>

namespace scantool {

enum class SensorValueType : uint8_t { Text = 0, Real = 1, Integer = 2 };

class SensorValue {
public:
    static constexpr int kSize = 23;
    static constexpr int kTextMax = 8;

    SensorValue() { bytes_.fill(0); }
    static SensorValue fromBytes(QByteArrayView bytes);  // the first kSize bytes; fewer are zero-filled
    QByteArray toBytes() const;

    uint8_t typeByte() const { return bytes_[kTypeOffset]; }
    SensorValueType type() const { return static_cast<SensorValueType>(typeByte()); }
    float real() const;
    int16_t integer() const;
    QByteArray valueText() const { return field(kValueTextOffset); }
    QByteArray unitText() const { return field(kUnitTextOffset); }

    void clear() { bytes_.fill(0); }
    void setInteger(int16_t value);
    void setReal(float value);
    void setTexts(QByteArrayView valueText, QByteArrayView unitText);

    bool operator==(const SensorValue&) const = default;

private:
    static constexpr int kTypeOffset = 4;
    static constexpr int kValueTextOffset = 5;
    static constexpr int kUnitTextOffset = 14;
    static constexpr int kFieldSize = 9;

    QByteArray field(int offset) const;
    std::array<uint8_t, kSize> bytes_;
};

using SensorFrame = std::vector<SensorValue>;

// Turns a value text from the tool into a value: 0, or 121 (the value stays cleared) for a text
// longer than 8 characters. The unit is what begins two characters after the last blank; stored
// files rely on that rule, so it stays as it is.
int ParseSensorValue(QByteArrayView text, SensorValue& value);

}  // namespace scantool
