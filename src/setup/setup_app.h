// CSetupApp: the setup program's start-up. It finds the host directory (the program's own), loads
// the product library that the host's ZOV.INI names, refuses a single-user installation, reads the
// command line and creates the main frame with its first message posted. Any failed step has shown
// its message and leaves no frame; the program then ends.
//
// Ownership: the application owns the product library (through the shared paths) and the frame until
// the frame destroys itself at the exit command.
#pragma once

#include <QPointer>
#include <QStringList>

#include "setup/main_frame.h"

namespace setup {

class CSetupApp {
public:
    // arguments: the command line without the program's name.
    bool InitInstance(const QStringList& arguments);
    CMainFrame* frame() const { return frame_; }

private:
    bool LoadResourceDll(const QString& hostDirectory);

    QPointer<CMainFrame> frame_;
};

}  // namespace setup
