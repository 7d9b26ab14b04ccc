// The Lumenar help command and the advertisers' commands of the Lumenar menu: each opens a help file
// of the Lumenar directory of the current data source, after the disc library has the disc.
#include <QStringList>

#include "data/disc_lib.h"
#include "data/disc_mediator.h"
#include "data/product_list.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "screens/screen_support.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/watch_log.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

using namespace shell;

namespace {

constexpr uint32_t kErrorNoProducts = 27;
constexpr int kAdvertiserValueLimit = 31;
constexpr int kHelpStemLimit = 8;
const QString kHelpSuffix = QStringLiteral(".HLP");

// The Lumenar path of the current data source once the disc library has a disc with data; empty
// when it has none (it has said why).
std::optional<QString> LumenarPathOfCurrentDisc() {
    CDiscMediator* discLibrary = GetDiscLibrary();
    uint8_t disc = 0;
    QString product;
    DiscLibGetCurrentDisc(discLibrary, &disc, &product);
    if (DiscLibRequestDisc(discLibrary, &disc, &product) != 1) return std::nullopt;
    if (DiscLibIsDataAvailable(discLibrary, disc) == 0) return std::nullopt;
    DiscLibProductPaths paths;
    DiscLibGetProductPaths(discLibrary, paths);
    return paths.lumenar;
}

QString AdvertiserIniPath() {
    QString path = GetHostDirectory();
    AppendPathComponent(path, QStringLiteral("ADVERT.INI"));
    return path;
}

bool NoProducts() {
    if (DiscLibGetProductCount(GetDiscLibrary()) > 0) return false;
    ReportErrorBrief(kErrorNoProducts, kSourceProgram, QString(), 0, "", "");
    return true;
}

}  // namespace

bool CMainFrame::OnLumenarCommand(unsigned command) {
    if (command == kCmdLumenarHelp) {
        OpenLumenarHelp();
        return true;
    }
    if (command >= kCmdFirstAdvertiser && command <= kCmdLastAdvertiser) {
        OpenAdvertiserHelp(static_cast<int>(command - kCmdFirstAdvertiser) + 1);
        return true;
    }
    return false;
}

void CMainFrame::OpenLumenarHelp() {
    if (NoProducts()) {
        PostFrameCommand(kCmdHome);
        return;
    }
    const WaitCursor wait;
    const std::optional<QString> lumenar = LumenarPathOfCurrentDisc();
    if (!lumenar) return;
    CWatchRecord record;
    record.helpFile = QStringLiteral("LUMENAR");
    WriteWatchRecord(kWatchProductHelp, record);
    QString path = *lumenar;
    AppendPathComponent(path, QStringLiteral("LUMENAR") + kHelpSuffix);
    app_.ShowHelpFile(path, 0);
}

void CMainFrame::OpenAdvertiserHelp(int n) {
    const QString value = platform::GetProfileString(AdvertiserIniPath(), QStringLiteral("Advertiser"),
                                                     QStringLiteral("Advertiser%1").arg(n))
                              .left(kAdvertiserValueLimit);
    if (value.isEmpty()) return;
    if (NoProducts()) {
        PostFrameCommand(kCmdHome);
        return;
    }
    const WaitCursor wait;
    const std::optional<QString> lumenar = LumenarPathOfCurrentDisc();
    if (!lumenar) return;
    const QString stem = value.section(QLatin1Char(','), 0, 0);
    CWatchRecord record;
    record.helpFile = stem;
    WriteWatchRecord(kWatchProductHelp, record);
    // A stem that names a path would lead out of the Lumenar directory: nothing is opened.
    const QString fileName = stem.left(kHelpStemLimit) + kHelpSuffix;
    if (!platform::IsPlainFileName(fileName)) return;
    QString path = *lumenar;
    AppendPathComponent(path, fileName);
    app_.ShowHelpFile(path, 0);
}
