/*
 * Converts between the tool's value texts and the 23-byte record that snapshot files hold.
 * ParseSensorValue empties the record, writes both text fields, then adds a number with its type
 * byte if the text starts like one. Numbers are split and joined byte by byte, low byte first, so
 * the stored form does not depend on the host's byte order.
 */
#include "scantool/sensor_value.h"

#include "scantool/scan_tool_codes.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace scantool {

SensorValue SensorValue::fromBytes(QByteArrayView bytes) {
    SensorValue value;
    std::memcpy(value.bytes_.data(), bytes.data(), std::min<qsizetype>(bytes.size(), kSize));
    return value;
}

QByteArray SensorValue::toBytes() const {
    return QByteArray(reinterpret_cast<const char*>(bytes_.data()), kSize);
}

float SensorValue::real() const {
    // The top byte is made unsigned before the shift, since 0x80 or more shifted by 24 would run
    // into the sign bit of an int.
    uint32_t raw = bytes_[0] | (bytes_[1] << 8) | (bytes_[2] << 16) | (uint32_t(bytes_[3]) << 24);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

int16_t SensorValue::integer() const {
    return static_cast<int16_t>(bytes_[0] | (bytes_[1] << 8));
}

void SensorValue::setInteger(int16_t value) {
    auto raw = static_cast<uint16_t>(value);
    bytes_[0] = raw & 0xff;
    bytes_[1] = raw >> 8;
    // The upper half is cleared so that equal integers compare and save alike after an earlier
    // real: -2 is stored as FE FF 00 00.
    bytes_[2] = bytes_[3] = 0;
    bytes_[kTypeOffset] = static_cast<uint8_t>(SensorValueType::Integer);
}

void SensorValue::setReal(float value) {
    uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    for (int i = 0; i < 4; ++i)
        bytes_[i] = (raw >> (8 * i)) & 0xff;
    bytes_[kTypeOffset] = static_cast<uint8_t>(SensorValueType::Real);
}

void SensorValue::setTexts(QByteArrayView valueText, QByteArrayView unitText) {
    auto put = [this](int offset, QByteArrayView text) {
        std::memset(bytes_.data() + offset, 0, kFieldSize);
        const qsizetype length = std::min<qsizetype>(text.size(), kTextMax);
        if (length > 0) std::memcpy(bytes_.data() + offset, text.data(), size_t(length));
    };
    put(kValueTextOffset, valueText);
    put(kUnitTextOffset, unitText);
}

QByteArray SensorValue::field(int offset) const {
    const char* start = reinterpret_cast<const char*>(bytes_.data() + offset);
    return QByteArray(start, qsizetype(strnlen(start, kTextMax)));
}

int ParseSensorValue(QByteArrayView text, SensorValue& value) {
    value.clear();
    if (text.size() > SensorValue::kTextMax) return kValueTooLong;
    // In "12 xV" the last blank is at 2, so the unit starts at 4 and is "V". For "12 " the start
    // would be 4 in a text of 3, which the min cuts back to an empty unit.
    qsizetype lastBlank = text.lastIndexOf(' ');
    // The character after the blank is skipped as well.
    QByteArrayView unit =
        lastBlank < 0 ? QByteArrayView() : text.sliced(std::min(lastBlank + 2, text.size()));
    value.setTexts(text, unit);

    // The copy supplies the closing NUL that strtof and strtol need and a view may lack.
    std::string number(text.data(), size_t(text.size()));
    size_t start = number.find_first_not_of(' ');
    if (start == std::string::npos) return kOk;
    char first = number[start];
    // A text such as "ON" keeps type Text, the 0 that clear left.
    if (!std::isdigit(static_cast<unsigned char>(first)) && first != '-' && first != '+') return kOk;
    if (number.find('.') != std::string::npos)
        value.setReal(std::strtof(number.c_str() + start, nullptr));
    else
        value.setInteger(static_cast<int16_t>(std::strtol(number.c_str() + start, nullptr, 10)));
    return kOk;
}

}  // namespace scantool
