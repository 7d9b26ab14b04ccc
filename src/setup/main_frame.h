// setup::CMainFrame: the setup program's frame. It is never shown; it owns the install library's
// open installation and every dialog, and runs the procedures when its private messages arrive:
// 0x401 install (or, with the data-update flag, the data update), 0x402 removal, 0x404 the
// interactive start. Every path ends with the exit command, which closes the installation with the
// incomplete flag (set from opening until a procedure has done all its steps) and destroys the frame.
//
// A procedure that fails reports through ReportSetupError and posts the exit command; what it copied
// or deleted before stays so. The hand-off INI's Return is written only after the last step that can fail.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "platform/installation.h"
#include "setup/command_line.h"
#include "setup/setup_files.h"
#include "setup/setup_session.h"

namespace setup {

enum FrameMessage : unsigned {
    kMsgInstallWorkstation = 0x401,
    kMsgRemoveWorkstation = 0x402,
    kMsgStartSetup = 0x404,
};
inline constexpr unsigned kCommandAppExit = 57665;
inline constexpr unsigned kCommandAppAbout = 57664;

class CMainFrame : public QWidget {
    Q_OBJECT

public:
    // hostDirectory: DOS path of the program's directory, no trailing backslash.
    CMainFrame(const SetupCommandLine& commandLine, const QString& hostDirectory);
    ~CMainFrame() override;

    void OnInstallWorkstation();
    void OnRemoveWorkstation();
    void OnStartSetup();
    // Closes the open installation with the incomplete flag and destroys the frame (later).
    void OnExit();

    bool incomplete() const { return incomplete_; }
    const SetupSession& session() const { return session_; }
    QString packageListPath() const { return packageListPath_; }

    // The directory list of a removal: longest first, each once.
    static bool ContainsDirectory(const QStringList& directories, const QString& directory);
    static void InsertDirectoryByLength(QStringList& directories, const QString& directory);
    // Removes the listed directories that are empty, climbing to parents that become empty, never
    // to a drive's root.
    static void RemoveEmptyDirectories(QStringList& directories);

    // Appends an installed file to the package list this frame holds; nothing without one (a data
    // update).
    void RecordInstalledFile(const QString& path, bool shared, bool maximum);

    // The hand-off INI for the host's setup program: QNZWSPRG.INI in the temporary directory of the
    // Windows directory, which is created when missing. Every writer finds it again.
    static QString GetHandoffFileName();
    void WriteHandoffHeader();
    void AddProgramItem(const QString& programPath, const QString& title);
    void WriteHandoffType(const QString& type);

    // BTI.INI's [Btrieve] tasks and [Btrieve Client] options raised to what the record manager needs.
    static void AdjustBtrieveOptions(const QString& btiIni);
    // The option text with the key's value raised to at least the minimum, or the key put in front.
    static QString EnsureOptionMinimum(const QString& options, const QString& key, const QString& minimum);

signals:
    // The installation is closed and the frame is about to go.
    void exited();

protected:
    bool event(QEvent* event) override;

private:
    bool OpenInstallLibrary(platform::InstallMode mode);
    bool CheckGaugeControl();
    bool IsHostSetupRunning();
    void LoadProductKeys();
    bool IsMinimumInstall();
    void Stop();
    void Finish(const QString& returnValue);

    bool CopySections(const QString& title, const QStringList& sections, const QList<int>& kinds,
                      const QString& copyList, const QString& source, const QString& destination,
                      bool maximum);
    bool CopyMinimumFiles(const QString& copyList, const QString& workstation);
    bool CopyMaximumFiles(const QString& copyList, const QString& workstation);
    bool CopyIndexFiles(const QString& copyList, const QString& hostIndex, const QString& index);
    void DeleteOldProgramFiles(const QString& workstation);
    bool DeletePackListSection(const QString& directory, const QString& section, QStringList& directories);
    bool DeleteWorkstationFiles(const QString& workstation, QStringList& directories);
    void WriteHandoffItems(const QString& programPath, const QString& type);
    bool IsProductProgramRunning();

    SetupCommandLine commandLine_;
    QString caption_;
    QString packageListPath_;
    QString moduleToolPath_;
    std::unique_ptr<platform::Installation> installation_;
    SetupSession session_;
    bool incomplete_ = false;
};

}  // namespace setup
