/*
 * Checks how a sensor text becomes a typed value and how that value is stored as bytes. Parsing
 * picks real, integer or text, keeps the text itself and derives a unit from it. The byte tests
 * then fix the position of each field, so that stored values can be read back equal.
 */
#include "scantool/sensor_value.h"
#include "scantool/scan_tool_codes.h"

#include <gtest/gtest.h>

using namespace scantool;

TEST(SensorValueTest, ParsesValueTextsByTheUnitRule) {
    struct Case {
        const char* text;
        SensorValueType type;
        double number;
        const char* unit;
    };
    // In these rows the unit starts one character after the run of blanks: "12  DEG" passes two
    // blanks and the D, leaving EG. A one-letter unit therefore comes out empty.
    const Case cases[] = {
        {"14.2 V", SensorValueType::Real, 14.2, ""},
        {"2000 RPM", SensorValueType::Integer, 2000, "PM"},  // the unit skips one character after the blank
        {"850", SensorValueType::Integer, 850, ""},
        {"CLOSED", SensorValueType::Text, 0, ""},
        {"-5", SensorValueType::Integer, -5, ""},
        {"  12", SensorValueType::Integer, 12, "2"},  // the rule as it stands, blanks and all
        {"+3.5 %", SensorValueType::Real, 3.5, ""},
        {"", SensorValueType::Text, 0, ""},
        {"12  DEG", SensorValueType::Integer, 12, "EG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SensorValue value;
        ASSERT_EQ(ParseSensorValue(c.text, value), kOk);
        EXPECT_EQ(value.type(), c.type);
        EXPECT_EQ(value.valueText(), QByteArray(c.text));
        EXPECT_EQ(value.unitText(), QByteArray(c.unit));
        if (c.type == SensorValueType::Real) {
            // The number is held as a float, so 14.2 is compared with a float's tolerance.
            EXPECT_FLOAT_EQ(value.real(), float(c.number));
        } else {
            // Text rows come here too and must read as 0.
            EXPECT_EQ(value.integer(), int(c.number));
        }
    }
}

TEST(SensorValueTest, TooLongTextLeavesAClearedValue) {
    SensorValue value;
    // Gives the value some content first, so the test can tell cleared from untouched.
    value.setInteger(7);
    EXPECT_EQ(ParseSensorValue("1234567890", value), kValueTooLong);
    EXPECT_EQ(value, SensorValue());
    // Eight characters are accepted, and the same object can be used again after a failure.
    EXPECT_EQ(ParseSensorValue("12345678", value), kOk);
}

TEST(SensorValueTest, BytesKeepTheStoredLayout) {
    SensorValue value;
    ParseSensorValue("-300 KPA", value);
    QByteArray bytes = value.toBytes();
    ASSERT_EQ(bytes.size(), SensorValue::kSize);
    EXPECT_EQ(uint8_t(bytes[0]), 0xd4);  // -300 little-endian
    EXPECT_EQ(uint8_t(bytes[1]), 0xfe);
    EXPECT_EQ(bytes[4], char(SensorValueType::Integer));
    // The explicit length keeps the NUL in the expected bytes. Each text field takes nine bytes,
    // eight characters and the NUL, so the unit starts at 5 + 9 = 14.
    EXPECT_EQ(bytes.mid(5, 9), QByteArray("-300 KPA\0", 9));
    EXPECT_EQ(bytes.mid(14, 9), QByteArray("PA\0\0\0\0\0\0\0", 9));
    EXPECT_EQ(SensorValue::fromBytes(bytes), value);

    // A text field without its NUL reads as at most 8 characters.
    QByteArray unterminated(SensorValue::kSize, 'X');
    EXPECT_EQ(SensorValue::fromBytes(unterminated).valueText(), QByteArray("XXXXXXXX"));
}
