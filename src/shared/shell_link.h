// What code below the shell needs of the main frame, as one small interface. The frame implements it
// and registers itself while it is being built; until then Shell() is null and callers act alone.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;
namespace platform {
class ResourceLibrary;
}

class ShellLink {
public:
    virtual ~ShellLink() = default;

    // The frame's window (owner of reports and dialogs).
    virtual QWidget* FrameWindow() = 0;
    // Whether the frame has finished creating its window: tool bar, status bar and menus stand. Error
    // reports made before then are not the frame's.
    virtual bool IsCreated() const { return true; }
    // Tool bar: 0 disable every button, 1 enable, 2 leave each to the next idle update.
    virtual void EnableToolbar(int mode) = 0;
    // Hides or shows again the frame's floating windows while a report is up.
    virtual void ShowOwnedPopups(bool show) = 0;
    // Queues a command for the frame.
    virtual void PostFrameCommand(unsigned command) = 0;
    // Help context of the screen or dialog that has the focus.
    virtual void SetHelpContext(uint32_t context) = 0;
    virtual void ShowHelp() = 0;
    // Switches the frame's menus, tool bar and window off while a print job runs, and on again.
    virtual void EnableMainWindow(bool /*enable*/) {}
    // The article tool bar's list buttons: the current article's figure, table or heading list.
    virtual void ShowFigureList() {}
    virtual void ShowTableList() {}
    virtual void ShowHeadingList() {}
    // A passing message in the status bar (where a printed file went).
    virtual void ShowStatusMessage(const QString& /*text*/) {}
    // Closes the floating dialog and makes this one the frame's floating dialog.
    virtual void ReplaceFloatingDialog(QWidget* /*dialog*/) {}

    // Titles viewed in the current title list (list indexes, in viewing order); emptied whenever a new
    // title list is built. Callers stay below the count.
    virtual int GetViewedTitleCount() { return 0; }
    virtual int GetViewedTitle(int /*position*/) { return -1; }
    virtual void ClearViewedTitles() {}
    // The title-list index of the article being opened, and the word that it has been opened (the
    // frame then counts it as viewed).
    virtual void SetPendingTitleIndex(int16_t /*index*/) {}
    virtual void AddPendingTitleToViewed() {}
    // The title that the title list selects when it is shown again (the sections screen reads it
    // from its own record of the title last opened).
    virtual void SetTitleListSelection(int16_t /*index*/) {}
    // What Previous Screen posts from now on.
    virtual void SetPreviousScreenCommand(unsigned /*command*/) {}
    // Vehicle selection is no longer skipped (until the frame restores the setting).
    virtual void ClearSkipPickScreen() {}
    // The next article that opens goes into the article history.
    virtual void SetRecordNextArticle(bool /*record*/) {}
    // Whether the frame offers Lumenar: the advertisers' menu and the help buttons of the sections screen.
    virtual bool LumenarFlag() const { return false; }
    // Shows the page of a help file of a directory (a topic for a context, the index for 0); false,
    // after telling the user, when the file cannot be shown or its name would lead out of the directory.
    virtual bool OpenHelpFile(const QString& /*directory*/, const QString& /*fileName*/, int /*context*/) {
        return false;
    }
    // Makes the resolution library of a screen-size class (0 640 x 480 ... 4 1280 x 1024) the current
    // one and returns it; null (reported) when it cannot be loaded. The library stays the shell's.
    virtual platform::ResourceLibrary* LoadResolutionDll(int /*type*/) { return nullptr; }
};

ShellLink* Shell();
void SetShell(ShellLink* shell);
// Queues a command for the frame; nothing without one.
void PostCommandToFrame(unsigned command);

// The title window shown during start-up; it is closed before a report is shown without a frame.
class TitleWindowLink {
public:
    virtual ~TitleWindowLink() = default;
    virtual void CloseTitleWindow() = 0;
};
TitleWindowLink* TitleWindow();
void SetTitleWindow(TitleWindowLink* title);
