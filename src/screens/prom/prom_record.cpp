/*
 * Cuts a raw record into CPromRecord at fixed offsets and converts between year codes, year
 * references and four-digit years. ParsePromRecord reads texts through FieldText, lists through
 * List and SplitCommaList, and single code bytes through ByteAt; small tables map the status and
 * vehicle letters to enum values. A letter that its table lacks becomes the unknown value instead
 * of an error. RecordNumber stays as it was, so the caller has to set it.
 */
#include "screens/prom/prom_record.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "data/text_trim.h"
#include "screens/prom/record_field.h"

namespace {

// Each field is its offset and width in bytes. Ranges with no field, such as bytes 16 to 19, are
// not parsed.
constexpr RecordField kPromKey{0, 8};
constexpr RecordField kEcmNumber{8, 8};
constexpr RecordField kBroadcastCode{20, 4};
constexpr RecordField kPromNumber{32, 8};
constexpr RecordField kExternalId{40, 8};
constexpr RecordField kScanToolId{48, 4};
constexpr RecordField kCalibrationDate{52, 6};
constexpr int kReleaseStatusAt = 58;
constexpr RecordField kReleaseComments{59, 40};
constexpr int kSuccessorFlagAt = 99;
constexpr RecordField kSuccessorKey{100, 8};
constexpr int kVehicleTypeAt = 108;
constexpr RecordField kDivisions{109, 15};
constexpr RecordField kBodyCodes{124, 107};
constexpr RecordField kEngineRpo{234, 4};
constexpr int kTransmissionAt = 238;
constexpr RecordField kTransmissions{239, 14};
constexpr RecordField kEmissionMarket{253, 3};
constexpr RecordField kEmissions{256, 14};
constexpr RecordField kAxleRatios{270, 24};
constexpr RecordField kTires{294, 14};
constexpr RecordField kSpecials{309, 14};
constexpr RecordField kComment1{323, 75};
// Ends at 398 + 75 = 473, the record length, so a wider field would run past the record.
constexpr RecordField kComment2{398, 75};

// The NUL for an offset past the end matches none of the codes compared below, so a short record
// yields unset flags and unknown values.
char ByteAt(QByteArrayView raw, int offset) {
    return offset < raw.size() ? raw[offset] : '\0';
}

QStringList List(QByteArrayView raw, RecordField field) {
    QStringList list;
    SplitCommaList(FieldText(raw, field), list);
    return list;
}

bool IsOneOf(const QByteArray& value, std::initializer_list<const char*> texts) {
    for (const char* text : texts)
        if (value == text) return true;
    return false;
}

struct CodeValue {
    char code;
    uint16_t value;
};

// The value that a one-letter code of the record stands for; `otherwise` for any other letter.
uint16_t ValueOfCode(char code, std::initializer_list<CodeValue> table, uint16_t otherwise) {
    for (const CodeValue& entry : table)
        if (entry.code == code) return entry.value;
    return otherwise;
}

uint16_t ReleaseStatusOf(char code) {
    return ValueOfCode(code,
                       {{'D', kReleaseDesignLevel},
                        {'F', kReleaseFieldFix},
                        {'P', kReleaseInitial},
                        {'S', kReleaseSupersession}},
                       kReleaseUnknown);
}

uint16_t VehicleTypeOf(char code) {
    return ValueOfCode(code, {{'C', kVehicleCar}, {'T', kVehicleTruck}, {'*', kVehicleCarAndTruck}},
                       kVehicleUnknown);
}

}  // namespace

int YearRefOfCode(char code) {
    // strchr also finds the terminating NUL and would return index 30, one past the last year, so
    // NUL is turned away first. Code 'S' stands at index 15, model year 1995.
    if (code == '\0') return kNoYear;
    const char* at = std::strchr(ModelYearCodes, code);
    return at ? int(at - ModelYearCodes) : kNoYear;
}

int YearRefOfYear(const QString& year) {
    bool ok = false;
    const int value = year.toInt(&ok);
    // toInt accepts longer forms such as "01995", hence the length test. "1995" gives 15 and
    // "2009" gives 29, the last reference; "2010" would give 30 and is refused.
    if (!ok || year.size() != 4) return kNoYear;
    const int ref = value - kFirstModelYear;
    return ref >= 0 && ref < kModelYearCount ? ref : kNoYear;
}

QString YearOfRef(int yearRef) {
    if (yearRef < 0 || yearRef >= kModelYearCount) return {};
    return QString::number(kFirstModelYear + yearRef);
}

void SplitCommaList(const QString& text, QStringList& list) {
    // Appends without clearing the list first; "A,,B" adds "A" and "B".
    for (const QString& piece : text.split(QLatin1Char(',')))
        if (!piece.isEmpty()) list.append(piece);
}

QString FormatCalibrationDate(const QString& date) {
    // left and mid cope with short texts, so an empty date comes out as "//".
    return date.left(2) + QLatin1Char('/') + date.mid(2, 2) + QLatin1Char('/') + date.mid(4, 2);
}

void ParsePromRecord(QByteArrayView raw, CPromRecord& record) {
    record.PromKey = FieldBytes(raw, kPromKey);
    record.SuccessorKey = FieldBytes(raw, kSuccessorKey);
    // The first byte of the PROM key is the year code.
    record.YearRef = YearRefOfCode(ByteAt(raw, kPromKey.offset));
    record.ModelYear = record.YearRef == kNoYear ? QStringLiteral("0000") : YearOfRef(record.YearRef);
    record.BroadcastCode = FieldText(raw, kBroadcastCode);
    record.ExternalId = FieldText(raw, kExternalId);
    record.ScanToolId = FieldText(raw, kScanToolId);
    record.PromNumber = FieldText(raw, kPromNumber);
    record.CalibrationDate = FieldText(raw, kCalibrationDate);
    record.EcmNumber = FieldText(raw, kEcmNumber);
    record.HasSuccessor = ByteAt(raw, kSuccessorFlagAt) == 'T';

    const char transmission = ByteAt(raw, kTransmissionAt);
    // '*' sets both flags; a letter other than 'M', 'A' and '*' sets neither.
    record.ManualTransmission = transmission == 'M' || transmission == '*';
    record.AutomaticTransmission = transmission == 'A' || transmission == '*';
    // The market is compared over its full width, NUL included.
    QByteArray market = raw.size() >= kEmissionMarket.offset + kEmissionMarket.width
                            ? raw.sliced(kEmissionMarket.offset, kEmissionMarket.width).toByteArray()
                            : QByteArray();
    // One market can set several flags: "F/A" sets Federal and Altitude, and "*" with two blanks
    // sets all five. A record too short for the field leaves market empty and all five false.
    record.Federal = IsOneOf(market, {"FED", "F/A", "*  "});
    record.Nationwide = IsOneOf(market, {"NAT", "*  "});
    record.California = IsOneOf(market, {"CAL", "*  "});
    record.Altitude = IsOneOf(market, {"ALT", "F/A", "*  "});
    record.Export = IsOneOf(market, {"EXP", "*  "});

    record.BodyCodes = List(raw, kBodyCodes);
    record.Divisions = List(raw, kDivisions);
    record.EngineRpo = FieldText(raw, kEngineRpo);
    record.Emissions = List(raw, kEmissions);
    record.Transmissions = List(raw, kTransmissions);
    record.AxleRatios = List(raw, kAxleRatios);
    record.Tires = List(raw, kTires);
    record.Specials = List(raw, kSpecials);
    record.CommentLines = QStringList{FieldText(raw, kComment1), FieldText(raw, kComment2)};

    QString comments = FieldText(raw, kReleaseComments);
    // Leading blanks go first, so that a field of blanks alone counts as empty and shows "None".
    TrimLeadingBlanks(comments);
    record.ReleaseComments = comments.isEmpty() ? QStringLiteral("None") : comments;
    record.ReleaseStatus = ReleaseStatusOf(ByteAt(raw, kReleaseStatusAt));
    record.VehicleType = VehicleTypeOf(ByteAt(raw, kVehicleTypeAt));
}
