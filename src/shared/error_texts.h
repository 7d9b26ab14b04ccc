// What a report says about an error: the source's name and the error's text. The texts are strings of
// the program's own table (sources 0 to 13 apart from 7) or of the sound layer (source 7).
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Name of a source as the report shows it; sources of 14 and above are "Unknown".
QString ErrorSourceName(uint16_t source);

// The text of an error, or nothing when the source has no text for that number.
std::optional<QString> ErrorText(uint16_t source, uint32_t number);
