// The error reporter. Every module reports a failure here and then returns its own failure value;
// the reporter never stops the program. A report carries the error number and source, the caller's
// message, and the caller's source line, file and build stamp (ZOV_HERE supplies the last three).
// Settings come from erreport.ini, read afresh for every report.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;
class CScreenScaler;

// Error sources.
enum ErrorSource : uint16_t {
    kSourceDatabase = 0,
    kSourceImageLibrary = 1,
    kSourceOperatingSystem = 2,
    kSourceProgram = 3,
    kSourceFileException = 4,
    kSourceDos = 5,
    kSourceIndex = 6,
    kSourceMci = 7,
    kSourceTarnex = 8,
    kSourceCrystalReports = 9,
    kSourceDvFile = 10,
    kSourceWorkstationSetup = 11,
    kSourcePsnkmult = 12,
    kSourceOle = 13,
};

// Report modes of ReportErrorEx.
enum ReportMode : uint16_t { kReportFull = 0, kReportBrief = 1, kReportLogOnly = 2 };

// The build stamp of the program, shown as "Released on:".
const char* BuildStamp();
#define ZOV_HERE __LINE__, __FILE_NAME__, BuildStamp()

void ReportError(uint32_t number, uint16_t source, const QString& message, int line, const char* file,
                 const char* stamp);
void ReportErrorBrief(uint32_t number, uint16_t source, const QString& message, int line, const char* file,
                      const char* stamp);
void LogError(uint32_t number, uint16_t source, const QString& message, int line, const char* file,
              const char* stamp);

// The common entry: no owner means the active window.
void ReportErrorEx(uint32_t number, uint16_t source, const QString& message, QWidget* owner,
                   const QString& errorReportIniPath, CScreenScaler* scaler, uint16_t mode, int line,
                   const char* file, const char* stamp);

// String identifier of the text of an error: 22000 + 300 x source + number (Index numbers count from 7000).
uint16_t ErrorTextResourceId(uint16_t source, uint32_t number);
// The error number whose text is the given string identifier (the inverse of ErrorTextResourceId).
uint32_t ErrorNumberFromId(uint32_t messageId, uint16_t source);
