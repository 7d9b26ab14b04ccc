// A PROM as the PROM screens and the printout show it: the fields of one 473-byte record of a
// model year's roms.idx, parsed into texts, flags and lists. Plain value; whoever holds one owns it.
// Parsing never fails: every field is read within the record, a short buffer reads as blanks.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <cstdint>

// Position i is the code of model year 1980 + i.
inline constexpr char ModelYearCodes[] = "ABCDEFGHJKLMNPRSTVWXY123456789";
inline constexpr int kFirstModelYear = 1980;
inline constexpr int kModelYearCount = int(sizeof(ModelYearCodes)) - 1;
// A year reference that names no year.
inline constexpr int kNoYear = -1;

inline constexpr int kPromRecordLength = 473;
inline constexpr int kPromKeyLength = 8;

// The year reference of a year code, or kNoYear.
int YearRefOfCode(char code);
// The year reference of a four-digit year, or kNoYear outside the table.
int YearRefOfYear(const QString& year);
// "1995" for its reference; empty for kNoYear.
QString YearOfRef(int yearRef);

enum ReleaseStatus : uint16_t {
    kReleaseDesignLevel = 0,
    kReleaseFieldFix = 1,
    kReleaseInitial = 2,
    kReleaseSupersession = 3,
    kReleaseUnknown = 4,
};

enum VehicleType : uint16_t {
    kVehicleCar = 0,
    kVehicleTruck = 1,
    kVehicleCarAndTruck = 2,
    kVehicleUnknown = 3
};

struct CPromRecord {
    QByteArray PromKey;
    QByteArray SuccessorKey;
    uint32_t RecordNumber = 0;
    int YearRef = kNoYear;
    QString ModelYear;
    QString BroadcastCode, ExternalId, ScanToolId, PromNumber, CalibrationDate, EcmNumber;
    bool HasSuccessor = false;
    bool ManualTransmission = false;
    bool AutomaticTransmission = false;
    bool Federal = false, Nationwide = false, California = false, Altitude = false, Export = false;
    QStringList BodyCodes;
    QStringList Divisions;
    QString EngineRpo;
    QStringList Emissions, Transmissions, AxleRatios, Tires, Specials;
    QStringList CommentLines;  // always two
    QString ReleaseComments;
    uint16_t ReleaseStatus = kReleaseUnknown;
    uint16_t VehicleType = kVehicleUnknown;
};

// Fills every field but RecordNumber from the raw record.
void ParsePromRecord(QByteArrayView raw, CPromRecord& record);
// The non-empty pieces between commas, blanks kept.
void SplitCommaList(const QString& text, QStringList& list);
// "07/07/82" from "070782": the three pairs of a calibration date.
QString FormatCalibrationDate(const QString& date);
