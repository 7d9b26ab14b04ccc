#include "documents/figure/figure_settings.h"

#include <cstring>

#include "platform/ini_file.h"
#include "shared/app_paths.h"

namespace figure_settings {

namespace {

int DefaultOf(const char* key) {
    if (std::strcmp(key, kSavePosition) == 0) return 1;
    if (std::strcmp(key, kPercentPreservation) == 0) return kDefaultPercentPreservation;
    return 0;
}

QString Key(const char* prefix, const char* side) {
    return QString::fromLatin1(prefix) + QString::fromLatin1(side);
}

}  // namespace

int ReadInt(const char* section, const char* key) {
    return platform::GetProfileInt(GetSharedIniPath(), QString::fromLatin1(section), QString::fromLatin1(key),
                                   DefaultOf(key));
}

bool WriteInt(const char* section, const char* key, int value) {
    return WriteText(section, key, QString::number(value));
}

QString ReadEnhancementType() {
    return platform::GetProfileString(GetSharedIniPath(), QString::fromLatin1(kFigureWindow),
                                      QString::fromLatin1(kEnhancementType), QString::fromLatin1(kGrayScale))
        .left(kEnhancementTypeLimit);
}

bool WriteText(const char* section, const char* key, const QString& value) {
    return platform::WriteProfileString(GetSharedIniPath(), QString::fromLatin1(section),
                                        QString::fromLatin1(key), value);
}

QRect ReadWindowRect(const char* section, const char* prefix) {
    const QString ini = GetSharedIniPath(), name = QString::fromLatin1(section);
    const auto side = [&](const char* which) {
        return platform::GetProfileInt(ini, name, Key(prefix, which), 0);
    };
    const int left = side("Left"), top = side("Top"), right = side("Right"), bottom = side("Bottom");
    if (right <= left || bottom <= top) return {};
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool WriteWindowRect(const char* section, const char* prefix, const QRect& rect) {
    const QString ini = GetSharedIniPath(), name = QString::fromLatin1(section);
    const auto write = [&](const char* which, int value) {
        return platform::WriteProfileString(ini, name, Key(prefix, which), QString::number(value));
    };
    return write("Left", rect.left()) && write("Top", rect.top()) && write("Right", rect.right() + 1) &&
           write("Bottom", rect.bottom() + 1);
}

}  // namespace figure_settings
