/*
 * Copies index and PROM files from the discs in their drives to the index directory.
 * CopyIndexFiles takes the destinations from disc_files, so that the files land where DATASRC.INI
 * says they are, and CopyFrom gathers one directory from all given discs of a product. Failed
 * copies go to the failures, while a directory that no given disc holds is just a note.
 */
#include "index_files.h"

#include "data/disc_text.h"
#include "data/file_copier.h"
#include "disc_files.h"
#include "platform/file_system.h"
#include "program_files.h"

namespace installer {

namespace {

const QString kNone = QLatin1String(kNoneText);

// Copies the files of one directory of the product's discs; false when no disc had the directory.
bool CopyFrom(const QString& discDirectory, const QString& destination, const InstalledProduct& installed,
              QStringList* failures) {
    // Returns true although nothing was copied: the failure is already recorded, and false would
    // make the caller add a note that no disc holds the directory.
    if (!MakeDirectories(destination)) {
        failures->append(destination + QStringLiteral(": cannot be made"));
        return true;
    }
    bool found = false;
    // Kept across the discs, which come in ascending number, so a file name found on discs 1 and 2
    // is copied from disc 1.
    QStringList copied;
    for (const SurveyedDisc* disc : installed.discs) {
        const QString source = JoinPath(QString(disc->drive), discDirectory);
        // A disc without the directory is no failure as long as another given disc has it.
        if (!platform::DirectoryExists(source)) continue;
        found = true;
        QStringList sources, targets;
        for (const platform::DirEntry& entry :
             platform::FindFiles(JoinPath(source, QStringLiteral("*.*")), 0)) {
            if (copied.contains(entry.name, Qt::CaseInsensitive)) continue;
            copied.append(entry.name);
            sources.append(JoinPath(source, entry.name));
            targets.append(JoinPath(destination, entry.name));
        }
        CFileCopier copier;
        // An empty directory, or one whose files were all taken from earlier discs, needs no
        // copying but still counts as found.
        if (!sources.isEmpty() && !CopyFileWithProgress(copier, sources, targets))
            failures->append(source + QStringLiteral(": its files cannot all be copied to ") + destination);
    }
    return found;
}

}  // namespace

// The result is empty, not a path ending in NONE, when the product has no index files; callers
// have to test for that.
QString IndexDestination(const Layout& layout, const InstalledProduct& installed) {
    const QString relative = DestIndexPath(installed);
    return relative == kNone ? QString() : JoinPath(layout.indexDirectory, relative);
}

void CopyIndexFiles(const Layout& layout, const QList<InstalledProduct>& products, QStringList* failures,
                    QStringList* notes) {
    for (const InstalledProduct& installed : products) {
        const SurveyedProduct& product = installed.product;
        const std::pair<QString, QString> copies[] = {
            {product.indexDirectory, DestIndexPath(installed)},
            {product.promIndexDirectory, DestPromIndexPath(installed)},
        };
        for (const auto& [onDisc, relative] : copies) {
            // Skipped before CopyFrom so that no directory is made for files the product does not
            // have.
            if (onDisc == kNone) continue;
            if (!CopyFrom(onDisc, JoinPath(layout.indexDirectory, relative), installed, failures))
                notes->append(
                    QStringLiteral("%1: no disc given holds its directory %2").arg(product.code, onDisc));
        }
    }
}

}  // namespace installer
