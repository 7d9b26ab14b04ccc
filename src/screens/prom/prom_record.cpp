#include "screens/prom/prom_record.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "data/text_trim.h"
#include "platform/code_page.h"

namespace {

// One fixed-width field of the record.
struct Field {
    int offset;
    int width;
};

constexpr Field kPromKey{0, 8};
constexpr Field kEcmNumber{8, 8};
constexpr Field kBroadcastCode{20, 4};
constexpr Field kPromNumber{32, 8};
constexpr Field kExternalId{40, 8};
constexpr Field kScanToolId{48, 4};
constexpr Field kCalibrationDate{52, 6};
constexpr int kReleaseStatusAt = 58;
constexpr Field kReleaseComments{59, 40};
constexpr int kSuccessorFlagAt = 99;
constexpr Field kSuccessorKey{100, 8};
constexpr int kVehicleTypeAt = 108;
constexpr Field kDivisions{109, 15};
constexpr Field kBodyCodes{124, 107};
constexpr Field kEngineRpo{234, 4};
constexpr int kTransmissionAt = 238;
constexpr Field kTransmissions{239, 14};
constexpr Field kEmissionMarket{253, 3};
constexpr Field kEmissions{256, 14};
constexpr Field kAxleRatios{270, 24};
constexpr Field kTires{294, 14};
constexpr Field kSpecials{309, 14};
constexpr Field kComment1{323, 75};
constexpr Field kComment2{398, 75};

// The field's bytes up to its first NUL; what lies beyond the buffer reads as nothing.
QByteArray Bytes(QByteArrayView raw, Field field) {
    if (field.offset >= raw.size()) return {};
    QByteArrayView view =
        raw.sliced(field.offset, std::min<qsizetype>(field.width, raw.size() - field.offset));
    const qsizetype nul = view.indexOf('\0');
    return (nul < 0 ? view : view.first(nul)).toByteArray();
}

QString Text(QByteArrayView raw, Field field) {
    return platform::FromCp1252(Bytes(raw, field));
}

char ByteAt(QByteArrayView raw, int offset) {
    return offset < raw.size() ? raw[offset] : '\0';
}

QStringList List(QByteArrayView raw, Field field) {
    QStringList list;
    SplitCommaList(Text(raw, field), list);
    return list;
}

bool IsOneOf(const QByteArray& value, std::initializer_list<const char*> texts) {
    for (const char* text : texts)
        if (value == text) return true;
    return false;
}

uint16_t ReleaseStatusOf(char code) {
    switch (code) {
        case 'D':
            return kReleaseDesignLevel;
        case 'F':
            return kReleaseFieldFix;
        case 'P':
            return kReleaseInitial;
        case 'S':
            return kReleaseSupersession;
        default:
            return kReleaseUnknown;
    }
}

uint16_t VehicleTypeOf(char code) {
    switch (code) {
        case 'C':
            return kVehicleCar;
        case 'T':
            return kVehicleTruck;
        case '*':
            return kVehicleCarAndTruck;
        default:
            return kVehicleUnknown;
    }
}

}  // namespace

int YearRefOfCode(char code) {
    if (code == '\0') return kNoYear;
    const char* at = std::strchr(ModelYearCodes, code);
    return at ? int(at - ModelYearCodes) : kNoYear;
}

int YearRefOfYear(const QString& year) {
    bool ok = false;
    const int value = year.toInt(&ok);
    if (!ok || year.size() != 4) return kNoYear;
    const int ref = value - kFirstModelYear;
    return ref >= 0 && ref < kModelYearCount ? ref : kNoYear;
}

QString YearOfRef(int yearRef) {
    if (yearRef < 0 || yearRef >= kModelYearCount) return {};
    return QString::number(kFirstModelYear + yearRef);
}

void SplitCommaList(const QString& text, QStringList& list) {
    for (const QString& piece : text.split(QLatin1Char(',')))
        if (!piece.isEmpty()) list.append(piece);
}

QString FormatCalibrationDate(const QString& date) {
    return date.left(2) + QLatin1Char('/') + date.mid(2, 2) + QLatin1Char('/') + date.mid(4, 2);
}

void ParsePromRecord(QByteArrayView raw, CPromRecord& record) {
    record.PromKey = Bytes(raw, kPromKey);
    record.SuccessorKey = Bytes(raw, kSuccessorKey);
    record.YearRef = YearRefOfCode(ByteAt(raw, kPromKey.offset));
    record.ModelYear = record.YearRef == kNoYear ? QStringLiteral("0000") : YearOfRef(record.YearRef);
    record.BroadcastCode = Text(raw, kBroadcastCode);
    record.ExternalId = Text(raw, kExternalId);
    record.ScanToolId = Text(raw, kScanToolId);
    record.PromNumber = Text(raw, kPromNumber);
    record.CalibrationDate = Text(raw, kCalibrationDate);
    record.EcmNumber = Text(raw, kEcmNumber);
    record.HasSuccessor = ByteAt(raw, kSuccessorFlagAt) == 'T';

    const char transmission = ByteAt(raw, kTransmissionAt);
    record.ManualTransmission = transmission == 'M' || transmission == '*';
    record.AutomaticTransmission = transmission == 'A' || transmission == '*';
    // The market is compared over its full width, NUL included.
    QByteArray market = raw.size() >= kEmissionMarket.offset + kEmissionMarket.width
                            ? raw.sliced(kEmissionMarket.offset, kEmissionMarket.width).toByteArray()
                            : QByteArray();
    record.Federal = IsOneOf(market, {"FED", "F/A", "*  "});
    record.Nationwide = IsOneOf(market, {"NAT", "*  "});
    record.California = IsOneOf(market, {"CAL", "*  "});
    record.Altitude = IsOneOf(market, {"ALT", "F/A", "*  "});
    record.Export = IsOneOf(market, {"EXP", "*  "});

    record.BodyCodes = List(raw, kBodyCodes);
    record.Divisions = List(raw, kDivisions);
    record.EngineRpo = Text(raw, kEngineRpo);
    record.Emissions = List(raw, kEmissions);
    record.Transmissions = List(raw, kTransmissions);
    record.AxleRatios = List(raw, kAxleRatios);
    record.Tires = List(raw, kTires);
    record.Specials = List(raw, kSpecials);
    record.CommentLines = QStringList{Text(raw, kComment1), Text(raw, kComment2)};

    QString comments = Text(raw, kReleaseComments);
    TrimLeadingBlanks(comments);
    record.ReleaseComments = comments.isEmpty() ? QStringLiteral("None") : comments;
    record.ReleaseStatus = ReleaseStatusOf(ByteAt(raw, kReleaseStatusAt));
    record.VehicleType = VehicleTypeOf(ByteAt(raw, kVehicleTypeAt));
}
