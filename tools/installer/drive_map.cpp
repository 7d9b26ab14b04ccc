/*
 * Plans drive letters from machine.ini and edits that file. PlanDrives reads it and picks letters
 * without writing; WriteDrives later takes those letters with the folders in the same order. The
 * writers share one pattern: a lambda changes the document and returns whether anything changed,
 * and platform::ModifyIniFile applies it to the file. A drive is spread over three sections,
 * Drives, Drive Types and CD Devices, which have to be kept in step for a letter.
 */
#include "drive_map.h"

#include <QDir>
#include <QFile>

#include "platform/code_page.h"
#include "platform/ini_document.h"
#include "platform/ini_store.h"

namespace installer {

namespace {

const QString kDrives = QStringLiteral("Drives");
const QString kDriveTypes = QStringLiteral("Drive Types");
const QString kCdDevices = QStringLiteral("CD Devices");
const QString kWindows = QStringLiteral("Windows");
const QString kCdRomType = QStringLiteral("cdrom");
constexpr char16_t kFirstDiscLetter = u'D';
constexpr char16_t kLastLetter = u'Z';
constexpr char16_t kSystemDrive = u'C';

QString MachineIni(const QString& home) {
    return home + QStringLiteral("/machine.ini");
}

// UTF-8 text as the document holds it, and back.
QString Stored(const QString& text) {
    // Each UTF-8 byte becomes one character of the document: é, the bytes C3 A9, is held as the
    // two characters Ã and ©. Folder names must pass through here before they are stored.
    return platform::FromCp1252(text.toUtf8());
}
// Undoes Stored. Values read from the document need it before they are compared with a folder
// name, or names beyond ASCII would look changed on each run.
QString Text(const QString& stored) {
    return QString::fromUtf8(platform::ToCp1252(stored));
}

// A letter without a type gives an empty string and so does not count as a CD-ROM drive, which
// leaves it to the user.
bool IsCdRom(const platform::IniDocument& document, const QString& letter) {
    return document.value(kDriveTypes, letter).value_or(QString()).compare(kCdRomType, Qt::CaseInsensitive) ==
           0;
}

// Letters that the user's own drives hold.
QList<QChar> UserLetters(const platform::IniDocument& document) {
    // Drive C is taken even when machine.ini does not list it yet. Keys that are not a single
    // letter are passed over.
    QList<QChar> letters{QChar(kSystemDrive)};
    for (const QString& key : document.keys(kDrives)) {
        if (key.size() == 1 && key[0].isLetter() && !IsCdRom(document, key)) letters.append(key[0].toUpper());
    }
    return letters;
}

platform::IniDocument ReadMachineIni(const QString& home) {
    QFile file(MachineIni(home));
    // A file that cannot be opened counts as an empty document, so a new home starts with all
    // letters from D to Z free.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return platform::IniDocument::parse(file.readAll());
}

}  // namespace

bool CanNameFolder(const QString& folder) {
    return !folder.isEmpty() && folder == folder.trimmed() && !folder.contains(u'\n') &&
           !folder.contains(u'\r');
}

// With user drives on C and E, three discs get D, F and G. CD-ROM letters of an earlier run count
// as free and are handed out again, so the same folders in the same order keep their letters while
// the user's drives stay the same.
DrivePlan PlanDrives(const QString& home, int discCount) {
    const QList<QChar> taken = UserLetters(ReadMachineIni(home));
    DrivePlan plan;
    for (char16_t letter = kFirstDiscLetter; letter <= kLastLetter && plan.discLetters.size() < discCount;
         ++letter) {
        if (!taken.contains(QChar(letter))) plan.discLetters.append(QChar(letter));
    }
    // At most 23 letters exist from D to Z. When they run out the list stays short, so the error
    // has to be checked before letters are matched with folders.
    if (plan.discLetters.size() < discCount)
        plan.error =
            QStringLiteral("%1 disc folders do not fit in the free drive letters D to Z").arg(discCount);
    return plan;
}

bool WriteNetworkDrive(const QString& home, QChar letter, const QString& folder, QString* error) {
    if (!CanNameFolder(folder)) {
        *error = folder + QStringLiteral(": a folder name that machine.ini cannot hold");
        return false;
    }
    if (!QDir().mkpath(home)) {
        *error = home + QStringLiteral(": cannot be made");
        return false;
    }
    const QString key(letter);
    // The results are gathered with |=, which still runs each call; a short-circuiting || would
    // skip the later edits once one had changed something.
    const auto edit = [&](platform::IniDocument& document) {
        bool changed = false;
        if (Text(document.value(kDrives, key).value_or(QString())) != folder)
            changed |= document.setValue(kDrives, key, Stored(folder));
        changed |= document.setValue(kDriveTypes, key, QStringLiteral("network"));
        // The letter may have been a CD-ROM drive before, and a device entry has no place on a
        // network drive.
        changed |= document.removeKey(kCdDevices, key);
        return changed;
    };
    if (!platform::ModifyIniFile(MachineIni(home), edit)) {
        *error = MachineIni(home) + QStringLiteral(": cannot be written");
        return false;
    }
    return true;
}

// Letters and folders are matched by index, so there must be a folder for each letter. The steps
// run from clearing old CD-ROM letters to mapping the new ones.
bool WriteDrives(const QString& home, const QList<QChar>& letters, const QStringList& folders,
                 QString* error) {
    if (!QDir().mkpath(home)) {
        *error = home + QStringLiteral(": cannot be made");
        return false;
    }
    const auto edit = [&](platform::IniDocument& document) {
        bool changed = false;
        if (!document.value(kDrives, QString(QChar(kSystemDrive))))
            changed |= document.setValue(kDrives, QString(QChar(kSystemDrive)), QStringLiteral("c"));
        for (const QString& key : document.keys(kDrives)) {
            // Passes over what must stay: keys that are not single letters, drives of the user,
            // and letters that the new plan uses again.
            if (key.size() != 1 || !IsCdRom(document, key) || letters.contains(key[0].toUpper())) continue;
            changed |= document.removeKey(kDrives, key);
            changed |= document.removeKey(kDriveTypes, key);
            changed |= document.removeKey(kCdDevices, key);
        }
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const QString letter(letters[i]);
            // The device entry goes only when the letter gets another folder, since it belongs to
            // the disc that was there. If D keeps its folder, its entry is kept.
            if (Text(document.value(kDrives, letter).value_or(QString())) != folders[i]) {
                changed |= document.setValue(kDrives, letter, Stored(folders[i]));
                changed |= document.removeKey(kCdDevices, letter);
            }
            // Stands outside the test above so that the type is put right even where the folder is
            // unchanged.
            changed |= document.setValue(kDriveTypes, letter, kCdRomType);
        }
        if (!document.value(kWindows, QStringLiteral("Directory")))
            changed |=
                document.setValue(kWindows, QStringLiteral("Directory"), QStringLiteral("C:\\WINDOWS"));
        return changed;
    };
    if (!platform::ModifyIniFile(MachineIni(home), edit)) {
        *error = MachineIni(home) + QStringLiteral(": cannot be written");
        return false;
    }
    return true;
}

// Replaces the device that COM1 had before; other ports in the section are not touched.
bool WritePort(const QString& home, const QString& device, QString* error) {
    const auto edit = [&](platform::IniDocument& document) {
        return document.setValue(QStringLiteral("Ports"), QStringLiteral("COM1"), device);
    };
    if (!platform::ModifyIniFile(MachineIni(home), edit)) {
        *error = MachineIni(home) + QStringLiteral(": cannot be written");
        return false;
    }
    return true;
}

}  // namespace installer
