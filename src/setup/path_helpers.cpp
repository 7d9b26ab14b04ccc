/*
 * Checks paths as text and does the small directory and file operations that setup builds on them.
 * IsValidDosPath walks a full path from left to right with the character helpers above it, and
 * CheckOrCreateDirectory runs it on a copy before it asks the platform layer about the disk.
 * IsContainedRelativePath works on text alone, for names that are joined to a directory later. The
 * functions share no state, but those taking a non-const reference change the caller's string.
 */
#include "setup/path_helpers.h"

#include <QStringList>
#include <array>

#include "platform/file_system.h"
#include "setup/setup_errors.h"
#include "shared/browse_dir_dlg.h"
#include "shared/error_report.h"

namespace setup {
namespace {

constexpr int kComponentLimit = 8;

bool IsSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool OnlySpaceFrom(const QString& text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (!IsSpace(text[i])) return false;
    }
    return true;
}

bool IsAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsComponentChar(QChar c) {
    static const QString kPunctuation = QStringLiteral("!#$%&'()-^_{}~@`");
    return IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || kPunctuation.contains(c);
}

// A device name at the start of a component, followed by a separator or the end of the text.
bool StartsWithDeviceName(const QString& path, qsizetype at) {
    static const std::array kDevices = {"Clock$", "Con",  "Aux",  "Com1", "Com2", "Com3",
                                        "Com4",   "lpt1", "lpt2", "lpt3", "Nul",  "Prn"};
    for (const char* device : kDevices) {
        const QString name = QString::fromLatin1(device);
        if (path.mid(at, name.size()).compare(name, Qt::CaseInsensitive) != 0) continue;
        const qsizetype end = at + name.size();
        if (end == path.size()) return true;
        const QChar next = path[end];
        if (next == u'\\' || next == u'\t' || next == u'\n' || next == u' ') return true;
    }
    return false;
}

}  // namespace

void StripTrailingBackslashes(QString& path) {
    while (path.endsWith(u'\\'))
        path.chop(1);
}

bool IsValidDosPath(QString& path) {
    qsizetype start = 0;
    while (start < path.size() && IsSpace(path[start]))
        ++start;
    path.remove(0, start);
    if (path.size() < 2 || !IsAsciiLetter(path[0]) || path[1] != u':') return false;
    qsizetype i = 2;
    while (true) {
        // True at the end of the text as well, which keeps the index below in range. For
        // "C:\DATA\" the loop takes the backslash, four characters and the second backslash, then
        // ends here in the middle as valid.
        if (OnlySpaceFrom(path, i)) break;
        if (path[i] != u'\\') return false;
        ++i;
        if (OnlySpaceFrom(path, i)) break;
        if (StartsWithDeviceName(path, i)) return false;
        int length = 0;
        // White space ends a component, and only more white space may follow. In "C:\MY DIR" the
        // next round finds a space where a backslash must stand, and refuses the path.
        while (i < path.size() && path[i] != u'\\' && !IsSpace(path[i])) {
            if (!IsComponentChar(path[i]) || ++length > kComponentLimit) return false;
            ++i;
        }
    }
    qsizetype end = path.size();
    while (end > 0 && IsSpace(path[end - 1]))
        --end;
    path.truncate(end);
    return true;
}

bool CheckOrCreateDirectory(const QString& path, QWidget* owner) {
    QString checked = path;
    if (!IsValidDosPath(checked)) {
        ReportSetupError(owner, kMsgNotDirectory, kSourceSetup, path, ZOV_HERE);
        return false;
    }
    setup::StripTrailingBackslashes(checked);
    if (!platform::FileExists(checked)) {
        MakeDirectoryPath(checked);
        // The directory's existence decides, not what the creation call returned.
        if (platform::DirectoryExists(checked)) return true;
        ReportSetupError(owner, kMsgCannotCreateDirectory, kSourceSetup, QString(), ZOV_HERE);
        return false;
    }
    const std::optional<unsigned> attributes = platform::GetFileAttributes(checked);
    if (!attributes) {
        ReportSetupError(owner, kMsgDirectoryAccess, kSourceSetup,
                         QStringLiteral("Unable to retrieve the directory's status."), ZOV_HERE);
        return false;
    }
    // A plain file of that name also passes the existence test above, so the attribute tells the
    // two apart.
    if (!(*attributes & platform::kAttrDirectory)) {
        ReportSetupError(owner, kMsgNotDirectory, kSourceSetup, path, ZOV_HERE);
        return false;
    }
    return true;
}

int DeleteFileForce(const QString& path) {
    if (!platform::FileExists(path)) return 0;
    // Windows refuses to delete a read-only file.
    platform::SetFileAttributes(path, platform::kAttrNormal);
    return platform::DeleteFile(path) ? 0 : 1;
}

bool IsContainedRelativePath(const QString& relative, bool allowPattern) {
    if (relative.isEmpty() || relative.contains(u':') || relative.contains(u'/')) return false;
    // A leading, trailing or doubled backslash shows up as an empty part and is refused.
    // "SUB\*.DLL" passes only with allowPattern, and "*\A.DLL" never does, since its pattern is
    // not in the last part.
    const QStringList parts = relative.split(u'\\');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part == u"." || part == u"..") return false;
        const bool last = i == parts.size() - 1;
        if ((!allowPattern || !last) && (part.contains(u'*') || part.contains(u'?'))) return false;
    }
    return true;
}

}  // namespace setup
