/*
 * Turns a bulletin text into a division code and a padded number, then searches a Btrieve file for
 * the record that carries both. The search enters by a short key and steps through the
 * neighbouring records until the full number matches or the key part changes. The record's file
 * name, extension and version then go into g_navigationState, which is written only after all
 * checks and the superseded question have passed.
 */
#include "screens/prom/tsb_lookup.h"

#include <array>

#include "data/btrieve_api.h"
#include "data/btrieve_file.h"
#include "data/make_prefix_ini.h"
#include "data/navigation_state.h"
#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/record_status.h"
#include "screens/prom/prom_files.h"
#include "shared/error_report.h"

namespace {

// Offsets in the 30-byte record: 0 the division code, 1 to 18 the number padded with spaces, 19
// the superseded flag, 20 to 27 the name, 28 the extension, 29 the version.
constexpr uint16_t kRecordLength = 30;
constexpr int kKeyBufferSize = 256;
constexpr int kNumberWidth = 18;
constexpr int kKeyPrefix = 3;
constexpr int kSupersededAt = 19;
constexpr int kNameAt = 20;
constexpr int kNameWidth = 8;
constexpr int kExtensionAt = 28;
constexpr int kVersionAt = 29;
const QString kDefaultDivisionCode = QStringLiteral("1");

char DivisionCode(const BulletinParts& parts, const CPromRecord& prom) {
    const QString ini = CMakePrefixIni().Path();
    QString value;
    if (!parts.division.isEmpty()) {
        value = platform::GetProfileString(ini, QStringLiteral("Division to Code"), parts.division,
                                           kDefaultDivisionCode);
    } else if (!prom.Divisions.isEmpty() && !prom.Divisions.first().isEmpty()) {
        const QString division = prom.Divisions.first().left(1);
        value = platform::GetProfileString(ini, QStringLiteral("Unmapped Codes"), division, division);
    }
    // An empty profile value also becomes "1"; at(0) below needs a character to read.
    if (value.isEmpty()) value = kDefaultDivisionCode;
    return platform::ToCp1252(value.left(1)).at(0);
}

}  // namespace

// "95-02-02(HARLAN)" gives the number "950202" and the division "HARLAN". Without a ")" the
// division runs to the end of the text, because a length of -1 makes mid take the rest.
BulletinParts SplitBulletinText(const QString& text) {
    BulletinParts parts;
    const qsizetype open = text.indexOf(QLatin1Char('('));
    for (const QChar c : text.left(open < 0 ? text.size() : open)) {
        if (c.isLetterOrNumber()) parts.number += c;
    }
    if (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
        parts.division = text.mid(open + 1, close < 0 ? -1 : close - open - 1);
    }
    return parts;
}

int LookupTsbBulletin(const QString& bulletinText, const CPromRecord& prom, QWidget* owner) {
    const QString path = prom_files::PathOf(QStringLiteral("TSBLKUP.IDX"));
    CBtrieveFile file;
    const CBtrieveApi* api = GetBtrieveApi();
    // When the Btrieve library is not loaded the open is skipped, and the file-not-open status
    // takes the same error path as a failed open.
    int16_t status =
        api && api->IsLoaded() ? file.Open(path, platform::kOpenNormal) : platform::kStatusFileNotOpen;
    if (status != platform::kStatusOk) {
        ReportError(uint32_t(uint16_t(status)), kSourceDatabase, path, ZOV_HERE);
        return -1;
    }
    const BulletinParts parts = SplitBulletinText(bulletinText);
    // Padded to the full 18 bytes so that it compares byte for byte with the record's number, and
    // so that even an empty number has the three bytes copied into the key.
    const QByteArray number =
        platform::ToCp1252(parts.number).left(kNumberWidth).leftJustified(kNumberWidth, ' ');
    const char division = DivisionCode(parts, prom);

    std::array<uint8_t, kKeyBufferSize> key{};
    // The key is the division code and the number's first three characters: code 1 with "950202"
    // gives "1950", followed by zeros.
    key[0] = uint8_t(division);
    std::copy_n(number.begin(), kKeyPrefix, key.begin() + 1);
    std::array<uint8_t, kRecordLength> record{};
    bool found = false;
    // The first call looks for the key itself; later calls step on from the record just read,
    // since several numbers can share the three characters.
    uint16_t operation = platform::kOpGetEqual;
    while (!found) {
        uint16_t length = kRecordLength;
        record.fill(0);
        status = file.Call(operation, record.data(), &length, key.data(), 0);
        // A short record is treated as a fault, as the offsets past its end would yield only the
        // zero fill.
        if (status == platform::kStatusOk && length < kRecordLength) status = platform::kStatusIoError;
        if (status != platform::kStatusOk) break;
        const QByteArray bytes(reinterpret_cast<const char*>(record.data()), kRecordLength);
        // Leaving here keeps the status at OK, which the code below takes as a missing bulletin
        // and not as a database fault.
        if (bytes[0] != division || bytes.mid(1, kKeyPrefix) != number.left(kKeyPrefix)) break;
        found = bytes.mid(1, kNumberWidth) == number;
        operation = platform::kOpGetNext;
    }
    if (!found) {
        if (status != platform::kStatusOk && status != platform::kStatusKeyNotFound &&
            status != platform::kStatusEndOfFile) {
            ReportError(uint32_t(uint16_t(status)), kSourceDatabase, path, ZOV_HERE);
        } else {
            platform::MessageBox(
                owner,
                QStringLiteral("Unable to locate '") + bulletinText + QStringLiteral("' in TSBLKUP.IDX."),
                QString(), platform::MB_OK);
        }
        return -1;
    }
    if (record[kSupersededAt] == 'Y') {
        const QString text = QStringLiteral(
                                 "Bulletin #%1 has been superseded by a new bulletin.\n"
                                 "The new bulletin will be displayed.")
                                 .arg(bulletinText);
        if (platform::MessageBox(owner, text, QStringLiteral("Superseded TSB"), platform::MB_OKCANCEL) !=
            platform::IDOK)
            return -1;
    }
    QByteArray name(reinterpret_cast<const char*>(record.data()) + kNameAt, kNameWidth);
    while (name.endsWith(' '))
        name.chop(1);
    // The name "ABC" with extension "T" and version "2" becomes "ABC.T 2".
    g_navigationState.chosenFileName = platform::FromCp1252(name) + QLatin1Char('.') +
                                       QChar(record[kExtensionAt]) + QLatin1Char(' ') +
                                       QChar(record[kVersionAt]);
    g_navigationState.chosenTitle.clear();
    return 0;
}
