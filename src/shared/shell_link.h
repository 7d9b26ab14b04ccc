// What code below the shell needs of the main frame, as one small interface. The frame implements it
// and registers itself when its window exists; until then Shell() is null and callers act alone.
#pragma once

#include <cstdint>

class QWidget;

class ShellLink {
public:
    virtual ~ShellLink() = default;

    // The frame's window (owner of reports and dialogs).
    virtual QWidget* FrameWindow() = 0;
    // Tool bar: 0 disable every button, 1 enable, 2 leave each to the next idle update.
    virtual void EnableToolbar(int mode) = 0;
    // Hides or shows again the frame's floating windows while a report is up.
    virtual void ShowOwnedPopups(bool show) = 0;
    // Queues a command for the frame.
    virtual void PostFrameCommand(unsigned command) = 0;
    // Help context of the screen or dialog that has the focus.
    virtual void SetHelpContext(uint32_t context) = 0;
    virtual void ShowHelp() = 0;

    // Titles viewed in the current section: the title-list index of the article being opened, and
    // the word that it has been opened (the frame then counts it as viewed).
    virtual void SetPendingTitleIndex(int16_t /*index*/) {}
    virtual void AddPendingTitleToViewed() {}
    // The title that the title list selects when it is shown again.
    virtual void SetTitleListSelection(int16_t /*index*/) {}
};

ShellLink* Shell();
void SetShell(ShellLink* shell);

// The title window shown during start-up; it is closed before a report is shown without a frame.
class TitleWindowLink {
public:
    virtual ~TitleWindowLink() = default;
    virtual void CloseTitleWindow() = 0;
};
TitleWindowLink* TitleWindow();
void SetTitleWindow(TitleWindowLink* title);
