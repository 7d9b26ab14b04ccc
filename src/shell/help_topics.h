// The viewer's table of help contexts: every context that a screen or dialog of the program sets,
// with the help topic that answers it. The help window shows the topic; the contents page links them.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

struct HelpTopicEntry {
    uint32_t context;
    const char* topic;
};

// Every context set in the program, in no particular order; a context may appear once only.
std::span<const HelpTopicEntry> HelpTopicTable();
// The topic for a help context: the front screen's for 0, the contents page for one not in the table.
QString HelpTopicFor(uint32_t context);

inline constexpr const char* kFrontScreenTopic = "front_screen";
