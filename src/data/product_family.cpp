/*
 * Finds where the products of the family are installed by joining three constant tables: a product
 * row names its family, the family names the INI file, and the key table names the entry to read.
 * A table index, not the product id, links the look-ups, and SetCurrentProductId stores the index
 * of the running program. GetHostPath and GetProgramPath depend on that choice: before it is made
 * they give the current directory instead of an INI value.
 */
#include "data/product_family.h"

#include <array>

#include "platform/dos_path.h"
#include "platform/ini_file.h"

namespace {

constexpr int16_t kEndOfTable = -1;

// The row order decides what the searches find, because they stop at the first match: ids 3 and 6
// share TQXWIN, so "TQXWIN.INI" gives 3. They also share a title, so both read the same INI
// section. The last row must keep the end id, since the search loops have no other bound.
constexpr std::array kProducts = {
    ProductRow{1, 0, "BRENMK1", "Quendral Brenmark Tolvane I", "BRENMK1.EXE", "users.fle", "usage.fle"},
    ProductRow{2, 0, "BRENMK2", "Quendral Brenmark Tolvane II", "BRENMK2.EXE", "users.fle", "usage.fle"},
    ProductRow{3, 0, "TQXWIN", "Torquant for Windows", "RVK.EXE", "users.fle", "usage.fle"},
    ProductRow{4, 0, "KALTO", "Varokin for Windows", "ZOV.EXE", "users.fle", "usage.fle"},
    ProductRow{5, 1, "PLXWIN", "Collision Dentravo for Windows", "PLXWIN.EXE", "users.fle", "usage.fle"},
    ProductRow{6, 0, "TQXWIN", "Torquant for Windows", "RVK.EXE", "users1.fle", "usage1.fle"},
    ProductRow{7, 2, "GXWIN", "Gantrex", "GXWIN.EXE", "users.fle", "usage.fle"},
    ProductRow{8, 2, "GXWIN", "Gantrex", "GXWIN.EXE", "users1.fle", "usage1.fle"},
    ProductRow{kEndOfTable, 0, "", "", "", "", ""},
};

struct FamilyRow {
    const char* iniFile;  // bare, so it lies in the Windows directory
    const char* title;
};
// The family number of a product row is the index into this table, so rows must not be reordered:
// family 1 is QNCOLLSN.INI.
constexpr std::array kFamilies = {
    FamilyRow{"DIZIZIRU.INI", "Quendral Repair"},
    FamilyRow{"QNCOLLSN.INI", "Quendral Collision"},
    FamilyRow{"GANTREX.INI", "Gantrex Shop Management"},
};

struct KeyRow {
    int16_t id;
    const char* name;
    const char* alternative;  // null when there is none
};
constexpr std::array kKeys = {
    KeyRow{kKeyProgramPath, "ProgramPath", nullptr},
    KeyRow{kKeyHostPath, "HostPath", nullptr},
    KeyRow{kEndOfTable, nullptr, nullptr},
};

int g_currentProduct = -1;

bool IsDriveLetterColon(const QString& path) {
    return path.size() == 2 && path[0].isLetter() && path[1] == u':';
}
bool IsDriveRoot(const QString& path) {
    return path.size() == 3 && path[0].isLetter() && path[1] == u':' && path[2] == u'\\';
}

const FamilyRow* FamilyOf(int index) {
    const ProductRow* row = ProductAt(index);
    if (!row || row->family < 0 || row->family >= static_cast<int>(kFamilies.size())) return nullptr;
    return &kFamilies[row->family];
}

// A null buffer is refused before anything is read. In the other failure, a missing or empty INI
// value, the buffer has already been overwritten with an empty string, so callers must not expect
// their old text to survive an error code.
int ReadProductPath(int16_t keyId, int errorCode, QString* buffer) {
    if (!buffer) return errorCode;
    const ProductRow* row = ProductAt(g_currentProduct);
    if (!row) {
        *buffer = platform::CurrentDirectory().left(kPathBufferLength);
    } else {
        *buffer =
            platform::GetProfileString(GetProductFamilyIni(g_currentProduct), QString::fromLatin1(row->title),
                                       GetKeyName(keyId, false), QString())
                .left(kPathBufferLength);
    }
    if (buffer->isEmpty()) return errorCode;
    NormalizeDirectory(*buffer, true);
    return 0;
}

}  // namespace

// Both failure codes of FindProductIndex become -1 here, and an unknown id leaves the earlier
// selection in force.
int SetCurrentProductId(int16_t productId) {
    const int index = FindProductIndex(productId);
    if (index < 0) return -1;
    g_currentProduct = index;
    return 0;
}

int CurrentProductIndex() {
    return g_currentProduct;
}

int FindProductIndex(int16_t productId) {
    if (productId == 0) return -1;
    for (int i = 0; kProducts[i].id != kEndOfTable; ++i) {
        if (kProducts[i].id == productId) return i;
    }
    return -2;
}

const ProductRow* ProductAt(int index) {
    // One is taken off the size to keep the end row out of reach: of the nine rows only indexes 0
    // to 7 are valid.
    if (index < 0 || index >= static_cast<int>(kProducts.size()) - 1) return nullptr;
    return &kProducts[index];
}

int16_t GetProductId(int index) {
    const ProductRow* row = ProductAt(index);
    return row ? row->id : 0;
}

QString GetProductSection(int index) {
    const ProductRow* row = ProductAt(index);
    return row ? QString::fromLatin1(row->title) : QString();
}

QString GetProductFamilyIni(int index) {
    const FamilyRow* family = FamilyOf(index);
    return family ? QString::fromLatin1(family->iniFile) : QString();
}

QString GetProductFamilyTitle(int index) {
    const FamilyRow* family = FamilyOf(index);
    return family ? QString::fromLatin1(family->title) : QString();
}

int16_t FindProductByIniName(const QString& fileName) {
    for (int i = 0; kProducts[i].id != kEndOfTable; ++i) {
        const QString name = QString::fromLatin1(kProducts[i].iniBaseName) + QStringLiteral(".INI");
        if (name.compare(fileName, Qt::CaseInsensitive) == 0) return kProducts[i].id;
    }
    return -1;
}

QString GetKeyName(int16_t keyId, bool preferAlternative) {
    for (int i = 0; kKeys[i].id != kEndOfTable; ++i) {
        if (kKeys[i].id != keyId) continue;
        // Falls back to the normal name when the row has no alternative, so asking for one never
        // yields a null name.
        const char* name = preferAlternative && kKeys[i].alternative ? kKeys[i].alternative : kKeys[i].name;
        return QString::fromLatin1(name);
    }
    return {};
}

int GetHostPath(QString* buffer) {
    return ReadProductPath(kKeyHostPath, kHostPathError, buffer);
}

int GetProgramPath(QString* buffer) {
    return ReadProductPath(kKeyProgramPath, kProgramPathError, buffer);
}

void NormalizeDirectory(QString& path, bool addBackslash) {
    if (path.isEmpty()) return;
    // "C:" alone means the current directory of that drive in Windows, so it becomes the root
    // "C:\" even when addBackslash is false.
    if (IsDriveLetterColon(path)) {
        path += u'\\';
        return;
    }
    if (IsDriveRoot(path)) return;
    // Removing the backslash first and then adding it back keeps the result at one: with
    // addBackslash both "C:\ZOV" and "C:\ZOV\" end as "C:\ZOV\".
    if (path.endsWith(u'\\')) path.chop(1);
    if (addBackslash) path += u'\\';
}

int JoinPathLimited(QString& directory, const QString& name, int maxLength) {
    constexpr int kRoomForDriveRoot = 3;
    if (maxLength <= 0 || directory.size() > maxLength) return 1;
    // A single character is taken for a drive letter, so "C" grows to "C:\". Those three
    // characters plus the terminator need a maxLength of at least 4. An empty directory gets no
    // separator, and the name is then used as it is.
    if (directory.size() == 1) {
        if (maxLength <= kRoomForDriveRoot) return 1;
        directory += QStringLiteral(":\\");
    } else if (IsDriveLetterColon(directory)) {
        if (maxLength <= kRoomForDriveRoot) return 1;
        directory += u'\\';
    } else if (!directory.isEmpty() && !directory.endsWith(u'\\')) {
        if (directory.size() + 1 >= maxLength) return 1;
        directory += u'\\';
    }
    if (name.isEmpty()) return 0;
    // The directory now ends in its separator, so a leading backslash of the name is dropped.
    const QString rest = name.startsWith(u'\\') ? name.mid(1) : name;
    // Counts the final length before anything is appended. "C:\ZOV" has become "C:\ZOV\" (7) by
    // now; with "\A.INI" (6) the sum is 6 + 7 - 1 = 12, which fits a maxLength of 13 but not 12.
    const qsizetype joined =
        name.startsWith(u'\\') ? name.size() + directory.size() - 1 : name.size() + directory.size();
    if (joined >= maxLength) return 1;
    directory += rest;
    return 0;
}
