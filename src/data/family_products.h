// The other products of the family as the family INI lists them, and starting or raising one of them
// with a vehicle. The family INI (product_family.h) has a section named after the family's title with
// NumOfProducts and Product1 ... Productn, the section names of the products; each product's section
// names its ExecutableName, WorkstationFile (its INI, bare, so in the Windows directory) and
// ProgramPath (also taken from [PROGRAM] of the workstation INI).
//
// Before a product is started it is handed the vehicle in [QBRXINIT] of its workstation INI. A product
// that runs already is found through the family's per-user local socket and raised, not started twice.
// Nothing here reports: the results name what failed and the caller reports.
#pragma once

#include <QString>
#include <cstdint>

inline constexpr const char* kStartHandOverSection = "QBRXINIT";

// What GetNextFamilyProduct finds.
struct FamilyProductEntry {
    QString section;      // the product's section of the family INI, also its name in the menus
    QString programPath;  // DOS directory of the program
    QString executable;   // its file name
    QString workstationIni;
};

inline constexpr int kFamilyProductFound = 0;
inline constexpr int kNoFurtherFamilyProduct = -1;
inline constexpr int kNegativeFamilyPosition = -2;

// The next product after *position (0 for the first) that is not the product of productId and has
// an executable, a workstation INI and a program path; *position becomes its 1-based place in the list.
int GetNextFamilyProduct(int16_t productId, FamilyProductEntry* entry, int* position);

// The product code that a started product is to show: by this program's id and the target's id.
QString GetHandOverProductCode(int16_t thisProductId, int16_t targetProductId);

// Results of LaunchFamilyProduct besides kFamilyLaunched: the start's own codes (0, 2 file not found,
// 3 path not found, 5, 8, 11 not a program) and the directory steps.
inline constexpr int kFamilyLaunched = -1;
inline constexpr int kLaunchNoDirectory = 33;
inline constexpr int kLaunchCannotChangeDirectory = 34;
inline constexpr int kLaunchCannotChangeDrive = 35;
inline constexpr int kLaunchCannotRestoreDrive = 36;
inline constexpr int kLaunchCannotRestoreDirectory = 37;

// Writes [QBRXINIT] of handOverIni (Control ON only with a year code and when every write worked),
// then raises the running product or starts programPath\executable in its directory.
int LaunchFamilyProduct(uint8_t yearCode, uint8_t makeCode, uint16_t modelGroupCode, const QString& section,
                        const QString& programPath, const QString& executable, const QString& handOverIni);

// Raises the product when it runs: it is known by its TitleBar of the hand-over INI (else its section
// name), by the window title of its product id, or by its file name. True when one was raised.
bool ActivateFamilyWindow(const QString& section, const QString& handOverIni,
                          const QString& executable = QString());
