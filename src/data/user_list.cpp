/*
 * Keeps the one usage-file handle and the slot numbers that the start-up and the user list share.
 * HoldUsageSlot reads the slot count, opens the file and keeps a lock on the first free slot.
 * GetNextUserListEntry then walks the slots, finding the held ones by trying their locks, and
 * takes the names from the users file. g_listOpenedUsageFile records who opened the handle, so
 * that the end of a walk does not close one that holds a slot.
 */
#include "data/user_list.h"

#include <algorithm>

#include "data/product_configuration.h"
#include "data/product_family.h"
#include "platform/file_handle.h"
#include "platform/ini_file.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"

namespace {

constexpr int kHostPathLimit = 134;
constexpr int kUserNameLength = 30;
// More slots than one byte range of locks a users file could name cannot be meant.
constexpr int kSlotLimit = 999;
const QString kStandaloneUser = QStringLiteral("Standalone User");
const QString kLocalMark = QStringLiteral("  (Local)");
const QString kMaintenanceMark = QStringLiteral("  (Maintenance)");

UsageSlots g_slots;
platform::FileHandle g_usageFile;
bool g_listOpenedUsageFile = false;

// The directory of the users and usage files; empty when there is no host path.
QString UserListDirectory() {
    QString directory;
    if (GetHostPath(&directory) != 0 || directory.size() > kHostPathLimit) return {};
    return directory;
}

QString ProductFile(const QString& directory, const char* name) {
    QString path = directory;
    AppendPathComponent(path, QString::fromLatin1(name));
    return path;
}

// Tests a slot by taking its lock and giving it back at once; slot 2 is the byte at offset 12. A
// refused lock counts as in use. Do not call it for this workstation's own slot, since the unlock
// could release the lock that is being held.
bool SlotInUse(int slot) {
    const int64_t offset = kUsageSlotLockBase + slot;
    if (!g_usageFile.lockRegion(offset, 1)) return true;
    g_usageFile.unlockRegion(offset, 1);
    return false;
}

}  // namespace

void SetUsageSlots(const UsageSlots& usage) {
    g_slots = usage;
}

UsageSlots GetUsageSlots() {
    return g_slots;
}

bool OpenUsageFile() {
    const ProductRow* row = ProductAt(CurrentProductIndex());
    const QString directory = UserListDirectory();
    if (!row || directory.isEmpty()) return false;
    // A handle that is already open is kept with its flag unchanged, so a lock held through it
    // survives.
    if (g_usageFile.isOpen()) return true;
    g_listOpenedUsageFile = false;
    return g_usageFile.open(ProductFile(directory, row->usageFile),
                            platform::OF_READWRITE | platform::OF_SHARE_DENY_NONE);
}

void CloseUsageFile() {
    g_usageFile.close();
    g_listOpenedUsageFile = false;
}

bool IsUsageFileOpen() {
    return g_usageFile.isOpen();
}

QString WorkstationUserName() {
    QString name =
        platform::GetProfileString(GetSharedIniPath(), QStringLiteral("Network"), QStringLiteral("UserName"))
            .trimmed();
    if (name.isEmpty()) name = QString::fromLocal8Bit(qgetenv("USER")).trimmed();
    return name.left(kUserNameLength);
}

bool HoldUsageSlot() {
    const ProductRow* row = ProductAt(CurrentProductIndex());
    const QString directory = UserListDirectory();
    if (!row || directory.isEmpty()) return false;
    const QString users = ProductFile(directory, row->usersFile);
    const int count = std::clamp(
        platform::GetProfileInt(users, QStringLiteral("Slots"), QStringLiteral("Count"), 0), 0, kSlotLimit);
    // Without a slot of its own the workstation still lists the others.
    SetUsageSlots({count, -1});
    // Starts with a fresh handle: one left by an unfinished walk would keep g_listOpenedUsageFile
    // set, and the end of the next walk would close the file and drop the slot.
    if (g_usageFile.isOpen()) CloseUsageFile();
    if (!OpenUsageFile()) return false;
    for (int slot = 0; slot < count; ++slot) {
        // The lock itself decides who gets the slot, so two workstations starting together cannot
        // both take it. It is not released here on success.
        if (!g_usageFile.lockRegion(kUsageSlotLockBase + slot, 1)) continue;
        SetUsageSlots({count, slot});
        const QString name = WorkstationUserName();
        if (!name.isEmpty())
            platform::WriteProfileString(users, QString::number(slot + 1), QStringLiteral("name"), name);
        return true;
    }
    // With no slot to hold, the handle is given up; the count stays set for the list.
    CloseUsageFile();
    return false;
}

bool GetNextUserListEntry(QString& text, int maxLength, int& position) {
    text.clear();
    const QString directory = UserListDirectory();
    const ProductRow* row = ProductAt(CurrentProductIndex());
    if (directory.isEmpty() || !row) return false;
    if (!CurrentProductConfiguration().IsNetworkWorkstation()) {
        // Comes with false, so a caller has to look at the text before it stops on the result.
        text = kStandaloneUser.left(maxLength);
        return false;
    }
    if (!g_usageFile.isOpen()) {
        if (!g_usageFile.open(ProductFile(directory, row->usageFile),
                              platform::OF_READWRITE | platform::OF_SHARE_DENY_NONE))
            return false;
        g_listOpenedUsageFile = true;
    }
    int slot = std::max(position, 0);
    // Skips the free slots. The own slot is recognised by its number before SlotInUse is reached,
    // so it is listed without being probed. With three slots, slot 0 held elsewhere, slot 1 own
    // and slot 2 free, the calls leave position at 1, then 2, and the third returns false.
    while (slot < g_slots.count && slot != g_slots.own && !SlotInUse(slot))
        ++slot;
    if (slot >= g_slots.count) {
        if (g_listOpenedUsageFile) CloseUsageFile();
        return false;
    }
    // Slots count from 0, but their sections and the shown numbers count from 1.
    const QString number = QString::number(slot + 1);
    const QString name = platform::GetProfileString(ProductFile(directory, row->usersFile), number,
                                                    QStringLiteral("name"), QStringLiteral("Unknown"))
                             .left(kUserNameLength);
    text = number + u' ' + name;
    // If the walk had to open the file itself, the workstation was not holding its slot through
    // this handle, and the line gets the maintenance mark. The longest line is 3 digits, a space,
    // 30 characters of name and 15 of mark, which makes the 49 of kUserListLineLength.
    if (slot == g_slots.own) text += g_listOpenedUsageFile ? kMaintenanceMark : kLocalMark;
    text = text.left(maxLength);
    position = slot + 1;
    return true;
}
