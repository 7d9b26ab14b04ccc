/*
 * Keeps what the parts of the disc library share and passes their error reports and help calls on
 * to the program. The paths are empty until SetLibraryDirectory has run, so it has to come before
 * the INI files are read.
 */
#include "data/disc_mediator.h"

#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/disc_text.h"
#include "data/workstation_settings.h"
#include "shared/error_report.h"
#include "shared/shell_link.h"

CDiscMediator::CDiscMediator() = default;

CDiscMediator::~CDiscMediator() {
    // The drive closes its dialogs and device before the library and settings it looks at go.
    drive.reset();
    library.reset();
    settings.reset();
}

void CDiscMediator::SetLibraryDirectory(const QString& directory) {
    libraryDirectory = directory;
    dataSourceIniPath = JoinPath(directory, QStringLiteral("DATASRC.INI"));
    cdRegIniPath = JoinPath(directory, QStringLiteral("QDCDREG.INI"));
    discInfoPath = JoinPath(directory, QStringLiteral("DISCINFO.TXT"));
}

// Line, file and stamp come from the caller, so a report names the place that failed and not this
// function.
void CDiscMediator::Report(uint32_t number, uint16_t source, const QString& message, QWidget* owner,
                           uint16_t mode, int line, const char* file, const char* stamp) const {
    ReportErrorEx(number, source, message, owner, errorReportIniPath, scaler, mode, line, file, stamp);
}

QWidget* CDiscMediator::FrameWindow() {
    return Shell() ? Shell()->FrameWindow() : nullptr;
}

// A library created without help callbacks stays usable: the call then does nothing.
void CDiscMediator::CallHelpContext(int dialogId) const {
    if (helpContext) helpContext(kDialogHelpContextKind, dialogId);
}

void CDiscMediator::CallHelp() const {
    if (help) help();
}
