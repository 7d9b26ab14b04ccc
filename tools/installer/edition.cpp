/*
 * Turns edition names into flags, writes them to ZOV.INI, and copies the vehicle list files that
 * one of the modes needs. ParseEdition yields an Edition for WriteEdition to store, but
 * CopyVehicleListFiles takes its decision from ZOV.INI itself, so it also works on a run where no
 * edition was given. It must come after the index files have been copied, because those copies are
 * its source.
 */
#include "edition.h"

#include "data/disc_text.h"
#include "data/file_copier.h"
#include "index_files.h"
#include "ini_edits.h"
#include "platform/file_system.h"

namespace installer {

namespace {

const QString kSection = QStringLiteral("Product");
const char* const kListFiles[] = {"YMMLIST.DAT", "YEARSTR.DAT", "MAKESTR.DAT", "MODELSTR.DAT"};

QString ZovIni(const Layout& layout) {
    return JoinPath(layout.hostDirectory, QStringLiteral("ZOV.INI"));
}

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

// Case and surrounding blanks are ignored, and the names add up: "TSB, maintenance" turns on two
// flags. "standard" turns nothing off, so "standard,tsb" equals "tsb", and an empty text gives the
// standard edition.
std::optional<Edition> ParseEdition(const QString& text, QString* error) {
    Edition edition;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed().toLower();
        if (name == u"standard") continue;
        if (name == u"tsb") {
            edition.tsb = true;
        } else if (name == u"list-files") {
            edition.listFiles = true;
        } else if (name == u"maintenance") {
            edition.maintenance = true;
        } else if (name == u"olvenmark") {
            edition.olvenmark = true;
        } else {
            // The caller may pass a null error when the reason does not matter.
            if (error)
                *error = QStringLiteral("%1: no edition (standard, tsb, list-files, maintenance, olvenmark)")
                             .arg(part.trimmed());
            return std::nullopt;
        }
    }
    return edition;
}

void WriteEdition(const Layout& layout, const Edition& edition, QStringList* failures) {
    IniEdits zov(ZovIni(layout), failures);
    zov.set(kSection, QStringLiteral("TsbEdition"), Flag(edition.tsb));
    zov.set(kSection, QStringLiteral("VehicleListFiles"), Flag(edition.listFiles));
    zov.set(kSection, QStringLiteral("MaintenanceEdition"), Flag(edition.maintenance));
    zov.set(kSection, QStringLiteral("OlvenmarkProduct"), Flag(edition.olvenmark));
}

void CopyVehicleListFiles(const Layout& layout, const QList<InstalledProduct>& products,
                          QStringList* failures) {
    const IniEdits zov(ZovIni(layout), failures);
    if (zov.value(kSection, QStringLiteral("VehicleListFiles")).trimmed() != u"1") return;
    // Empty when there is no product or the first one has no index files. The loop then reports
    // the first list file as missing instead of building a path from nothing.
    const QString index = products.isEmpty() ? QString() : IndexDestination(layout, products.first());
    QStringList sources, targets;
    for (const char* name : kListFiles) {
        const QString source = JoinPath(index, QLatin1String(name));
        // All four files are checked before any is copied, so a missing one leaves the program
        // directory as it was. The first one missing is reported and ends the work.
        if (index.isEmpty() || !platform::FileExists(source)) {
            failures->append(QStringLiteral("%1: the list-file mode needs it among the index files")
                                 .arg(QLatin1String(name)));
            return;
        }
        sources.append(source);
        targets.append(JoinPath(layout.programDirectory, QLatin1String(name)));
    }
    CFileCopier copier;
    if (!CopyFileWithProgress(copier, sources, targets))
        failures->append(layout.programDirectory + QStringLiteral(": the list files cannot be copied there"));
}

}  // namespace installer
