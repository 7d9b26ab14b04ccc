#include "shared/error_texts.h"

#include <array>

#include "platform/sound_errors.h"
#include "platform/string_table.h"
#include "shared/error_report.h"

namespace {

constexpr uint16_t kTextBase = 22000;
constexpr uint16_t kIdsPerSource = 300;
constexpr uint32_t kIndexFirstNumber = 7000;
constexpr uint16_t kTableSources = 14;

constexpr std::array<const char*, 15> ErrorSourceNames = {
    "Database",
    "Image Library",
    "Operating System",
    "Program Local",
    "File Exception",
    "DOS",
    "Index",
    "MCI",
    "TARNEX DLL",
    "Crystal Reports",
    "DV File",
    "Workstation Setup",
    "PSNKMULT Library",
    "OLE",
    "Unknown",
};

}  // namespace

uint16_t ErrorTextResourceId(uint16_t source, uint32_t number) {
    const uint32_t n = source == kSourceIndex ? number - kIndexFirstNumber : number;
    return static_cast<uint16_t>(kTextBase + kIdsPerSource * uint32_t(source) + n);
}

uint32_t ErrorNumberFromId(uint32_t messageId, uint16_t source) {
    const uint32_t number = messageId - kIdsPerSource * uint32_t(source) - kTextBase;
    return source == kSourceIndex ? number + kIndexFirstNumber : number;
}

QString ErrorSourceName(uint16_t source) {
    return QString::fromLatin1(ErrorSourceNames[std::min<size_t>(source, ErrorSourceNames.size() - 1)]);
}

std::optional<QString> ErrorText(uint16_t source, uint32_t number) {
    if (source == kSourceMci) {
        const QString text = platform::SoundErrorText(number);
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    }
    // Only numbers inside the source's own run of identifiers: a larger number (or an unknown
    // source) would otherwise wrap into another source's texts, or into unrelated strings. The one
    // exception is the setup program's copy messages, which it reports as Program Local errors whose
    // numbers lead into the Workstation Setup texts.
    const uint32_t first = source == kSourceIndex ? kIndexFirstNumber : 0;
    const uint32_t setupFirst = kIdsPerSource * (kSourceWorkstationSetup - kSourceProgram);
    const bool setupCopyMessage =
        source == kSourceProgram && number >= setupFirst && number - setupFirst < kIdsPerSource;
    if (source >= kTableSources || number < first || (number - first >= kIdsPerSource && !setupCopyMessage))
        return std::nullopt;
    return platform::ProgramStrings().get(ErrorTextResourceId(source, number));
}
