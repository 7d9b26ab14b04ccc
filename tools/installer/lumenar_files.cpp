/*
 * Works in two passes: it first collects source and target paths over all products and their
 * discs, then hands both lists to one copier call. The lists run in parallel, entry n of one
 * belonging to entry n of the other, so they must grow together. When several discs offer the same
 * name, the first one met supplies it.
 */
#include "lumenar_files.h"

#include "data/disc_text.h"
#include "data/file_copier.h"
#include "platform/file_system.h"

namespace installer {

namespace {

bool IsHostFile(const QString& name) {
    return name.compare(QLatin1String("lumenar.ini"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("ADVERT.INI"), Qt::CaseInsensitive) == 0 ||
           name.endsWith(QLatin1String(".BMP"), Qt::CaseInsensitive);
}

}  // namespace

void InstallLumenarFiles(const Layout& layout, const QList<InstalledProduct>& products, QStringList* failures,
                         QStringList* notes) {
    QStringList sources, targets;
    for (const InstalledProduct& installed : products) {
        if (installed.product.lumenarDirectory == QLatin1String(kNoneText)) continue;
        for (const SurveyedDisc* disc : installed.discs) {
            const QString source = JoinPath(QString(disc->drive), installed.product.lumenarDirectory);
            if (!platform::DirectoryExists(source)) continue;
            for (const platform::DirEntry& entry :
                 platform::FindFiles(JoinPath(source, QStringLiteral("*.*")), 0)) {
                const QString target = JoinPath(layout.hostDirectory, entry.name);
                // Nothing is copied while the lists are built, so FileExists() cannot see a name
                // taken earlier in this run; the search in targets does that, treating A.BMP and
                // a.bmp as one file.
                if (!IsHostFile(entry.name) || targets.contains(target, Qt::CaseInsensitive) ||
                    platform::FileExists(target))
                    continue;
                sources.append(JoinPath(source, entry.name));
                targets.append(target);
            }
        }
    }
    if (sources.isEmpty()) return;
    CFileCopier copier;
    if (!CopyFileWithProgress(copier, sources, targets)) {
        failures->append(QStringLiteral("the Lumenar files cannot all be copied to ") + layout.hostDirectory);
        return;
    }
    notes->append(
        QStringLiteral("Lumenar help: %1 files in %2").arg(sources.size()).arg(layout.hostDirectory));
}

}  // namespace installer
