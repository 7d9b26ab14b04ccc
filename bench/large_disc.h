// The large sample disc for the speed rows of the vehicle database, built once per program into a
// temporary installation: drive C is the temporary folder, the record manager's library lies in
// the program directory C:\ZOV, and the disc is C:\LARGE. The environment owns the folder, the
// application object and the record-manager binding; a build that fails leaves it not ready.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "data/btrieve_api.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "disc_builder.h"
#include "large_sample_set.h"
#include "platform/dos_path.h"
#include "platform/machine.h"
#include "platform/module_table.h"

namespace bench {

inline const QString kLargeIndexDir = QStringLiteral("C:\\LARGE\\INDEX");

class LargeDiscEnvironment {
public:
    LargeDiscEnvironment(int argc, char** argv) {
        if (!home_.isValid()) return;
        qputenv("ZOV_HOME", home_.path().toLocal8Bit());
        app_ = std::make_unique<QCoreApplication>(argc, argv);
        ready_ = setUp();
    }
    ~LargeDiscEnvironment() {
        CloseVehicleFiles();
        FreeVehicleLists();
        api_.Unload();
        SetBtrieveApi(nullptr);
    }
    LargeDiscEnvironment(const LargeDiscEnvironment&) = delete;
    LargeDiscEnvironment& operator=(const LargeDiscEnvironment&) = delete;

    bool ready() const { return ready_; }
    // The real path of a file of the disc's index directory.
    QString indexFile(const QString& name) const {
        return home_.path() + QStringLiteral("/c/LARGE/INDEX/") + name;
    }

private:
    bool setUp() {
        const QString c = home_.path() + QStringLiteral("/c");
        if (!write(home_.path() + QStringLiteral("/machine.ini"), "[Drives]\r\nC=c\r\n"))
            return fail("machine.ini");
        if (!write(c + QStringLiteral("/ZOV/WBTRCALL.DLL"), "library")) return fail("WBTRCALL.DLL");
        platform::Machine::reload();
        if (!platform::SetCurrentDirectory(QStringLiteral("C:\\"))) return fail("no drive C");
        platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
        SetBtrieveApi(&api_);
        if (api_.Load(QString(), QString()) != 0) return fail("the record manager is not loaded");

        const samplekit::SampleSet set = samplekit::LargeSampleSet();
        QString error;
        auto files = samplekit::BuildSetIndexFiles(set, &error);
        if (!files || !samplekit::WriteDisc(set, *files, 1, c + QStringLiteral("/LARGE"), &error))
            return fail(qPrintable(error));
        g_nDataSetMask = kDomesticDataSet | kImportDataSet;
        SetVehicleDataDir(kLargeIndexDir);
        SetVehicleDataMode(QString(), 0);
        return true;
    }
    static bool fail(const char* why) {
        std::fprintf(stderr, "large disc: %s\n", why);
        return false;
    }
    static bool write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir home_;
    std::unique_ptr<QCoreApplication> app_;
    CBtrieveApi api_;
    bool ready_ = false;
};

// Seconds that one run takes in a freshly forked child, so that every run starts from this
// process's state (caches as they are now) and leaves it unchanged. The body returns the seconds
// it timed, or a negative number when it failed; so does this function.
inline double SecondsInChild(const std::function<double()>& body) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(channel[0]);
        const double seconds = body();
        const bool sent = ::write(channel[1], &seconds, sizeof seconds) == ssize_t(sizeof seconds);
        _exit(sent && seconds >= 0 ? 0 : 1);
    }
    close(channel[1]);
    double seconds = -1;
    if (read(channel[0], &seconds, sizeof seconds) != ssize_t(sizeof seconds)) seconds = -1;
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return seconds;
}

// Median of `runs` runs, each in a fresh child; negative when any run failed.
inline double MedianSecondsInChildren(int runs, const std::function<double()>& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double seconds = SecondsInChild(body);
        if (seconds < 0) return -1;
        times.push_back(seconds);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Wall time in seconds of one call; negative when the call says it failed.
inline double TimeOnce(const std::function<bool()>& body) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = body();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return ok ? seconds : -1;
}

// What vehicle selection does first: open the vehicle files, list the years, the makes of the first
// year, the models of its first make, and the categories of the first model. False on any failure.
inline bool OpenAndBuildLists() {
    QString path;
    int count = 0;
    if (OpenVehicleFiles(path) != 0 || BuildYearList(count, path) != 0 || count == 0) return false;
    const uint8_t year = g_pYearList[0].code;
    if (BuildMakeList(year, count, path) != 0 || count == 0) return false;
    const uint8_t make = g_pMakeList[0].code;
    if (BuildModelList(year, make, count, path) != 0 || count == 0) return false;
    return BuildVehicleCategoryList(year, make, g_pModelList[0].code, count) == 0 && count > 0;
}

}  // namespace bench
