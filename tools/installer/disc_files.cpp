/*
 * Turns the survey, and the product list made from it, into INI keys that are set or removed
 * through IniEdits. WriteDiscFiles is the way in: it runs four writers one after another and hands
 * them all the same failures list. Two of them edit the shared INI, in turn, so neither has it
 * open while the other runs. The products hold pointers into the survey's discs, so that survey
 * must still be alive and unmoved when the product records are written.
 */
#include "disc_files.h"

#include "data/disc_text.h"
#include "ini_edits.h"

namespace installer {

namespace {

// The loops below run to this bound rather than to the number of discs given, so that keys left by
// an earlier run with more discs are found and removed. It has to cover the highest disc number
// the survey accepts, which is also 26.
constexpr int kMaxDiscs = 26;
const QString kNone = QLatin1String(kNoneText);

// Disc 3 gives Disc_3. DATASRC.INI and the shared INI both use this key name, but in the shared
// INI its value is a drive.
QString DiscKey(int n) {
    return QStringLiteral("Disc_%1").arg(n);
}

// Each product gets a section named by its code. The directories come from the disc's label, while
// the two Dest paths are derived from the code and are relative to the index directory.
void WriteDataSources(const Layout& layout, const QList<InstalledProduct>& products, QStringList* failures) {
    IniEdits sources(JoinPath(layout.hostDirectory, QStringLiteral("DATASRC.INI")), failures);
    for (const InstalledProduct& installed : products) {
        const SurveyedProduct& p = installed.product;
        const QString& section = p.code;
        const std::pair<const char*, QString> keys[] = {
            {"Product", p.code},
            {"SetCode", installed.setCode},
            {"TextPath", p.textDirectory},
            {"FigurePath", p.graphicsDirectory},
            {"LumenarPath", p.lumenarDirectory},
            {"SrcIndexPath", p.indexDirectory},
            {"SrcPromIndexPath", p.promIndexDirectory},
            {"DestIndexPath", DestIndexPath(installed)},
            {"DestPromIndexPath", DestPromIndexPath(installed)},
            {"DataPath", p.dataDirectory},
        };
        for (const auto& [key, value] : keys)
            sources.set(section, QString::fromLatin1(key), value);
        // The key's presence says that the disc holds the product; its value is not used.
        for (int n = 1; n <= kMaxDiscs; ++n) {
            // The numbers are held as raw byte values, not as digits, so disc 3 is the byte 3 and
            // the search needs char(n). For a product on discs 1 and 3 the loop sets Disc_1 and
            // Disc_3 and removes Disc_2 and Disc_4 to Disc_26.
            if (p.discNumbers.contains(char(n))) {
                sources.set(section, DiscKey(n), DiscKey(n));
            } else {
                sources.remove(section, DiscKey(n));
            }
        }
    }
}

void WriteDiscDescriptions(const Layout& layout, const Survey& survey, QStringList* failures) {
    IniEdits info(JoinPath(layout.hostDirectory, QStringLiteral("DISCINFO.TXT")), failures);
    QStringList written;
    for (const SurveyedDisc& disc : survey.discs) {
        for (const auto& [n, screen] : disc.silkScreens) {
            // Set code AB and disc 2 give the section ABDISC2. The number is that of the disc
            // described, not of the disc whose label was read, so two labels of one set can lead
            // to the same section.
            const QString section = QStringLiteral("%1DISC%2").arg(disc.setCode).arg(n);
            if (written.contains(section)) continue;  // the first label that describes a disc counts
            written.append(section);
            const std::pair<const char*, QString> keys[] = {
                {"SilkScreenID", screen.id},
                {"SilkScreenYears", screen.years},
                {"SilkScreenDescription", screen.description},
                {"SilkScreenProduct", screen.product},
                {"SilkScreenDiscNumber", screen.discNumber},
            };
            for (const auto& [key, value] : keys) {
                // A blank value takes the key out, so that text from an earlier run does not stay
                // beside the new description.
                if (value.trimmed().isEmpty()) {
                    info.remove(section, QString::fromLatin1(key));
                } else {
                    info.set(section, QString::fromLatin1(key), value);
                }
            }
        }
    }
}

// The drive letters in the setup INI and the data paths in the shared INI: the disc drives, in order.
void WriteDrives(const Layout& layout, const Survey& survey, QStringList* failures) {
    IniEdits setup(layout.setupIni, failures);
    IniEdits shared(layout.sharedIni, failures);
    for (int n = 1; n <= kMaxDiscs; ++n) {
        // Here n is the place in the order given, not a disc number: if disc 5 of a set is given
        // first, its letter goes to Drive1 and Path_1. Past the last disc the string is empty,
        // which selects the removal below.
        const QString drive = n <= survey.discs.size() ? QString(survey.discs[n - 1].drive) : QString();
        const QString driveKey = QStringLiteral("Drive%1").arg(n);
        const QString pathKey = QStringLiteral("Path_%1").arg(n);
        if (drive.isEmpty()) {
            setup.remove(layout.setupSection, driveKey);
            shared.remove(QStringLiteral("DataPaths"), pathKey);
        } else {
            setup.set(layout.setupSection, driveKey, drive);
            shared.set(QStringLiteral("DataPaths"), pathKey, drive);
        }
    }
}

// The sequence number goes both under the product's code in the shared INI and under Version in
// HOST.INI; set them together so that the two files agree.
void WriteProductRecords(const Layout& layout, const QList<InstalledProduct>& products,
                         QStringList* failures) {
    IniEdits shared(layout.sharedIni, failures);
    IniEdits host(JoinPath(layout.hostDirectory, QStringLiteral("HOST.INI")), failures);
    for (const InstalledProduct& installed : products) {
        const QString& code = installed.product.code;
        shared.set(code, QStringLiteral("SequenceNumber"), installed.sequenceNumber);
        host.set(QStringLiteral("Version"), code, installed.sequenceNumber);
        // Discs given now are found in their drives; the roots of other discs stay as they are.
        for (const SurveyedDisc* disc : installed.discs)
            shared.set(code, DiscKey(disc->discNumber), QString(disc->drive));
    }
}

}  // namespace

// The exact comparison is enough because the survey turns a blank directory, or "none" in any
// case, into this one spelling.
QString DestIndexPath(const InstalledProduct& installed) {
    return installed.product.indexDirectory == kNone ? kNone : installed.product.code;
}

// The PROM files go below the product's own index directory: code ABC gives ABC\PROM. This depends
// on the PROM directory alone, so a product without index files can still have a PROM path.
QString DestPromIndexPath(const InstalledProduct& installed) {
    return installed.product.promIndexDirectory == kNone ? kNone
                                                         : installed.product.code + QStringLiteral("\\PROM");
}

void WriteDiscFiles(const Layout& layout, const Survey& survey, const QList<InstalledProduct>& products,
                    QStringList* failures) {
    WriteDataSources(layout, products, failures);
    WriteDiscDescriptions(layout, survey, failures);
    WriteDrives(layout, survey, failures);
    WriteProductRecords(layout, products, failures);
}

}  // namespace installer
