/*
 * Maps the error log options and the product details to keys of an INI file. Section and key names
 * come from the program's string table by identifier, so reads and writes share the same names.
 * Reads fall back to a default for each key, while a failed write shows one message box and gives
 * false. No values are cached between calls; the object holds just the path and its validity flag.
 */
#include "shared/error_report_settings.h"

#include <new>

#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/string_table.h"

namespace {

// String identifiers of the INI names and of the reporter's own texts.
enum : unsigned {
    kProductSection = 21769,
    kCaptionKey = 21770,
    kVersionKey = 21771,
    kVerboseSection = 21772,
    kVerboseKey = 21773,
    kLogToFileKey = 21774,
    kLogFileSection = 21775,
    kUnableToSaveText = 21776,
    kMechanismName = 21777,
    kLogFileKey = 21778,
};

// The reads used buffers of 128 characters.
constexpr int kValueLimit = 127;

QString S(unsigned id) {
    return platform::ProgramString(id);
}

// The default goes through the same cut to kValueLimit as a value from the file.
QString Read(const QString& ini, unsigned section, unsigned key, const QString& defaultValue) {
    return platform::GetProfileString(ini, S(section), S(key), defaultValue).left(kValueLimit);
}

// A missing key reads as its default "NO", so both options are off until the file says otherwise.
bool IsYes(const QString& value) {
    return value.compare(QStringLiteral("YES"), Qt::CaseInsensitive) == 0;
}

QString YesNo(bool value) {
    return value ? QStringLiteral("YES") : QStringLiteral("NO");
}

bool Write(const QString& ini, unsigned section, unsigned key, const QString& value) {
    return platform::WriteProfileString(ini, S(section), S(key), value);
}

bool ReportUnsaved() {
    platform::MessageBox(nullptr, S(kUnableToSaveText), S(kMechanismName), platform::MB_OK);
    return false;
}

}  // namespace

bool CErrorReportSettings::ReadLogOptions(ErrorLogOptions& options) const {
    if (!valid_) return false;
    options.verbose = IsYes(Read(iniPath_, kVerboseSection, kVerboseKey, QStringLiteral("NO")));
    options.logToFile = IsYes(Read(iniPath_, kLogFileSection, kLogToFileKey, QStringLiteral("NO")));
    options.logFileName = Read(iniPath_, kLogFileSection, kLogFileKey, QString());
    return true;
}

bool CErrorReportSettings::WriteLogOptions(const ErrorLogOptions& options) const {
    if (!valid_) return false;
    // The writes stop at the first failure, and earlier ones are not undone: if the second fails,
    // the verbose setting is already stored and the log file name is not attempted.
    if (!Write(iniPath_, kVerboseSection, kVerboseKey, YesNo(options.verbose)) ||
        !Write(iniPath_, kLogFileSection, kLogToFileKey, YesNo(options.logToFile)) ||
        !Write(iniPath_, kLogFileSection, kLogFileKey, options.logFileName))
        return ReportUnsaved();
    return true;
}

bool CErrorReportSettings::ReadProductInfo(ErrorReportProduct& product) const {
    if (!valid_) return false;
    product.caption = Read(iniPath_, kProductSection, kCaptionKey, QString());
    // A missing version reads as the mechanism's name, whereas a missing caption reads as empty.
    product.version = Read(iniPath_, kProductSection, kVersionKey, S(kMechanismName));
    return true;
}

bool CErrorReportSettings::WriteProductInfo(const ErrorReportProduct& product) const {
    if (!valid_) return false;
    if (!Write(iniPath_, kProductSection, kCaptionKey, product.caption) ||
        !Write(iniPath_, kProductSection, kVersionKey, product.version))
        return ReportUnsaved();
    return true;
}

// Turns an allocation failure into null, so callers must test the result before using it.
std::unique_ptr<CErrorReportSettings> CreateErrorReportSettings(const QString& iniPath) {
    try {
        return std::make_unique<CErrorReportSettings>(iniPath);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool SetErrorReportProduct(const QString& iniPath, const QString& caption, const QString& version) {
    const auto settings = CreateErrorReportSettings(iniPath);
    // False therefore means that a write failed, and WriteProductInfo has then already shown its
    // box.
    return !settings || settings->WriteProductInfo({caption, version});
}
