// The texts of the title window and the About box: caption, version line, free memory. Plain functions
// over plain values, so that each line can be checked without a window.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/version_info.h"

// "About " followed by the program title.
QString AboutCaption(const QString& programTitle);
// "Version " followed by the program's FileVersion; "Version " alone when it has no version resource.
QString GetExeVersionString(const std::optional<platform::FileVersionInfo>& version);
// What the About box adds after the version: " Multi User" with ", Minimum" or ", Standard" by the
// shared INI's [Setup] Minimum on a network workstation, " Single User" on a single PC.
QString InstallKindText(bool networkWorkstation, const QString& minimumSetting);
// "2,345,678 KB Free" for a byte count; "%d%% Free" for a share.
QString FreeMemoryText(uint64_t bytes);
QString FreeShareText(int percent);

// The small picture both dialogs draw in their top left corner.
inline constexpr const char* kAppIconName = "IDI_APP_ICON";

// The program title: string 57344 of the product library, at most 79 characters.
QString ProgramTitle();
