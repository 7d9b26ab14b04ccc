/*
 * Keeps one model year's PROM file open for the whole program and reads records from it by number
 * or by successor key. OpenPromYearFiles opens the PROM file together with the RPO and ECM
 * indexes, while the look-ups change only the PROM file when a record lies in another year. After
 * such a look-up the indexes can therefore belong to a different year than OpenPromYear() tells.
 */
#include "screens/prom/prom_year_files.h"

#include "screens/prom/prom_files.h"
#include "screens/prom/rpo_ecm_index.h"
#include "shared/error_report.h"

namespace {

constexpr uint32_t kCouldNotOpenFile = 2;
const QString kRomsSuffix = QStringLiteral("roms.idx");

// These two belong together: g_openYear names a year only after its file was opened, and is reset
// whenever the file is closed.
prom_files::FlatFile g_promFile;
int g_openYear = kNoYear;

QString RomsPath(int yearRef) {
    return prom_files::PathOf(YearOfRef(yearRef) + kRomsSuffix);
}

// Makes the year's file the open one; program error 2 when it cannot be opened.
bool SwitchToYear(int yearRef) {
    // The old file is given up before the new one is tried, so after a failure no year is open.
    g_promFile.close();
    g_openYear = kNoYear;
    if (yearRef == kNoYear) return false;
    const QString path = RomsPath(yearRef);
    uint32_t cause = 0;
    if (!g_promFile.open(path, &cause)) {
        ReportError(kCouldNotOpenFile, kSourceProgram, path, ZOV_HERE);
        return false;
    }
    g_openYear = yearRef;
    return true;
}

// The index counts from 0, while record numbers count from 1: record 3 is index 2 and starts at 2
// * kPromRecordLength.
bool ReadRecord(int64_t index, QByteArray& raw) {
    uint32_t cause = 0;
    if (g_promFile.readAt(index * kPromRecordLength, kPromRecordLength, raw, &cause)) return true;
    prom_files::ReportFileFault(cause, g_promFile.path());
    return false;
}

}  // namespace

bool OpenPromYearFiles(const QString& year) {
    g_openYear = kNoYear;
    g_promFile.close();
    const int yearRef = YearRefOfYear(year);
    const QString path = prom_files::PathOf(year + kRomsSuffix);
    // Preset because open() is skipped for an unknown year, which is then reported as a file not
    // found.
    uint32_t cause = prom_files::kCauseNotFound;
    // A year outside the code table has no PROM file.
    if (yearRef == kNoYear || !g_promFile.open(path, &cause)) {
        prom_files::ReportFileFault(cause, path);
        return false;
    }
    g_openYear = yearRef;
    // If one of the indexes cannot be opened the result is false, but the PROM file stays open
    // until it is closed or replaced.
    if (!OpenRpoIndex(year)) return false;
    return OpenEcmIndex(year);
}

void ClosePromYearFiles() {
    g_promFile.close();
    g_openYear = kNoYear;
    CloseRpoIndex();
    CloseEcmIndex();
}

int OpenPromYear() {
    return g_openYear;
}

bool LookupPromRecord(uint32_t recordNumber, int yearRef, CPromRecord& record) {
    if (yearRef != g_openYear || !g_promFile.isOpen()) {
        if (!SwitchToYear(yearRef)) return false;
    }
    // Number 0 would mean index -1, a place before the file, so it is reported as a seek fault
    // without reading.
    if (recordNumber == 0) {
        prom_files::ReportFileFault(prom_files::kCauseSeek, g_promFile.path());
        return false;
    }
    QByteArray raw;
    if (!ReadRecord(int64_t(recordNumber) - 1, raw)) return false;
    ParsePromRecord(raw, record);
    record.RecordNumber = recordNumber;
    return true;
}

bool LookupPromRecordByCode(CPromRecord& record) {
    if (!record.HasSuccessor) return false;
    // Copied out now, because parsing the record found overwrites the caller's record. Its first
    // byte is the code of the successor's year.
    const QByteArray key = record.SuccessorKey.left(kPromKeyLength);
    const int successorYear = YearRefOfCode(key.isEmpty() ? '\0' : key[0]);
    if (successorYear == kNoYear) return false;

    int64_t start = 0;
    if (successorYear == g_openYear && g_promFile.isOpen()) {
        // In the same year the search starts at the record itself: for record 50 it runs from
        // index 49 to the end, and the second pass from 0 finds successors stored earlier.
        start = record.RecordNumber > 0 ? int64_t(record.RecordNumber) - 1 : 0;
    } else if (!SwitchToYear(successorYear)) {
        return false;
    }
    uint32_t cause = 0;
    const int64_t count = g_promFile.recordCount(kPromRecordLength, &cause);
    if (cause != 0) {
        prom_files::ReportFileFault(cause, g_promFile.path());
        return false;
    }
    QByteArray raw;
    for (int64_t first : {start, int64_t(0)}) {
        for (int64_t index = first; index < count; ++index) {
            if (!ReadRecord(index, raw)) return false;
            // Compared as raw bytes, with a short key filled up with NULs to the stored width. The
            // record is parsed only on a match, so it stays unchanged when none is found.
            if (raw.left(kPromKeyLength) != key.leftJustified(kPromKeyLength, '\0')) continue;
            ParsePromRecord(raw, record);
            record.RecordNumber = uint32_t(index + 1);
            return true;
        }
    }
    return false;
}
