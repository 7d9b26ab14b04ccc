// Reads of an unchanged INI file: ours from the cache against a QSettings opened for every read.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <vector>

#include "bench_util.h"
#include "platform/ini_file.h"
#include "platform/machine.h"

namespace {

constexpr int kSections = 10;
constexpr int kKeysPerSection = 30;  // 300 keys in all
constexpr int kReads = 10000;
constexpr int kRuns = 5;
constexpr double kLimit = 1.0;
const QString kDosPath = QStringLiteral("C:\\BENCH\\BENCH.INI");

// Values count through the whole file, so no two keys share one: section 2, key 5 holds "Value 65"
// (2 * 30 + 5).
QByteArray IniWithKeys() {
    QByteArray bytes = "; speed row\r\n";
    for (int s = 0; s < kSections; ++s) {
        bytes += "\r\n[Section " + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < kKeysPerSection; ++k)
            bytes += "Key" + QByteArray::number(k) + "=Value " + QByteArray::number(s * kKeysPerSection + k) +
                     "\r\n";
    }
    return bytes;
}

// Creates the missing folders first; a short write counts as failure.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    // Set before the reload and before the first DOS path is resolved, since C: has to lead into
    // this temporary folder.
    qputenv("ZOV_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    platform::Machine::reload();
    const QString realPath = home.path() + QStringLiteral("/c/BENCH/BENCH.INI");
    // Both readers must use the same file, so the DOS path has to resolve to the one just written.
    if (!WriteFile(realPath, IniWithKeys()) || platform::IniRealPath(kDosPath) != realPath) return 2;

    // The names are formatted here, outside the timing. Keys advance by 7 modulo 30: read 3 asks
    // for Section 3, Key21, and read 5 for Section 5, Key5. The pairs repeat after 30 reads.
    std::vector<std::pair<QString, QString>> reads;
    for (int i = 0; i < kReads; ++i) {
        reads.emplace_back(QStringLiteral("Section %1").arg(i % kSections),
                           QStringLiteral("Key%1").arg((i * 7) % kKeysPerSection));
    }
    // Both readers add their value lengths here, so the results are used and the reads cannot be
    // optimised away.
    qsizetype sink = 0;
    const double ours = bench::MedianSeconds(kRuns, [&] {
        for (const auto& [section, key] : reads)
            sink += platform::GetProfileString(kDosPath, section, key).size();
    });
    const double reference = bench::MedianSeconds(kRuns, [&] {
        for (const auto& [section, key] : reads) {
            // Constructed inside the loop so that its cost counts in each read.
            QSettings settings(realPath, QSettings::IniFormat);
            sink += settings.value(section + u'/' + key).toString().size();
        }
    });
    if (sink == 0) return 2;  // every read found its value
    bench::PrintRow("ini_read", ours, reference, kLimit);
    return 0;
}
