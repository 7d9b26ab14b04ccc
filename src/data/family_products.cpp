/*
 * Lists the family products that could be started, then hands one the current vehicle and raises
 * or starts it. GetNextFamilyProduct is called repeatedly with the same position until it stops
 * returning kFamilyProductFound; the fields of an entry then feed LaunchFamilyProduct. The launch
 * writes the hand-over INI first, so the values are there before the target is raised or started,
 * and starts a program only when ActivateFamilyWindow raised none. It changes the current drive
 * and directory on the way and puts them back at the end.
 */
#include "data/family_products.h"

#include <array>

#include "data/product_family.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/programs.h"
#include "platform/running_program.h"

namespace {

constexpr int kNameLimit = 80;
constexpr int kPathLimit = 260;
constexpr int kTitleLimit = 120;
constexpr int kFileNotFound = 2;

const QString kHandOver = QString::fromLatin1(kStartHandOverSection);

// The window titles of the family's products when their hand-over INI names none.
struct FallbackTitle {
    int16_t productId;
    const char* title;
};
constexpr std::array kFallbackTitles = {
    FallbackTitle{1, "Tolvane I"},
    FallbackTitle{2, "Tolvane II"},
    FallbackTitle{3, "Quendral Torquant System"},
    FallbackTitle{4, "Quendral Varokin System"},
};

// A missing key reads as empty text, so callers need only isEmpty() for both a missing and a blank
// entry; longer values are cut to limit characters.
QString Read(const QString& ini, const QString& section, const char* key, int limit) {
    return platform::GetProfileString(ini, section, QString::fromLatin1(key), QString()).left(limit);
}

// Without trailing backslashes and blanks.
QString Trimmed(QString text) {
    while (!text.isEmpty() && (text.endsWith(u'\\') || text.endsWith(u' ')))
        text.chop(1);
    return text;
}

QString FallbackTitleOf(int16_t productId) {
    for (const FallbackTitle& row : kFallbackTitles)
        if (row.productId == productId) return QString::fromLatin1(row.title);
    return {};
}

}  // namespace

int GetNextFamilyProduct(int16_t productId, FamilyProductEntry* entry, int* position) {
    if (*position < 0) return kNegativeFamilyPosition;
    const int index = FindProductIndex(productId);
    const QString familyIni = GetProductFamilyIni(index);
    const QString familySection = GetProductFamilyTitle(index);
    const QString ownSection = GetProductSection(index);
    if (familyIni.isEmpty()) return kNoFurtherFamilyProduct;
    const int count = platform::GetProfileInt(familyIni, familySection, QStringLiteral("NumOfProducts"), 0);
    while (*position < count) {
        // Advanced before the read because the keys count from 1, and for skipped entries too, so
        // the next call resumes behind them. With three products and position 0, if Product1 is
        // the own section and Product2 is complete, the call returns with position 2 and the next
        // one reads Product3.
        ++*position;
        const QString section =
            platform::GetProfileString(familyIni, familySection, QStringLiteral("Product%1").arg(*position),
                                       QString())
                .left(kNameLimit);
        if (section.isEmpty() || section.compare(ownSection, Qt::CaseInsensitive) == 0) continue;
        const QString executable = Read(familyIni, section, "ExecutableName", kNameLimit);
        const QString workstationIni = Read(familyIni, section, "WorkstationFile", kNameLimit);
        if (executable.isEmpty() || workstationIni.isEmpty()) continue;
        QString programPath = platform::GetProfileString(workstationIni, QStringLiteral("PROGRAM"),
                                                         QStringLiteral("ProgramPath"), QString())
                                  .left(kPathLimit);
        // The ProgramPath of the workstation INI wins; the one in the family INI only stands in
        // for it.
        if (programPath.isEmpty()) programPath = Read(familyIni, section, "ProgramPath", kPathLimit);
        if (programPath.isEmpty()) continue;
        *entry = {section, programPath, executable, workstationIni};
        return kFamilyProductFound;
    }
    return kNoFurtherFamilyProduct;
}

QString GetHandOverProductCode(int16_t thisProductId, int16_t targetProductId) {
    // The pairs have a direction: 3 to 4 gives VYC but 4 to 3 gives KOBUL. A pair not handled
    // here, such as 3 to 1, gives an empty code.
    const bool sibling = thisProductId == 1 || thisProductId == 2;
    if (sibling && targetProductId == 3) return QStringLiteral("ZLR");
    if ((sibling || thisProductId == 3) && targetProductId == 4) return QStringLiteral("VYC");
    if (thisProductId == 4 && targetProductId == 3) return QStringLiteral("KOBUL");
    return {};
}

bool ActivateFamilyWindow(const QString& section, const QString& handOverIni, const QString& executable) {
    QString title = Read(handOverIni, section, "TitleBar", kTitleLimit);
    if (title.isEmpty()) title = section;
    // The product is known by the file name of its INI, which may be given with its directory.
    const QString fallback = FallbackTitleOf(FindProductByIniName(platform::DosFileName(handOverIni)));
    // Tried in this order until one is raised. Empty names are passed over, as when the product id
    // has no fallback title or the caller gave no executable.
    for (const QString& name : {title, fallback, executable}) {
        if (!name.isEmpty() && platform::RaiseFamilyProgram(name)) return true;
    }
    return false;
}

int LaunchFamilyProduct(uint8_t yearCode, uint8_t makeCode, uint16_t modelGroupCode, const QString& section,
                        const QString& programPath, const QString& executable, const QString& handOverIni) {
    const int16_t target = FindProductByIniName(platform::DosFileName(handOverIni));
    auto write = [&handOverIni](const char* key, const QString& value) {
        return platform::WriteProfileString(handOverIni, kHandOver, QString::fromLatin1(key), value);
    };
    // The chain stops at the first failed write and leaves the later keys as they were. Control is
    // written after it in either case, so an incomplete hand-over is marked OFF.
    const bool written = write("YearCode", QString::number(yearCode)) &&
                         write("MakeCode", QString::number(makeCode)) &&
                         write("ModelCode", QString::number(modelGroupCode)) &&
                         write("Product", GetHandOverProductCode(kViewerProductId, target));
    write("Control", yearCode != 0 && written ? QStringLiteral("ON") : QStringLiteral("OFF"));

    const QString path = Trimmed(programPath);
    QString command = path;
    if (JoinPathLimited(command, Trimmed(executable), kPathLimit) != 0) return kFileNotFound;

    const QChar startDrive = platform::CurrentDrive();
    if (!path.isEmpty() && path.size() >= 2 && path[1] == u':' && !platform::SetCurrentDrive(path[0]))
        return kLaunchCannotChangeDrive;
    // Read after the drive switch, so it is the directory current on the program's drive, which is
    // the one about to be changed.
    const QString remembered = Trimmed(platform::CurrentDirectory());
    if (remembered.isEmpty()) return kLaunchNoDirectory;
    if (!path.isEmpty() && !platform::SetCurrentDirectory(path)) {
        platform::SetCurrentDrive(startDrive);
        return kLaunchCannotChangeDirectory;
    }

    int result = kFamilyLaunched;
    if (!ActivateFamilyWindow(section, handOverIni, Trimmed(executable))) {
        const int64_t started = platform::StartProgram(command, {}, path);
        if (started <= platform::kLastStartFailure) result = static_cast<int>(started);
    }
    // A directory root keeps its backslash when it is made current again.
    const QString back = remembered.size() == 2 ? remembered + u'\\' : remembered;
    // Undone in reverse: first the directory on the program's drive, then the drive the caller was
    // on. Started from C: for D:\APP while D: stood at D:\OLD, this sets D:\OLD again and then
    // returns to C:. A failed restore replaces the launch result.
    if (!platform::SetCurrentDrive(back[0])) return kLaunchCannotRestoreDrive;
    if (!platform::SetCurrentDirectory(back)) return kLaunchCannotRestoreDirectory;
    platform::SetCurrentDrive(startDrive);
    return result;
}
