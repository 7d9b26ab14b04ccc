// A 16-bit model or model-group code as the vehicle file's keys hold it: high byte first. Codes
// travel in this form between the lists, the current vehicle and the look-ups; value() gives the
// number for comparisons and display, fromValue() stores a number back.
#pragma once

#include <array>
#include <cstdint>

struct VehicleCode {
    std::array<uint8_t, 2> bytes{};

    uint16_t value() const { return uint16_t(bytes[0] << 8 | bytes[1]); }
    static VehicleCode fromValue(uint16_t value) { return {{uint8_t(value >> 8), uint8_t(value & 0xFF)}}; }
    static VehicleCode fromBytes(const uint8_t* key) { return {{key[0], key[1]}}; }
    bool isZero() const { return bytes[0] == 0 && bytes[1] == 0; }
    friend bool operator==(const VehicleCode&, const VehicleCode&) = default;
};

// Model-group codes from this value up are generic groups.
inline constexpr uint16_t kFirstGenericGroup = 32000;
