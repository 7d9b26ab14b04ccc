// disctool sample DIR [--large]: compiles the sample discs from the readable sources built into
// this program (tools/samples) into DIR/DISC1, DIR/DISC2, ..., the update disc DIR/UPDATE with the
// programs built beside this one, and the bulletin edition's disc (tools/samples/bulletins) into
// DIR/BULLETIN1; with --large also the generated disc DIR/LARGE for the speed rows.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

#include "commands.h"
#include "disc_builder.h"
#include "large_sample_set.h"
#include "sample_set_reader.h"
#include "update_disc.h"

namespace disctool {

namespace {

constexpr const char* kUsage = "usage: disctool sample DIR [--large]";
constexpr const char* kSources = ":/samples";
constexpr const char* kBulletinSources = ":/samples/bulletins";

// Each disc of the set goes to DIR/<folder> with its number after it; the large set's one disc to
// DIR/LARGE.
int WriteSet(const samplekit::SampleSet& set, const QString& directory, const QString& folder, bool large) {
    QString error;
    auto indexFiles = samplekit::BuildSetIndexFiles(set, &error);
    if (!indexFiles) return Fail("sample: " + error);
    for (const samplekit::DiscPrint& disc : set.discs) {
        const QString root =
            QDir(directory).filePath(large ? QStringLiteral("LARGE") : folder + QString::number(disc.number));
        if (!samplekit::WriteDisc(set, *indexFiles, disc.number, root, &error))
            return Fail("sample: " + error);
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(root)));
    }
    return 0;
}

}  // namespace

int SampleCommand(const QStringList& arguments) {
    QStringList paths = arguments;
    const bool large = paths.removeAll(QStringLiteral("--large")) > 0;
    if (paths.size() != 1 || paths[0].startsWith(QLatin1String("--"))) return Fail(kUsage);
    if (!QDir().mkpath(paths[0])) return Fail("sample: cannot make " + paths[0]);
    const std::pair<const char*, const char*> readable[] = {{kSources, "DISC"},
                                                            {kBulletinSources, "BULLETIN"}};
    for (const auto& [from, folder] : readable) {
        QString error;
        auto sources = samplekit::LoadSampleSources(QString::fromLatin1(from), &error);
        if (!sources) return Fail("sample: " + error);
        auto set = samplekit::ReadSampleSet(*sources, &error);
        if (!set) return Fail("sample: " + error);
        if (int status = WriteSet(*set, paths[0], QString::fromLatin1(folder), false)) return status;
        if (sources->update.isEmpty()) continue;
        const QString root = QDir(paths[0]).filePath(QStringLiteral("UPDATE"));
        if (!samplekit::WriteUpdateDisc(sources->update, QCoreApplication::applicationDirPath(), root,
                                        &error))
            return Fail("sample: " + error);
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(root)));
    }
    return large ? WriteSet(samplekit::LargeSampleSet(), paths[0], QString(), true) : 0;
}

}  // namespace disctool
