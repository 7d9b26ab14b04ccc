/*
 * Builds the update disc in two phases: first everything is parsed, checked and read into memory,
 * then the target folder is cleared and written. A bad update.ini, a program that is not there or
 * a version that cannot be raised therefore leaves the old folder untouched. The raised version
 * links the two phases, as it goes into both the viewer's bytes and the label. Helpers report
 * through Fail, which accepts a null error.
 */
#include "update_disc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "disc_builder.h"
#include "disc_label_writer.h"
#include "platform/ini_document.h"
#include "platform/version_block.h"
#include "platform/version_info.h"
#include "sample_set_parser.h"
#include "source_ini.h"

namespace samplekit {

namespace {

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

// Each 32-bit half of the version holds two 16-bit numbers, the more significant one in the upper
// word: ms 0x00020005 is version 2.5.
QByteArray BlockBytes(uint32_t ms, uint32_t ls) {
    const platform::version_block::Bytes block = platform::version_block::Build(
        uint16_t(ms >> 16), uint16_t(ms & 0xFFFF), uint16_t(ls >> 16), uint16_t(ls & 0xFFFF));
    return QByteArray(reinterpret_cast<const char*>(block.data()), qsizetype(block.size()));
}

// Compares whole file names, extension included, so "ZOV" finds "zov" but not "zov.exe". Returns
// an empty string when nothing matches.
QString BuiltProgram(const QString& folder, const QString& name) {
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Executable)) {
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0) return entry.absoluteFilePath();
    }
    return {};
}

bool ReadProgram(const QString& folder, const QString& name, QByteArray* bytes, QString* error) {
    QFile file(BuiltProgram(folder, name));
    // An empty name means BuiltProgram found nothing; a file that cannot be opened gets the same
    // message.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("the update disc needs the built %1 in %2").arg(name, folder));
    *bytes = file.readAll();
    return true;
}

bool WriteProgram(const QString& path, const QByteArray& bytes, QString* error) {
    if (!WriteBytes(path, bytes, error)) return false;
    // Read and execute for everyone, write for the owner only (0755).
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::ExeOther))
        return Fail(error, "cannot make " + path + " a program");
    return true;
}

// NumberOfFiles and the FileN keys must agree, so a second file needs both a File2 and a count of
// 2.
QByteArray UpdateList(const QString& program) {
    platform::IniDocument list;
    list.setValue(QStringLiteral("Update"), QStringLiteral("Program"), program);
    list.setValue(QStringLiteral("Program Files"), QStringLiteral("NumberOfFiles"), QStringLiteral("1"));
    list.setValue(QStringLiteral("Program Files"), QStringLiteral("File1"), program);
    return list.bytes();
}

}  // namespace

// Works by search, not by walking the resource: the version block is rebuilt from the parsed
// numbers and looked up as bytes. On failure *raised is left alone; on success it is written
// without a null check, so callers must pass a string.
std::optional<QByteArray> WithRaisedVersion(const QByteArray& program, QString* raised, QString* error) {
    const auto info = platform::ParseVersionInfo(program);
    if (!info) {
        Fail(error, QStringLiteral("the program has no version resource"));
        return std::nullopt;
    }
    const QByteArray old = BlockBytes(info->fileVersionMs, info->fileVersionLs);
    const qsizetype at = program.indexOf(old);
    // The second search starts one byte after the first hit, so even an overlapping match counts.
    // With two matches there would be no telling which block is the program's own.
    if (at < 0 || program.indexOf(old, at + 1) >= 0) {
        Fail(error, QStringLiteral("the program does not carry exactly one version resource of its own"));
        return std::nullopt;
    }
    const uint32_t major = info->fileVersionMs >> 16;
    // Added in 32 bits, so 65535 becomes 65536 and is caught below instead of wrapping to 0 or
    // spilling into the major number.
    const uint32_t minor = (info->fileVersionMs & 0xFFFF) + 1;
    if (minor > 0xFFFF) {
        Fail(error, QStringLiteral("the program's version cannot be raised"));
        return std::nullopt;
    }
    QByteArray bytes = program;
    // 2.5 becomes 2.6: the upper half turns from 0x00020005 into 0x00020006, and the lower half is
    // cleared.
    bytes.replace(at, old.size(), BlockBytes(major << 16 | minor, 0));
    *raised = QStringLiteral("%1.%2").arg(major).arg(minor);
    return bytes;
}

bool WriteUpdateDisc(const QByteArray& source, const QString& programsFolder, const QString& root,
                     QString* error) {
    // Inner faults are gathered here first, so that they can be passed on with the name of the
    // source they concern in front.
    QString reason;
    const auto ini = ParseSourceIni(source, &reason);
    if (!ini) return Fail(error, "update.ini: " + reason);
    SampleSet set;
    SampleSetParser parser(*ini, set);
    if (!parser.readLabel()) return Fail(error, "update.ini: " + parser.error);
    if (set.discs.size() != 1) return Fail(error, QStringLiteral("update.ini: an update disc is one disc"));
    const QString directory =
        QString::fromLatin1(set.label.softwareUpdateDirectory).remove(QLatin1Char('\\'));
    if (directory.isEmpty() || directory.contains(u'/') || directory.contains(u'.'))
        return Fail(error,
                    QStringLiteral("update.ini: SoftwareUpdateDirectory is one folder below the root"));

    QByteArray viewer;
    QByteArray updater;
    if (!ReadProgram(programsFolder, QStringLiteral("ZOV"), &viewer, error) ||
        !ReadProgram(programsFolder, QStringLiteral("UPDATE"), &updater, error))
        return false;
    QString version;
    const auto raised = WithRaisedVersion(viewer, &version, &reason);
    if (!raised) return Fail(error, "ZOV: " + reason);
    // Must be set before WriteDiscLabel runs below, which takes the label from this set.
    set.label.updateDisplayVersion = version.toLatin1();

    // From here on the old contents are gone, so any check that can fail without writing belongs
    // above this line.
    if (!ClearDiscFolder(root, error)) return false;
    const QString programs = root + u'/' + directory;
    const QString program = QStringLiteral("ZOV.EXE");
    // The chain stops at the first failed write and leaves what was written so far. The label
    // comes last, so it is not written unless the programs and the list are in place.
    return WriteProgram(programs + QStringLiteral("/UPDATE.EXE"), updater, error) &&
           WriteProgram(programs + u'/' + program, *raised, error) &&
           WriteBytes(programs + QStringLiteral("/UPDATE.INI"), UpdateList(program), error) &&
           WriteBytes(root + QStringLiteral("/QUENDRAL.TXT"),
                      WriteDiscLabel(set, set.discs.front().number, ProductDirectories{}), error);
}

}  // namespace samplekit
