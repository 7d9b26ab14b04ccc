/*
 * Keeps two record files open as process-wide state, one for RPO texts and one for ECM texts, and
 * answers look-ups by reading them from the first record on. Both look-ups go through Walk, which
 * hands whole records to a callback until that returns false. A look-up reads the year opened
 * last, and without an open file it falls back to the code as its text.
 */
#include "screens/prom/rpo_ecm_index.h"

#include "platform/code_page.h"
#include "screens/prom/prom_files.h"
#include "screens/prom/record_field.h"

namespace {

constexpr int64_t kRpoRecordLength = 67;
constexpr int kRpoCodeWidth = 3;
constexpr int kRpoTextWidth = 64;
constexpr int64_t kEcmRecordLength = 71;
constexpr int kEcmNumberWidth = 8;
constexpr int kEcmLineAt = 8;
constexpr int kEcmTextAt = 10;
constexpr int kEcmTextWidth = 60;
const QByteArray kDescriptionLine = QByteArrayLiteral("01");

prom_files::FlatFile g_rpoFile;
prom_files::FlatFile g_ecmFile;

bool OpenYearFile(prom_files::FlatFile& file, const QString& year, const char* suffix) {
    // Closed first, so that the former year's records do not answer look-ups when the new year
    // cannot be opened.
    file.close();
    const QString path = prom_files::PathOf(year + QLatin1String(suffix));
    uint32_t cause = 0;
    if (file.open(path, &cause)) return true;
    prom_files::ReportFileFault(cause, path);
    return false;
}

// Reads every whole record of the file, in order, until visit returns false. A fault is
// reported and ends the walk with false.
template <typename Visit>
bool Walk(prom_files::FlatFile& file, int64_t recordLength, Visit visit) {
    if (!file.isOpen()) return false;
    uint32_t cause = 0;
    const int64_t count = file.recordCount(recordLength, &cause);
    if (cause != 0) {
        prom_files::ReportFileFault(cause, file.path());
        return false;
    }
    QByteArray record;
    for (int64_t i = 0; i < count; ++i) {
        if (!file.readAt(i * recordLength, recordLength, record, &cause)) {
            prom_files::ReportFileFault(cause, file.path());
            return false;
        }
        // Stopping early still counts as success; false is kept for a file that is closed or
        // faulty.
        if (!visit(record)) break;
    }
    return true;
}

}  // namespace

bool OpenRpoIndex(const QString& year) {
    return OpenYearFile(g_rpoFile, year, "rpo0.idx");
}

bool OpenEcmIndex(const QString& year) {
    return OpenYearFile(g_ecmFile, year, "ecm0.idx");
}

void CloseRpoIndex() {
    g_rpoFile.close();
}

void CloseEcmIndex() {
    g_ecmFile.close();
}

bool LookupRpo(CRpoRecord& record, const QString& code) {
    const QByteArray wanted = platform::ToCp1252(code);
    bool found = false;
    // The walk's result is not needed: it stops at the match, so a fault can only come while found
    // is still false.
    Walk(g_rpoFile, kRpoRecordLength, [&](const QByteArray& raw) {
        if (!FieldEquals(raw, {0, kRpoCodeWidth}, wanted)) return true;
        record.description = FieldText(raw, {kRpoCodeWidth, kRpoTextWidth});
        found = true;
        return false;
    });
    if (!found) record.description = code;
    return found;
}

bool ReadEcmRecord(CEcmEntry& entry, const QString& ecmNumber) {
    const QByteArray wanted = platform::ToCp1252(ecmNumber);
    QString description;
    QStringList lines;
    bool matched = false;
    const bool read = Walk(g_ecmFile, kEcmRecordLength, [&](const QByteArray& raw) {
        // Before the first match another number means read on; after it, the entry has ended and
        // the walk stops.
        if (!FieldEquals(raw, {0, kEcmNumberWidth}, wanted))
            return !matched;  // the entry's lines are adjacent
        matched = true;
        const QString text = FieldText(raw, {kEcmTextAt, kEcmTextWidth});
        if (raw.mid(kEcmLineAt, 2) == kDescriptionLine)
            description = text;
        else
            lines.append(text);
        return true;
    });
    // The lines are gathered in locals until here, so a fault midway leaves entry.lines untouched
    // and gives the number as the description.
    if (!read || !matched) {
        entry.description = ecmNumber;
        return false;
    }
    entry.description = description;
    // Appended, so lines already in the caller's entry stay ahead of these.
    entry.lines += lines;
    return true;
}
