/*
 * Turns one parsed PROM record into the texts of PromInformation. DescribeProm runs the job: it
 * copies the plain fields, filters the comment lines by the make's prefix and appends the list
 * groups to listLines in the order in which they are shown. The helpers keep no state between
 * calls; RpoItemTexts feeds AddGroup with finished texts, while BodyCodeLines and DivisionName
 * serve the groups with a layout of their own. The RPO and ECM look-ups need the model year's
 * files open before the call.
 */
#include "screens/prom/prom_information.h"

#include <algorithm>

#include "data/make_prefix_ini.h"
#include "screens/prom/bulletin_references.h"
#include "screens/prom/rpo_ecm_index.h"

namespace {

constexpr int kCodesPerLine = 6;
constexpr int kRpoCodeWidth = 3;
const QString kTab = QStringLiteral("\t");
// BodyCodeLines skips a code of exactly two blanks, which then does not count towards the six on a
// line.
const QString kBlankCode = QStringLiteral("  ");

// A group's heading stands before the line of its first item, when that line is shown.
void AddGroup(QStringList& lines, const QString& heading, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) {
        // An item without a description arrives as its code and a trailing blank, which trimming
        // removes.
        const QString text = texts[i].trimmed();
        if (text.isEmpty()) continue;
        if (i == 0) lines << heading;
        lines << kTab + text;
    }
}

}  // namespace

QString ReleaseStatusText(uint16_t releaseStatus) {
    // The order follows the ReleaseStatus values 0 to 3; kReleaseUnknown, 4, lies past the end and
    // gives UNKNOWN.
    static const char* const kTexts[] = {"DESIGN LEVEL", "FIELD FIX ONLY", "INITIAL RELEASE", "SUPERCESSION"};
    return releaseStatus < std::size(kTexts) ? QLatin1String(kTexts[releaseStatus])
                                             : QStringLiteral("UNKNOWN");
}

QString DivisionName(QChar code) {
    switch (code.unicode()) {
        case '1':
            return QStringLiteral("Chevrolet");
        case '2':
            return QStringLiteral("Pontiac");
        case '3':
            return QStringLiteral("Oldsmobile");
        case '4':
            return QStringLiteral("Buick");
        case '6':
            return QStringLiteral("Cadillac");
        case '7':
            return QStringLiteral("GM of Canada");
        case '8':
            return QStringLiteral("Saturn");
        case 'C':
            return QStringLiteral("Chevrolet Truck");
        case 'T':
            return QStringLiteral("GMC Truck");
        case ' ':
            return QString();
        default:
            return QStringLiteral("Unknown");
    }
}

QString RpoItemText(const QString& item) {
    // The sign is tested on the whole item below because the code may have lost it: "-ABC" gives
    // the code "ABC" and a text starting with "W/O ABC".
    const QString code = item.right(kRpoCodeWidth);
    CRpoRecord rpo;
    LookupRpo(rpo, code);
    const QString text = code + QLatin1Char(' ') + rpo.description;
    return item.startsWith(QLatin1Char('-')) ? QStringLiteral("W/O ") + text : text;
}

QStringList RpoItemTexts(const QStringList& items) {
    QStringList texts;
    for (const QString& item : items)
        texts << RpoItemText(item);
    return texts;
}

QStringList BodyCodeLines(const QStringList& codes) {
    QStringList lines;
    QString line;
    int onLine = 0;
    for (const QString& code : codes) {
        if (code == kBlankCode) continue;
        line += onLine == 0 ? kTab + code : QStringLiteral("  ") + code;
        if (++onLine == kCodesPerLine) {
            lines << line;
            line.clear();
            onLine = 0;
        }
    }
    // Eight codes give a line of six and a line of two; with six codes or none this test keeps an
    // empty line out.
    if (!line.isEmpty()) lines << line;
    return lines;
}

PromInformation DescribeProm(const CPromRecord& record, const QString& makeName) {
    PromInformation info;
    info.modelYear = record.ModelYear;
    info.bccExternalId = record.BroadcastCode + QLatin1Char('/') + record.ExternalId;
    info.scanToolId = record.ScanToolId;
    info.promNumber = record.PromNumber;
    info.calibrationDate = FormatCalibrationDate(record.CalibrationDate);
    info.ecmNumber = record.EcmNumber;
    info.releaseStatus = ReleaseStatusText(record.ReleaseStatus);
    // The index is the VehicleType value; kVehicleUnknown, 3, falls outside the table.
    static const char* const kTypes[] = {"CAR", "TRUCK", "CAR/TRK"};
    info.vehicleType = record.VehicleType < std::size(kTypes) ? QLatin1String(kTypes[record.VehicleType])
                                                              : QStringLiteral("UNKNOWN");

    QString prefix;
    CMakePrefixIni().GetMakePrefix(makeName, prefix);
    for (int i = 0; i < 2; ++i) {
        QString filtered;
        // value(i) yields an empty text for a line the record lacks, so comments gets two entries
        // regardless.
        FilterBulletinReferences(prefix, record.CommentLines.value(i), filtered);
        info.comments << filtered;
        // Looks at the filtered text, so a reference removed as another make's does not set the
        // flag.
        info.hasBulletinReference = info.hasBulletinReference || HasBulletinReference(filtered);
    }

    QStringList& lines = info.listLines;
    lines << QStringLiteral("Body Codes:") << BodyCodeLines(record.BodyCodes);
    lines << QStringLiteral("Release Comments:") << kTab + record.ReleaseComments;
    bool divisionHeading = false;
    for (const QString& division : record.Divisions) {
        // Indexing needs at least one character, so an empty division is treated as a blank and
        // skipped below.
        const QString name = DivisionName(division.isEmpty() ? QLatin1Char(' ') : division[0]);
        if (name.isEmpty()) continue;
        if (!divisionHeading) lines << QStringLiteral("Divisions:");
        divisionHeading = true;
        lines << kTab + name;
    }

    CEcmEntry ecm;
    ReadEcmRecord(ecm, record.EcmNumber);
    info.ecm = ecm.description;
    info.engine = RpoItemText(record.EngineRpo);

    AddGroup(lines, QStringLiteral("Transmissions:"), RpoItemTexts(record.Transmissions));
    AddGroup(lines, QStringLiteral("Emissions:"), RpoItemTexts(record.Emissions));
    AddGroup(lines, QStringLiteral("Axle Ratios:"), RpoItemTexts(record.AxleRatios));
    AddGroup(lines, QStringLiteral("Tires:"), RpoItemTexts(record.Tires));
    AddGroup(lines, QStringLiteral("Specials:"), RpoItemTexts(record.Specials));
    AddGroup(lines, QStringLiteral("Calpaks:"), ecm.lines);
    info.hasSuccessor = record.HasSuccessor;
    return info;
}
