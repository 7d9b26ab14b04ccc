// What the fuzz targets share: a Qt application object made once (offscreen, on a private
// ZOV_HOME) and a scratch file in a private directory for readers that take a path.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace fuzz {

inline QTemporaryDir& ScratchDir() {
    static QTemporaryDir dir;
    return dir;
}

// Makes the application object once; the readers need one for code pages, fonts and images.
inline void EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZOV_HOME", ScratchDir().path().toLocal8Bit());
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// Writes the input to a file of that name in the scratch directory and returns its path.
inline QString WriteScratch(const QString& name, const uint8_t* data, size_t size) {
    const QString path = QDir(ScratchDir().path()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

inline QByteArrayView Bytes(const uint8_t* data, size_t size) {
    return QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace fuzz
