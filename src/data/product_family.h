// The family of products that share installation records. Each family has an INI file in the Windows
// directory with one section per product (named by the product's title) that holds the product's
// program path and host path. The tables here are constant; the only state is which row is the
// running program. Path look-ups never report: they return their negative codes and the caller
// reports.
#pragma once

#include <QString>
#include <cstdint>

// The viewer's own row of the product table.
inline constexpr int16_t kViewerProductId = 4;

// Key ids of the key table.
inline constexpr int16_t kKeyProgramPath = 104;
inline constexpr int16_t kKeyHostPath = 1003;

// Results of the path look-ups.
inline constexpr int kHostPathError = -14;
inline constexpr int kProgramPathError = -26;
inline constexpr int kPathBufferLength = 144;

struct ProductRow {
    int16_t id;
    int16_t family;
    const char* iniBaseName;
    const char* title;
    const char* executable;
    const char* usersFile;
    const char* usageFile;
};

// Selects the row of the running program: -1 when the id is unknown, else 0.
int SetCurrentProductId(int16_t productId);
// The current row, -1 when none is selected.
int CurrentProductIndex();
// The row of an id: -1 for id 0, -2 when the id is not in the table.
int FindProductIndex(int16_t productId);
// The row itself; null for an index outside the table.
const ProductRow* ProductAt(int index);

// Fields of a row and of its family; 0 or empty for an index outside the table.
int16_t GetProductId(int index);
QString GetProductSection(int index);
QString GetProductFamilyIni(int index);
QString GetProductFamilyTitle(int index);

// The id of the first product whose INI base name + ".INI" equals fileName (case-blind); -1 when none.
int16_t FindProductByIniName(const QString& fileName);

// The key name of a key id (the alternative one when asked for and there is one); empty when unknown.
QString GetKeyName(int16_t keyId, bool preferAlternative);

// The host path and the program path of the current product, ending in one backslash: 0, or the
// error code (no buffer, or an empty value). Without a current product, the current directory.
int GetHostPath(QString* buffer);
int GetProgramPath(QString* buffer);

// A bare drive gets a backslash, a drive root stays, any other path loses one trailing backslash and,
// with addBackslash, gets one back. An empty path stays empty.
void NormalizeDirectory(QString& path, bool addBackslash);

// Appends name to directory within maxLength characters (room for a terminator included, so the
// result stays shorter than maxLength): 0 done, 1 it does not fit or the directory is unusable.
// On 1 the directory may keep the separator that was added.
int JoinPathLimited(QString& directory, const QString& name, int maxLength);
