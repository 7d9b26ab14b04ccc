// A stand-in for the main frame: a plain window that records what lower code asks of the frame.
#pragma once

#include <QList>
#include <QWidget>

#include "shared/shell_link.h"

class FakeShell : public ShellLink {
public:
    FakeShell() { SetShell(this); }
    ~FakeShell() override { SetShell(nullptr); }

    QWidget* FrameWindow() override { return &frame; }
    void EnableToolbar(int mode) override { toolbarModes << mode; }
    void ShowOwnedPopups(bool) override {}
    void PostFrameCommand(unsigned command) override { commands << command; }
    void SetHelpContext(uint32_t context) override { helpContexts << context; }
    void ShowHelp() override { ++helpShown; }

    QWidget frame;
    QList<int> toolbarModes;
    QList<unsigned> commands;
    QList<uint32_t> helpContexts;
    int helpShown = 0;
};
