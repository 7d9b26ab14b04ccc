// The user list: which workstations of a network installation are running the program. Each
// workstation holds a one-byte lock at offset kUsageSlotLockBase + slot of the product's usage file
// in the host path while it runs; the users file (an INI in the same directory) names each slot.
//
// The usage-file handle belongs to this module. The start-up opens it to hold its slot; the user list
// opens it itself when it is closed and closes it again at the end of its walk. How many slots the
// installation has and which one is this workstation's is the installation's bookkeeping: until it is
// set there are none, and the network list has no lines. Nothing here reports; a file that cannot be
// opened gives an empty list.
//
// The bookkeeping: the users file's [Slots] Count is the number of slots (set up with the host). A
// workstation that starts takes the first slot nobody holds, keeps its lock for the whole run (the
// lock goes with the process, however it ends) and writes its user's name into the slot's section:
// the shared INI's [Network] UserName, else the login name.
#pragma once

#include <QString>

inline constexpr int kUsageSlotLockBase = 10;
inline constexpr int kUserListLineLength = 49;

struct UsageSlots {
    int count = 0;  // slots of the usage file
    int own = -1;   // this workstation's slot, -1 when it has none
};
void SetUsageSlots(const UsageSlots& usage);
UsageSlots GetUsageSlots();

// Opens the current product's usage file in the host path (reading and writing, shared) for the
// workstation to hold its slot; false when it cannot be opened. CloseUsageFile closes it.
bool OpenUsageFile();
void CloseUsageFile();
bool IsUsageFileOpen();

// Opens the usage file and takes this workstation's slot: false when the file cannot be opened or
// every slot is held. The slot stays held until CloseUsageFile.
bool HoldUsageSlot();
// The name a workstation writes for its slot.
QString WorkstationUserName();

// Call with position 0 for the first line and then with the position it leaves. Returns true while
// there is a line; text gets the line (at most maxLength characters). On a single PC the one line,
// "Standalone User", comes with false. Text is empty when there is no line.
bool GetNextUserListEntry(QString& text, int maxLength, int& position);
