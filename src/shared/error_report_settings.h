// The settings of the error reporter, kept in erreport.ini (host directory):
//   [PRODUCT]  Caption, Version       caption of every report box; version (written, not used)
//   [Verbose]  Verbose=YES|NO         full technical text in ReportError's box
//   [LogFile]  LogToFile=YES|NO       ReportError also appends to the log
//              LogFile=name           the error log (a bare name lies in the current directory)
// "YES" is compared without regard to case; anything else is NO. Values are cut to 127 characters.
//
// A settings object is made for one report (or one dialog) and holds only the path; every read goes
// to the file. Writes that fail show "Unable to save ini parameters." and return false.
#pragma once

#include <QString>
#include <memory>

struct ErrorLogOptions {
    bool verbose = false;
    bool logToFile = false;
    QString logFileName;
};

struct ErrorReportProduct {
    QString caption;
    QString version;
};

class CErrorReportSettings {
public:
    explicit CErrorReportSettings(const QString& iniPath) : valid_(true), iniPath_(iniPath) {}

    bool IsValid() const { return valid_; }
    QString IniPath() const { return iniPath_; }

    // Each gives false (and leaves the output alone, or writes nothing) when the object is not valid.
    bool ReadLogOptions(ErrorLogOptions& options) const;
    bool WriteLogOptions(const ErrorLogOptions& options) const;
    bool ReadProductInfo(ErrorReportProduct& product) const;
    bool WriteProductInfo(const ErrorReportProduct& product) const;

private:
    bool valid_ = false;
    QString iniPath_;
};

// A settings object for the path; null when memory runs out.
std::unique_ptr<CErrorReportSettings> CreateErrorReportSettings(const QString& iniPath);

// Writes [PRODUCT] Caption and Version at start-up. True when both were written, or when no
// settings object could be made.
bool SetErrorReportProduct(const QString& iniPath, const QString& caption, const QString& version);
