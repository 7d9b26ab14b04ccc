// The Lumenar help command and the advertisers' commands of the Lumenar menu: each opens a help file
// of the Lumenar directory of the current data source, after the disc library has the disc. The help
// files of the sections screen's help buttons open here too.
#include <QApplication>
#include <QMenu>
#include <QStringList>

#include "data/lumenar_directory.h"
#include "platform/dos_path.h"
#include "platform/help_file.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "screens/screen_support.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/watch_log.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

using namespace shell;

namespace {

constexpr int kAdvertiserValueLimit = 31;
constexpr int kHelpStemLimit = 8;
constexpr unsigned kHelpCaptionString = 2;
const QString kHelpSuffix = QStringLiteral(".HLP");
const QString kLumenarHelpStem = QStringLiteral("LUMENAR");

QString AdvertiserIniPath() {
    QString path = GetHostDirectory();
    AppendPathComponent(path, QStringLiteral("ADVERT.INI"));
    return path;
}

// The box of a help file that cannot be shown, captioned by the product's help caption less its last
// character; nothing when the product library has no caption.
void ShowHelpFailure() {
    QString caption = LoadResString(kHelpCaptionString);
    if (caption.isEmpty()) return;
    caption.chop(1);
    platform::MessageBox(QApplication::activeWindow(), QStringLiteral("Unable to show help information"),
                         caption, platform::MB_OK | platform::MB_ICONINFORMATION);
}

}  // namespace

bool CMainFrame::OpenHelpFile(const QString& directory, const QString& fileName, int context) {
    // A name from an INI file that names a path would lead out of the directory: it is not opened.
    platform::HelpFileStatus status = platform::HelpFileStatus::Missing;
    if (platform::IsPlainFileName(fileName)) {
        QString path = directory;
        AppendPathComponent(path, fileName);
        status = app_.ShowHelpFile(path, context);
    }
    if (status == platform::HelpFileStatus::Shown) return true;
    // A file of another format has had its own message.
    if (status != platform::HelpFileStatus::OtherFormat) ShowHelpFailure();
    return false;
}

bool CMainFrame::OnLumenarCommand(unsigned command) {
    if (command == kCmdLumenarHelp) {
        OnLumenar();
        return true;
    }
    if (command >= kCmdFirstAdvertiser && command <= kCmdLastAdvertiser) {
        OnAdvertiser(command);
        return true;
    }
    return false;
}

void CMainFrame::OnLumenar() {
    OpenLumenarHelp();
}

// The Lumenar button of the tool bar: the advertisers' pop-up under the button.
void CMainFrame::OnLumenarButton() {
    QMenu menu(this);
    EnableItemsOnShow(&menu);
    FillAdvertiserMenu(&menu);
    ShowButtonMenu(&menu, kCmdLumenar);
}

CMainFrame::CommandState CMainFrame::OnUpdateLumenarButton(unsigned) const {
    return lumenarFlag_ ? CommandState::Enabled : CommandState::Disabled;
}

void CMainFrame::OnAdvertiser(unsigned command) {
    // The first advertiser's command is 32812: advertiser n has 32811 + n.
    OpenAdvertiserHelp(static_cast<int>(command - kCmdFirstAdvertiser) + 1);
}

void CMainFrame::OpenLumenarHelp() {
    if (!LumenarHasProducts()) {
        PostFrameCommand(kCmdHome);
        return;
    }
    std::optional<QString> lumenar;
    {
        const WaitCursor wait;
        lumenar = RequestLumenarDirectory(false);
        if (!lumenar) return;
        CWatchRecord record;
        record.helpFile = kLumenarHelpStem;
        WriteWatchRecord(kWatchProductHelp, record);
    }
    OpenHelpFile(*lumenar, kLumenarHelpStem + kHelpSuffix, 0);
}

void CMainFrame::OpenAdvertiserHelp(int n) {
    const QString value = platform::GetProfileString(AdvertiserIniPath(), QStringLiteral("Advertiser"),
                                                     QStringLiteral("Advertiser%1").arg(n))
                              .left(kAdvertiserValueLimit);
    if (value.isEmpty()) return;
    if (!LumenarHasProducts()) {
        PostFrameCommand(kCmdHome);
        return;
    }
    std::optional<QString> lumenar;
    const QString stem = value.section(QLatin1Char(','), 0, 0);
    {
        const WaitCursor wait;
        lumenar = RequestLumenarDirectory(false);
        if (!lumenar) return;
        CWatchRecord record;
        record.helpFile = stem;
        WriteWatchRecord(kWatchProductHelp, record);
    }
    OpenHelpFile(*lumenar, stem.left(kHelpStemLimit) + kHelpSuffix, 0);
}
