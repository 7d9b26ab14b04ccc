// What the fuzz targets of disc folders share: drive C on the scratch directory with the record
// manager bound, a copy of the first sample disc's INDEX and PROM folders in C:\DISC, and the
// input laid over one file of a target's list.
//
// An input is one selector byte (which file of the list, modulo its length; the quotient is left
// to the target) and that file's new bytes; every other file stays as the sample disc has it, and the chosen
// one is put back after the input. The sample discs are those that fuzz/run compiles (ZOV_FUZZ_SAMPLES, else
// seeds/ beside the fuzz programs). With ZOV_FUZZ_SEEDS set to a folder, a target writes one seed per file of
// its list (selector and the sample's bytes) into it and ends.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "data/btrieve_api.h"
#include "data/product_list.h"
#include "fuzz_support.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/module_table.h"

namespace fuzz {

// A file of the disc copy: its folder under C:\DISC and its name.
struct DiscFile {
    const char* folder;
    const char* name;
};

inline QString DiscRoot() {
    return QDir(ScratchDir().path()).filePath(QStringLiteral("c/DISC"));
}

inline QString RealPath(const DiscFile& file) {
    return DiscRoot() + QLatin1Char('/') + QLatin1String(file.folder) + QLatin1Char('/') +
           QLatin1String(file.name);
}

inline QString SampleDisc() {
    QString samples = qEnvironmentVariable("ZOV_FUZZ_SAMPLES");
    if (samples.isEmpty()) samples = QCoreApplication::applicationDirPath() + QStringLiteral("/../seeds");
    return samples + QStringLiteral("/DISC1");
}

inline bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QStringList names = QDir(from).entryList(QDir::Files);
    for (const QString& name : names) {
        QFile::remove(to + QLatin1Char('/') + name);
        if (!QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name)) return false;
    }
    return !names.isEmpty();
}

inline QByteArray ReadReal(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteReal(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes.data(), bytes.size());
}

// Drive C with the sample disc copied to C:\DISC, the record manager bound, boxes scripted.
inline void PrepareDiscDrive() {
    static bool done = false;
    if (done) return;
    done = true;
    EnsureApplication();
    const QDir scratch(ScratchDir().path());
    for (const char* folder : {"c/ZOV", "c/WORK", "c/HOST", "c/WINDOWS"})
        scratch.mkpath(QLatin1String(folder));
    const QByteArray machine = "[Drives]\r\nC=c\r\n";
    WriteScratch(QStringLiteral("machine.ini"), reinterpret_cast<const uint8_t*>(machine.data()),
                 size_t(machine.size()));
    platform::Machine::reload();
    platform::FlushProfileCache();
    for (const char* folder : {"INDEX", "PROM"}) {
        if (!CopyFolder(SampleDisc() + QLatin1Char('/') + QLatin1String(folder),
                        DiscRoot() + QLatin1Char('/') + QLatin1String(folder))) {
            std::fprintf(stderr, "no sample disc at %s\n", qPrintable(SampleDisc()));
            std::exit(2);
        }
    }
    platform::SetCurrentDirectory(QStringLiteral("C:\\"));
    WriteReal(scratch.filePath(QStringLiteral("c/ZOV/WBTRCALL.DLL")), "library");
    platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
    static CBtrieveApi api;
    SetBtrieveApi(&api);
    if (api.Load(QString(), QString()) != 0) std::exit(2);
    platform::MessageBoxScript::begin();
}

// Writes the seeds and ends the program when ZOV_FUZZ_SEEDS asks for them.
template <size_t N>
void WriteSeedsWhenAsked(const DiscFile (&files)[N]) {
    const QString seeds = qEnvironmentVariable("ZOV_FUZZ_SEEDS");
    if (seeds.isEmpty()) return;
    PrepareDiscDrive();
    QDir().mkpath(seeds);
    for (size_t i = 0; i < N; ++i) {
        const QByteArray seed = QByteArray(1, char(i)) + ReadReal(RealPath(files[i]));
        WriteReal(seeds + QStringLiteral("/seed-%1-%2").arg(i).arg(QLatin1String(files[i].name)), seed);
    }
    std::exit(0);
}

// Lays the input over the file it selects for the life of the object.
class DiscInput {
public:
    template <size_t N>
    DiscInput(const DiscFile (&files)[N], const uint8_t* data, size_t size) {
        if (size == 0) return;
        file_ = files[data[0] % N];
        choice_ = data[0] / N;
        path_ = RealPath(file_);
        original_ = ReadReal(path_);
        WriteReal(path_, Bytes(data + 1, size - 1));
        platform::FlushProfileCache();
    }
    ~DiscInput() {
        if (!path_.isEmpty()) WriteReal(path_, original_);
        platform::MessageBoxScript::begin();  // the boxes of one input are not kept
    }
    DiscInput(const DiscInput&) = delete;
    DiscInput& operator=(const DiscInput&) = delete;

    bool valid() const { return !path_.isEmpty(); }
    // What the rest of the selector byte chooses, for targets that walk one of several things.
    int choice() const { return choice_; }
    const DiscFile& file() const { return file_; }

private:
    DiscFile file_{};
    int choice_ = 0;
    QString path_;
    QByteArray original_;
};

}  // namespace fuzz
