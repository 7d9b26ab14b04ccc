// A stand-in for the main frame that records what the screens ask of it: the tool-bar modes, the
// posted commands, the help context and the titles viewed. `Window` is the frame's window.
#pragma once

#include <QList>
#include <QWidget>

#include "shared/shell_link.h"

template <typename Window = QWidget>
class RecordingFrame : public ShellLink {
public:
    RecordingFrame() { SetShell(this); }
    ~RecordingFrame() override { SetShell(nullptr); }
    RecordingFrame(const RecordingFrame&) = delete;
    RecordingFrame& operator=(const RecordingFrame&) = delete;

    QWidget* FrameWindow() override { return &window; }
    void EnableToolbar(int mode) override { toolbarModes << mode; }
    void ShowOwnedPopups(bool) override {}
    void PostFrameCommand(unsigned command) override { commands << command; }
    void SetHelpContext(uint32_t context) override { helpContext = context; }
    void ShowHelp() override {}
    int GetViewedTitleCount() override { return int(viewed.size()); }
    int GetViewedTitle(int position) override { return viewed.value(position, -1); }
    void ClearViewedTitles() override {
        viewed.clear();
        ++viewedCleared;
    }
    void SetPendingTitleIndex(int16_t index) override { pendingTitle = index; }

    Window window;
    QList<int> toolbarModes;
    QList<unsigned> commands;
    uint32_t helpContext = 0;
    QList<int> viewed;
    int viewedCleared = 0;
    int pendingTitle = -2;
};
