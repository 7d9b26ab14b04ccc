// The service data of set.ini: bulletins, PROMs with their RPO and ECM texts, carburettors.
#include "sample_set_parser.h"
#include "service_index_files.h"

namespace samplekit {

namespace {

// Highest code accepted for symptoms, systems and others alike; the category has its own range of
// 1 to 32.
constexpr int kFacetCodes = 48;
// Width of the first half of a title. The first half is padded to it, so the second half starts at
// column 30 whatever the length of the first.
constexpr int kTitleHalf = 30;
constexpr int kBulletinNumberWidth = 8;
constexpr int kArticleNameWidth = 12;
constexpr int kLineWidth = 38;
// The last year for which ModelYearCode has a code: its table holds 30 codes, and 1980 + 29 =
// 2009. A later year here would make the key check in readProms compare with 0.
constexpr int kLastModelYear = 2009;

// Pairs a key of a PROM section with the member that takes its text, so that one loop can read all
// the text fields. The width has to match the width given for the same member in PromRecord, which
// places the text in the record.
struct PromField {
    const char* key;
    int width;
    QByteArray Prom::*field;
};

const PromField kPromFields[] = {
    {"Ecm", 8, &Prom::ecm},
    {"BroadcastCode", 4, &Prom::broadcastCode},
    {"PromNumber", 8, &Prom::promNumber},
    {"ExternalId", 8, &Prom::externalId},
    {"ScanToolId", 4, &Prom::scanToolId},
    {"CalibrationDate", 6, &Prom::calibrationDate},
    {"ReleaseComments", 40, &Prom::releaseComments},
    {"Successor", 8, &Prom::successorKey},
    {"Divisions", 15, &Prom::divisions},
    {"BodyCodes", 107, &Prom::bodyCodes},
    {"EngineRpo", 4, &Prom::engineRpo},
    {"Transmissions", 14, &Prom::transmissions},
    {"EmissionMarket", 3, &Prom::emissionMarket},
    {"Emissions", 14, &Prom::emissions},
    {"AxleRatios", 24, &Prom::axleRatios},
    {"Tires", 14, &Prom::tires},
    {"Specials", 14, &Prom::specials},
    {"Comment1", 75, &Prom::comment1},
    {"Comment2", 75, &Prom::comment2},
};

// A field of one character, kept apart from PromField because the member is a char and not a
// QByteArray.
struct PromFlag {
    const char* key;
    char Prom::*field;
};

const PromFlag kPromFlags[] = {
    {"ReleaseStatus", &Prom::releaseStatus},
    {"VehicleType", &Prom::vehicleType},
    {"TransmissionCode", &Prom::transmissionCode},
};

}  // namespace

// Walks over the sections in file order and skips those of other kinds. A bulletin joins the set
// only when its whole section has been read; the first fault ends the pass.
bool SampleSetParser::readBulletins() {
    for (const SourceSection& section : ini_.sections) {
        const QStringList words = section.name.split(' ');
        if (words.value(0) != "Bulletin") continue;
        Bulletin bulletin;
        const QString family = words.value(1);
        if (family == "TSB")
            bulletin.family = BulletinFamily::kServiceBulletin;
        else if (family == "QF")
            bulletin.family = BulletinFamily::kQuickFix;
        else if (family == "TT")
            bulletin.family = BulletinFamily::kTechTip;
        else
            return fail(section.line, "a bulletin section is [Bulletin TSB|QF|TT NUMBER]");
        QByteArray first, second, divisions;
        // Split at the first bar: part 0 is the first half and everything after that bar the
        // second, further bars included. A title without a bar has an empty second half.
        const QString title = section.value("Title");
        int category = 0;
        BulletinFacets facets;
        std::vector<int> symptoms, systems, others;
        // The tests run in order and stop at the first that fails, so a message concerns the
        // earliest fault in this list. They carry the line of the section header, not that of the
        // entry, because value() hands over the text alone.
        if (!ascii(words.value(2), kBulletinNumberWidth, section.line, &bulletin.number) ||
            !ascii(section.value("Article"), kArticleNameWidth, section.line, &bulletin.fileName) ||
            !ascii(title.section('|', 0, 0).trimmed(), kTitleHalf, section.line, &first) ||
            !ascii(title.section('|', 1).trimmed(), kTitleHalf, section.line, &second) ||
            !ascii(section.value("SupersededBy"), kBulletinNumberWidth, section.line,
                   &bulletin.supersededBy) ||
            !ascii(section.value("Division"), 8, section.line, &divisions) ||
            !number(section.value("Category"), 1, 32, section.line, &category) ||
            !numbers(section.value("Symptoms"), 1, kFacetCodes, section.line, &symptoms) ||
            !numbers(section.value("Systems"), 1, kFacetCodes, section.line, &systems) ||
            !numbers(section.value("Others"), 1, kFacetCodes, section.line, &others))
            return false;
        // For "Engine stalls | when cold" the first half has 13 characters and gets 17 spaces, so
        // "when cold" begins at offset 30.
        bulletin.title = first.leftJustified(kTitleHalf, ' ') + second;
        // Without a Division entry the default of Bulletin stays. WriteBulletinLookupFile later
        // writes one record for each character of this text.
        if (!divisions.isEmpty()) bulletin.divisions = divisions;
        facets.category = uint8_t(category);
        for (int code : symptoms)
            facets.symptoms.push_back(uint8_t(code));
        for (int code : systems)
            facets.systems.push_back(uint8_t(code));
        for (int code : others)
            facets.others.push_back(uint8_t(code));
        bulletin.facets.push_back(facets);
        for (const SourceEntry& entry : section.entries) {
            // The vehicle list is part of the key: "For 1995 * *" leaves "1995 * *" once the four
            // characters of the prefix are cut off.
            if (!entry.key.startsWith(QLatin1String("For "))) continue;
            std::vector<int> vehicleList;
            QByteArray text;
            if (!vehicles(entry.key.mid(4), entry.line, &vehicleList) ||
                !ascii(entry.value, kLineWidth, entry.line, &text))
                return false;
            // Each vehicle index gets its own line with the same text. A vehicle covered by two
            // For entries ends up with two lines.
            for (int vehicle : vehicleList)
                bulletin.lines.push_back({vehicle, text});
        }
        if (bulletin.lines.empty()) return fail(section.line, "a bulletin needs a For line");
        set_.bulletins.push_back(bulletin);
    }
    return true;
}

// Reads three kinds of section in one pass. The order of the PROM sections matters later:
// WritePromFiles derives the record numbers within a year from the order of set_.proms.
bool SampleSetParser::readProms() {
    for (const SourceSection& section : ini_.sections) {
        const QStringList words = section.name.split(' ');
        if (words.value(0) == "PROM") {
            Prom prom;
            if (words.size() != 3 ||
                !number(words[1], kFirstModelYear, kLastModelYear, section.line, &prom.year) ||
                !ascii(words[2], 8, section.line, &prom.key))
                return false;
            // The empty test has to come first, since key[0] needs a character. The code depends
            // on the year just read: 1995 is entry 15 of the table, so its keys start with S.
            if (prom.key.isEmpty() || prom.key[0] != ModelYearCode(prom.year))
                return fail(section.line, "a PROM key starts with the code of its model year");
            for (const PromField& field : kPromFields)
                if (!ascii(section.value(field.key), field.width, section.line, &(prom.*field.field)))
                    return false;
            for (const PromFlag& flag : kPromFlags) {
                QByteArray value;
                if (!ascii(section.value(flag.key), 1, section.line, &value)) return false;
                // An empty value leaves the default of Prom in place, and value[0] is read only
                // when there is a character.
                if (!value.isEmpty()) prom.*flag.field = value[0];
            }
            // These are indexes into the set's vehicles, which WritePromFiles uses directly to
            // look up year, make and name.
            if (!vehicles(section.value("Vehicles"), section.line, &prom.vehicles)) return false;
            set_.proms.push_back(prom);
        } else if (words.value(0) == "RPO") {
            int year = 0;
            if (words.size() != 2 || !number(words[1], kFirstModelYear, kLastModelYear, section.line, &year))
                return false;
            // The key of an entry is the code itself. ParseSourceIni refuses a key given twice in
            // a section, so a code occurs once in each section.
            for (const SourceEntry& entry : section.entries) {
                RpoCode rpo;
                rpo.year = year;
                if (!ascii(entry.key, 3, entry.line, &rpo.code) ||
                    !ascii(entry.value, 64, entry.line, &rpo.description))
                    return false;
                set_.rpoCodes.push_back(rpo);
            }
        } else if (words.value(0) == "ECM") {
            EcmText ecm;
            if (words.size() != 3 ||
                !number(words[1], kFirstModelYear, kLastModelYear, section.line, &ecm.year) ||
                !ascii(words[2], 8, section.line, &ecm.number))
                return false;
            for (const SourceEntry& entry : section.entries) {
                EcmText::Line line;
                int lineNumber = 0;
                if (!number(entry.key, 1, 99, entry.line, &lineNumber) ||
                    !ascii(entry.value, 60, entry.line, &line.text))
                    return false;
                // Parsed as a number and then written as two digits, so that both 7 and 07 give
                // "07". The limit of 99 keeps the result within the two bytes it has in the ECM
                // record.
                line.number = QByteArray::number(lineNumber).rightJustified(2, '0');
                ecm.lines.push_back(line);
            }
            set_.ecmTexts.push_back(ecm);
        }
    }
    return true;
}

bool SampleSetParser::readCarburettors() {
    const SourceSection* section = ini_.find("Carburettors");
    // The section is optional: a set without it has no carburettors and is still valid.
    if (!section) return true;
    for (const SourceEntry& entry : section->entries) {
        Carburettor carburettor;
        // The two widths, 8 and 12, are those of the fields in the 20-byte record that
        // WriteCarburettorFile builds.
        if (!ascii(entry.key, 8, entry.line, &carburettor.partNumber) ||
            !ascii(entry.value, kArticleNameWidth, entry.line, &carburettor.fileName))
            return false;
        set_.carburettors.push_back(carburettor);
    }
    return true;
}

}  // namespace samplekit
