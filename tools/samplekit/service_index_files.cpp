/*
 * Turns the service data of a sample set into fixed-length records and appends the finished files
 * to the caller's list. The PROM, RPO and ECM records are first gathered by year and become plain
 * concatenations of records, while the two indexes and the carburettor list go through
 * AppendRecordFile with a layout that names their keys. Entries of the PROM index refer to PROM
 * records by number, so both are built in the same loop. Field offsets appear both in the records
 * and in the key layouts and have to be changed together.
 */
#include "service_index_files.h"

#include <cctype>
#include <map>

#include "fixed_record.h"

namespace samplekit {

namespace {

// Indexed by year minus kFirstModelYear. The letters I, O, Q, U and Z and the digit 0 are left
// out, so a code can't be worked out by counting through the alphabet.
constexpr char kModelYearCodes[] = "ABCDEFGHJKLMNPRSTVWXY123456789";
constexpr int kNameWidth = 24;
// Wider than the constant of the same name in the set reader: this is the space in the lookup
// record, bytes 1 to 18, not the limit on the input.
constexpr int kBulletinNumberWidth = 18;
constexpr int kStemWidth = 8;
constexpr int kPromIndexPageSize = 1024;  // its ten key segments need more than a 512-byte header

// The offsets are the file format. Bytes 16-19, 24-31, 231-233 and 308 are not set here and keep
// what FixedRecord starts with. The last field ends at 398 + 75 = 473, the record length. Byte 99
// tells whether a successor key follows: T if so, otherwise a space.
QByteArray PromRecord(const Prom& prom) {
    return FixedRecord(kPromRecordLength)
        .text(0, 8, prom.key)
        .text(8, 8, prom.ecm)
        .text(20, 4, prom.broadcastCode)
        .text(32, 8, prom.promNumber)
        .text(40, 8, prom.externalId)
        .text(48, 4, prom.scanToolId)
        .text(52, 6, prom.calibrationDate)
        .u8(58, uint8_t(prom.releaseStatus))
        .text(59, 40, prom.releaseComments)
        .u8(99, prom.successorKey.isEmpty() ? ' ' : 'T')
        .text(100, 8, prom.successorKey)
        .u8(108, uint8_t(prom.vehicleType))
        .text(109, 15, prom.divisions)
        .text(124, 107, prom.bodyCodes)
        .text(234, 4, prom.engineRpo)
        .u8(238, uint8_t(prom.transmissionCode))
        .text(239, 14, prom.transmissions)
        .text(253, 3, prom.emissionMarket, ' ')
        .text(256, 14, prom.emissions)
        .text(270, 24, prom.axleRatios)
        .text(294, 14, prom.tires)
        .text(309, 14, prom.specials)
        .text(323, 75, prom.comment1)
        .text(398, 75, prom.comment2)
        .bytes();
}

QByteArray YearName(int year) {
    return QByteArray::number(year);
}

}  // namespace

char ModelYearCode(int year) {
    const int at = year - kFirstModelYear;
    // sizeof counts the closing zero of the string, hence the - 1. 2001 gives index 21 and the
    // code 1; 1979 (index -1) and 2010 (index 30) fall outside and give 0.
    return at >= 0 && at < int(sizeof(kModelYearCodes)) - 1 ? kModelYearCodes[at] : 0;
}

bool WritePromFiles(const SampleSet& set, NamedFiles* out, QString* error) {
    std::map<int, QByteArray> roms, rpos, ecms;
    std::vector<QByteArray> selection;
    for (const Prom& prom : set.proms) {
        QByteArray& file = roms[prom.year];
        // Numbers start at 1 and count within the file of one year. They must be taken before the
        // record is appended: with two records present, 946 / 473 + 1 = 3.
        const uint32_t recordNumber = uint32_t(file.size() / kPromRecordLength + 1);
        file += PromRecord(prom);
        // The index has three bytes for the engine, the PROM record four; of "ABCD" the index
        // keeps "BCD".
        const QByteArray engine = prom.engineRpo.right(3);
        // One index record for each vehicle, all with the same record number. A PROM without
        // vehicles would be in the flat file but not in the index.
        for (int v : prom.vehicles) {
            const Vehicle& vehicle = set.vehicles[size_t(v)];
            const CodeName* year = set.year(vehicle.year);
            const CodeName* make = set.make(vehicle.make);
            if (!year || !make) {
                if (error)
                    *error = "PROM " + QString::fromLatin1(prom.key) + ": a vehicle without year or make";
                return false;
            }
            selection.push_back(FixedRecord(kPromIndexRecordLength)
                                    .text(0, 4, year->name)
                                    .text(4, kNameWidth, make->name)
                                    .text(28, kNameWidth, vehicle.name.left(kNameWidth))
                                    .text(52, 3, engine)
                                    .text(55, 4, prom.scanToolId)
                                    .text(59, 4, prom.broadcastCode)
                                    .text(63, 4, prom.externalId.right(4))
                                    .u32le(67, recordNumber)
                                    .bytes());
        }
    }
    // The map entry is created by the first text of a year, so a year without texts gets no file.
    for (const RpoCode& rpo : set.rpoCodes)
        rpos[rpo.year] +=
            FixedRecord(kRpoRecordLength).text(0, 3, rpo.code).text(3, 64, rpo.description).bytes();
    for (const EcmText& ecm : set.ecmTexts)
        for (const EcmText::Line& line : ecm.lines)
            ecms[ecm.year] += FixedRecord(kEcmRecordLength)
                                  .text(0, 8, ecm.number)
                                  .text(8, 2, line.number)
                                  .text(10, 60, line.text)
                                  .bytes();
    // Appended only after the loop over the PROMs has passed, so a vehicle without year or make
    // leaves the list as it was. The maps yield the years in ascending order.
    for (const auto& [year, bytes] : roms)
        out->push_back({YearName(year) + "roms.idx", bytes});
    for (const auto& [year, bytes] : rpos)
        out->push_back({YearName(year) + "rpo0.idx", bytes});
    for (const auto& [year, bytes] : ecms)
        out->push_back({YearName(year) + "ecm0.idx", bytes});
    // Three keys, each led by the year: broadcast code with the end of the external ID, scan-tool
    // ID with engine, and make with vehicle name and engine. Each pair is offset and length in the
    // index record built above.
    const platform::RecordLayout layout = FixedLayout(kPromIndexRecordLength,
                                                      {{{{0, 4}, {59, 4}, {63, 4}}, true},
                                                       {{{0, 4}, {55, 4}, {52, 3}}, true},
                                                       {{{0, 4}, {4, 24}, {28, 24}, {52, 3}}, true}},
                                                      kPromIndexPageSize);
    return AppendRecordFile("PROMIDX.IDX", layout, selection, out, error);
}

bool WriteBulletinLookupFile(const SampleSet& set, NamedFiles* out, QString* error) {
    // Sorted by number and also used to find superseding bulletins. Quick fixes and tech tips stay
    // out, so they can't be named as successors here. If a number occurs twice, the later bulletin
    // replaces the earlier one. The pointers refer to set.bulletins, which must stay unchanged
    // meanwhile.
    std::map<QByteArray, const Bulletin*> byNumber;
    for (const Bulletin& bulletin : set.bulletins)
        if (bulletin.family == BulletinFamily::kServiceBulletin) byNumber[bulletin.number] = &bulletin;
    std::vector<QByteArray> records;
    for (const auto& [number, bulletin] : byNumber) {
        const Bulletin* target = bulletin;
        if (!bulletin->supersededBy.isEmpty()) {
            auto found = byNumber.find(bulletin->supersededBy);
            if (found == byNumber.end()) {
                if (error)
                    *error =
                        "bulletin " + QString::fromLatin1(number) + " is superseded by a bulletin not given";
                return false;
            }
            // The old number leads to the article of its successor. One step is taken: if A names
            // B and B names C, the record of A gets the article of B.
            target = found->second;
        }
        // The lookup holds the number without punctuation: 43-81-29 becomes 438129.
        QByteArray digits;
        for (char c : number)
            if (std::isalnum(static_cast<unsigned char>(c))) digits.append(c);
        const QByteArray& name = target->fileName;
        // For "HBR10041.A A" the dot is at 8: the stem is HBR10041, and the characters at 9 and 11
        // go into bytes 28 and 29. The one between them is not stored.
        const qsizetype dot = name.indexOf('.');
        for (char division : bulletin->divisions)
            records.push_back(FixedRecord(kBulletinLookupLength)
                                  .u8(0, uint8_t(division))
                                  .text(1, kBulletinNumberWidth, digits, ' ')
                                  .u8(19, bulletin->supersededBy.isEmpty() ? ' ' : 'Y')
                                  .text(20, kStemWidth, name.left(dot), ' ')
                                  .u8(28, uint8_t(dot + 1 < name.size() ? name[dot + 1] : ' '))
                                  .u8(29, uint8_t(dot + 3 < name.size() ? name[dot + 3] : ' '))
                                  .bytes());
    }
    // The key covers the division and the first three characters of the number, so 438129 and
    // 438200 share a key within a division.
    return AppendRecordFile("TSBLKUP.IDX", FixedLayout(kBulletinLookupLength, {{{{0, 4}}, true}}), records,
                            out, error);
}

bool WriteCarburettorFile(const SampleSet& set, NamedFiles* out, QString* error) {
    std::vector<QByteArray> records;
    for (const Carburettor& carburettor : set.carburettors)
        records.push_back(FixedRecord(kCarburettorRecordLength)
                              .text(0, 8, carburettor.partNumber)
                              .text(8, 12, carburettor.fileName)
                              .bytes());
    return AppendRecordFile("CARBIDX.IDX", FixedLayout(kCarburettorRecordLength, {{{{0, 8}}, false}}),
                            records, out, error);
}

}  // namespace samplekit
