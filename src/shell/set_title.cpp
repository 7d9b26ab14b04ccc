/*
 * Gives a window the program's title and icon on request, provided that the low 16 bits of the
 * request match this process; the high 16 bits carry an icon id.
 */
#include "shell/set_title.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/pictures.h"

namespace {

constexpr unsigned kProgramTitleString = 0xE000;
constexpr int kTitleLimit = 35;
constexpr uint32_t kWordMask = 0xFFFF;
constexpr int kHighWordShift = 16;
constexpr const char* kAppIconName = "IDI_APP_ICON";

}  // namespace

// Keeps the low 16 bits of the process id: 70000 becomes 4464.
uint16_t ProgramInstance() {
    return static_cast<uint16_t>(QCoreApplication::applicationPid() & kWordMask);
}

// Returns 1 when the window is null or the low word does not match, otherwise 0. In process 70000
// the value 0x00801170 matches and carries icon id 128.
uint16_t SETTITLE(QWidget* window, uint32_t value) {
    if (!window || (value & kWordMask) != ProgramInstance()) return 1;
    const uint16_t iconId = static_cast<uint16_t>(value >> kHighWordShift);
    // Id 0 is accepted but changes nothing. An id other than kAppIconId sets the title and leaves
    // the icon.
    if (iconId == 0) return 0;
    window->setWindowTitle(LoadResString(kProgramTitleString).left(kTitleLimit));
    if (iconId == kAppIconId) {
        if (const QImage icon = LoadResIcon(QString::fromLatin1(kAppIconName)); !icon.isNull())
            window->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
    return 0;
}
