// The link back-stack of one run of link following: HYPERLNK.FLE, fixed records appended at the end
// and marked popped in place, never shortened. It lies in the workstation directory, so workstations
// that share a program directory keep stacks of their own.
//
// CLinkHistory owns the file's life: making it and destroying it both delete the file. Push and pop
// report their file errors (open 2, read 29, write 110, delete 111, with the path) and answer false;
// a failed push leaves the stack as it was.
#pragma once

#include <QString>
#include <cstdint>

class CArticleLocator;

inline constexpr int kLinkRecordSize = 105;
inline constexpr int kLinkNameLength = 12;
inline constexpr int kLinkTitleLength = 87;

class CLinkHistory {
public:
    CLinkHistory();
    ~CLinkHistory();
    CLinkHistory(const CLinkHistory&) = delete;
    CLinkHistory& operator=(const CLinkHistory&) = delete;

    // Entries pushed and not yet popped.
    int16_t Count() const { return count_; }

private:
    friend bool PushLinkHistory(const CArticleLocator& locator, CLinkHistory& history);
    friend bool PopLinkHistory(CArticleLocator* locator, CLinkHistory& history);
    int16_t count_ = 0;
};

// Appends the locator's file name, stored position and title.
bool PushLinkHistory(const CArticleLocator& locator, CLinkHistory& history);
// The newest entry on the stack into the locator, with its go-to-position flag set.
bool PopLinkHistory(CArticleLocator* locator, CLinkHistory& history);

// The back-stack file's DOS path.
QString LinkHistoryPath();
