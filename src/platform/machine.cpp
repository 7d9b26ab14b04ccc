/*
 * Builds the process's picture of its machine from machine.ini and answers lookups from memory.
 * load() finds the home folder, parses the file into sections_, derives the drives and then the
 * Windows directory; value() and portDevice() search sections_ on each call. One static Machine
 * serves the whole process, and reload() fills that same object again, so references from
 * current() stay valid and show the new contents.
 */
#include "platform/machine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace platform {
namespace {

// machine.ini is a small hand-written file; anything larger is not one.
constexpr qint64 kMaxMachineIniBytes = 1 << 20;
constexpr int kFirstComPort = 1;
constexpr int kLastComPort = 4;

using Section = std::pair<QString, QList<std::pair<QString, QString>>>;

// The INI module sits above drives, so machine.ini has its own small reader: sections, key=value
// lines, ';' comments; names keep their case and are compared without it.
QList<Section> ParseIni(const QByteArray& bytes) {
    QList<Section> sections;
    const QByteArray text = bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes;
    for (const QByteArray& raw : text.split('\n')) {
        // Trimming also removes the carriage return that splitting at the line feed leaves in
        // files with CRLF endings.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            if (close > 0) sections.append({line.mid(1, close - 1).trimmed(), {}});
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without a key or an equals sign, and entries before the first section, which
        // would have no list to join. The first equals sign splits, so a value may contain more of
        // them.
        if (equals <= 0 || sections.isEmpty()) continue;
        sections.last().second.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return sections;
}

// Sections that occur twice are joined in file order, so callers that stop at the first match
// prefer the earlier one.
QList<std::pair<QString, QString>> EntriesOf(const QList<Section>& sections, const QString& name) {
    QList<std::pair<QString, QString>> entries;
    for (const Section& section : sections) {
        if (section.first.compare(name, Qt::CaseInsensitive) == 0) entries += section.second;
    }
    return entries;
}

QString DosDirectoryForm(QString path) {
    path.replace(u'/', u'\\');
    while (path.size() > 3 && path.endsWith(u'\\'))
        path.chop(1);
    if (path.size() >= 2 && path[1] == u':') path[0] = path[0].toUpper();
    return path;
}

}  // namespace

QString DefaultHome() {
    QString home = qEnvironmentVariable("ZOV_HOME");
    if (home.isEmpty()) {
        QString data = qEnvironmentVariable("XDG_DATA_HOME");
        if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
        home = data + QStringLiteral("/zov");
    }
    // A relative ZOV_HOME is resolved against the current directory here, so later changes of
    // directory do not move the stored home.
    return QDir::cleanPath(QFileInfo(home).absoluteFilePath());
}

const Machine& Machine::current() {
    static Machine machine = [] {
        Machine loaded;
        loaded.load();
        return loaded;
    }();
    return machine;
}

void Machine::reload() {
    // The cast is allowed because the static object in current() is not itself const. A first call
    // of reload() loads twice, once to create the object and once here.
    const_cast<Machine&>(current()).load();
}

QString Machine::machineIniPath() const {
    return home_ + QStringLiteral("/machine.ini");
}

void Machine::load() {
    // Must come first, as machineIniPath() builds on home_. The lists are cleared because a reload
    // would otherwise find the old drives and take them for earlier mappings.
    home_ = DefaultHome();
    drives_.clear();
    sections_.clear();

    QFile file(machineIniPath());
    // A file over 1,048,576 bytes is treated like a missing one, which leads to the defaults
    // below.
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxMachineIniBytes) {
        sections_ = ParseIni(file.read(kMaxMachineIniBytes));
    }

    const auto types = EntriesOf(sections_, QStringLiteral("Drive Types"));
    const auto devices = EntriesOf(sections_, QStringLiteral("CD Devices"));
    for (const auto& [key, folder] : EntriesOf(sections_, QStringLiteral("Drives"))) {
        // Accepts a single ASCII letter with a folder; keys such as CD, 1 or é are passed over.
        if (key.size() != 1 || !key[0].isLetter() || key[0].unicode() > 0x7f || folder.isEmpty()) continue;
        const QChar letter = key[0].toUpper();
        if (drive(letter)) continue;  // the first mapping of a letter counts
        DriveInfo info;
        info.letter = letter;
        // With the home /srv/zov, the folder c becomes /srv/zov/c, while an absolute folder stays
        // where it is.
        info.root = QDir::cleanPath(QDir(home_).absoluteFilePath(folder));
        for (const auto& [typeKey, type] : types) {
            if (typeKey.compare(key, Qt::CaseInsensitive) != 0) continue;
            if (type.compare(QStringLiteral("cdrom"), Qt::CaseInsensitive) == 0) info.type = DriveType::CdRom;
            if (type.compare(QStringLiteral("network"), Qt::CaseInsensitive) == 0)
                info.type = DriveType::Network;
            // The first entry for the letter decides, even if its type is not recognised; the
            // drive then stays Fixed.
            break;
        }
        for (const auto& [deviceKey, device] : devices) {
            if (deviceKey.compare(key, Qt::CaseInsensitive) == 0) {
                info.device = device;
                break;
            }
        }
        drives_.append(info);
    }
    // Also reached when machine.ini exists but none of its drive lines was accepted. Only this
    // default folder is created; mapped folders are taken as given.
    if (drives_.isEmpty()) {
        DriveInfo c;
        c.letter = u'C';
        c.root = home_ + QStringLiteral("/c");
        QDir().mkpath(c.root);
        drives_.append(c);
    }
    std::sort(drives_.begin(), drives_.end(),
              [](const DriveInfo& a, const DriveInfo& b) { return a.letter < b.letter; });

    // An empty Directory entry comes back as empty text, not as a default, so the fallback is
    // chosen here.
    const QString windows = value(QStringLiteral("Windows"), QStringLiteral("Directory"));
    windowsDirectory_ = DosDirectoryForm(windows.isEmpty() ? QStringLiteral("C:\\WINDOWS") : windows);
}

std::optional<DriveInfo> Machine::drive(QChar letter) const {
    const QChar upper = letter.toUpper();
    for (const DriveInfo& info : drives_) {
        if (info.letter == upper) return info;
    }
    return std::nullopt;
}

QList<DriveInfo> Machine::drives() const {
    return drives_;
}

QString Machine::portDevice(int comNumber) const {
    // Numbers outside 1 to 4 give an empty result even if machine.ini has an entry for them, such
    // as COM5.
    if (comNumber < kFirstComPort || comNumber > kLastComPort) return {};
    return value(QStringLiteral("Ports"), QStringLiteral("COM%1").arg(comNumber));
}

// The default stands in for a missing key only; a key present with no text returns the empty text.
QString Machine::value(const QString& section, const QString& key, const QString& defaultValue) const {
    for (const auto& [name, value] : EntriesOf(sections_, section)) {
        if (name.compare(key, Qt::CaseInsensitive) == 0) return value;
    }
    return defaultValue;
}

}  // namespace platform
