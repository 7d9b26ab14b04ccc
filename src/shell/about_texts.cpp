#include "shell/about_texts.h"

#include "shared/app_paths.h"

namespace {
constexpr uint64_t kBytesPerKilobyte = 1024;
constexpr int kDigitGroup = 3;
}  // namespace

QString AboutCaption(const QString& programTitle) {
    return QStringLiteral("About ") + programTitle;
}

QString GetExeVersionString(const std::optional<platform::FileVersionInfo>& version) {
    QString line = QStringLiteral("Version ");
    if (version) line += version->fileVersionText;
    return line;
}

QString InstallKindText(bool networkWorkstation, const QString& minimumSetting) {
    if (!networkWorkstation) return QStringLiteral(" Single User");
    QString text = QStringLiteral(" Multi User");
    if (minimumSetting.compare(u"TRUE", Qt::CaseInsensitive) == 0) {
        text += QStringLiteral(", Minimum");
    } else if (minimumSetting.compare(u"FALSE", Qt::CaseInsensitive) == 0) {
        text += QStringLiteral(", Standard");
    }
    return text;
}

QString FreeMemoryText(uint64_t bytes) {
    QString digits = QString::number(bytes / kBytesPerKilobyte);
    for (qsizetype at = digits.size() - kDigitGroup; at > 0; at -= kDigitGroup)
        digits.insert(at, u',');
    return digits + QStringLiteral(" KB Free");
}

QString FreeShareText(int percent) {
    return QString::number(percent) + QStringLiteral("% Free");
}

QString ProgramTitle() {
    constexpr unsigned kProgramTitleString = 57344;
    constexpr int kTitleLimit = 79;
    return LoadResString(kProgramTitleString).left(kTitleLimit);
}
