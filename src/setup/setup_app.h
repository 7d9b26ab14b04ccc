// CSetupApp: the setup program's start-up. It finds the host directory (the program's own), loads
// the product library that the host's ZOV.INI names, refuses a single-user installation, reads the
// command line and creates the main frame with its first message posted. Any failed step has shown
// its message and leaves no frame; the program then ends.
//
// Ownership: the application owns the product library (through the shared paths) and the frame until
// the frame destroys itself at the exit command.
#pragma once

#include <QIcon>
#include <QPointer>
#include <QStringList>

#include "setup/main_frame.h"

namespace setup {

class CSetupApp {
public:
    // arguments: the command line without the program's name.
    bool InitInstance(const QStringList& arguments);
    // Lets the product library go; the program's exit code.
    int ExitInstance();
    CMainFrame* frame() const { return frame_; }

    // A string of the product library, at most 254 characters; empty when it has none.
    static QString LoadProductString(unsigned id);
    // The product code (product string 61411).
    static int GetProductCode();
    // The product's icon, null when the library has none.
    static QIcon LoadProductIcon();
    // The setup program's own icon, which its About box shows.
    static QIcon LoadSetupIcon();
    // The About box, modal over the parent.
    static void OnAppAbout(QWidget* parent);

private:
    bool LoadResourceDll(const QString& hostDirectory);

    QPointer<CMainFrame> frame_;
};

}  // namespace setup
