/*
 * Turns raster library codes into sentences by a table search and passes them to ReportError
 * through a one-error store. SetError fills the store and marks it pending; ReportPendingError
 * hands it on and takes the mark away. CheckRasterErrors runs that pair once for each code, so no
 * code overwrites another that has not been reported yet.
 */
#include "documents/figure/figure_error.h"

#include <array>

#include "documents/figure/raster_library.h"
#include "platform/raster_errors.h"
#include "shared/error_report.h"

namespace {

constexpr uint16_t kImageLibraryErrors = 0;
constexpr const char* kModule = "figerr";

struct RasterErrorEntry {
    int16_t code;
    const char* text;
};

// Searched from the first entry; the first entry with the code gives its text.
constexpr std::array kRasterErrors = {
    RasterErrorEntry{0, "Success"},
    RasterErrorEntry{-1, "Failure"},
    RasterErrorEntry{-1000, "Global memory has been depleted"},
    RasterErrorEntry{platform::kRasterBadDimensions, "Image dimensions are out of range"},
    RasterErrorEntry{-2010, "Could not detect the format of this file"},
    RasterErrorEntry{-2030, "File open failed"},
    RasterErrorEntry{-2100, "Can't read file"},
    RasterErrorEntry{-2400, "Group 4 premature EOF"},
    RasterErrorEntry{-2402, "Group 4 invalid 2D code"},
    RasterErrorEntry{-2450, "Invalid TIFF tag"},
    RasterErrorEntry{-2459, "TIFF required information missing"},
    RasterErrorEntry{-2460, "TIFF compression is not supported"},
    RasterErrorEntry{platform::kRasterBadArgument, "Argument out of range"},
    RasterErrorEntry{-3020, "Memory alloc failed"},
    RasterErrorEntry{-3060, "Invalid handle"},
    RasterErrorEntry{-6010, "CreateWindow failed"},
    RasterErrorEntry{-9999, ""},
};

}  // namespace

std::optional<QString> RasterErrorText(int16_t code) {
    for (const RasterErrorEntry& entry : kRasterErrors)
        if (entry.code == code) return QString::fromLatin1(entry.text);
    return std::nullopt;
}

QString RasterErrorMessage(int16_t code) {
    // A table code such as -2030 gives "File open failed (Raster Error -2030).". The two arg calls
    // are chained, so a table text must not contain a marker such as %1 itself: the second call
    // would replace it.
    if (const auto text = RasterErrorText(code))
        return QStringLiteral("%1 (Raster Error %2).").arg(*text).arg(code);
    return QStringLiteral("Unknown error. (Raster Error %1).").arg(code);
}

void CFigureError::SetError(uint16_t number, uint16_t source, const QString& message) {
    number_ = number;
    source_ = source;
    message_ = message;
    pending_ = true;
}

void CFigureError::ReportPendingError() {
    if (!pending_) return;
    ReportError(number_, source_, message_, __LINE__, kModule, BuildStamp());
    // Only the mark goes; number, source and message stay readable until the next SetError.
    pending_ = false;
}

int32_t CFigureError::CheckRasterErrors(int16_t kind, CRasterLibrary& library) {
    if (kind != kDrainStack) return kind;
    const int count = library.ErrorCheck();
    for (int i = 0; i < count; ++i) {
        int16_t code = 0;
        library.ErrorGet(i, &code);
        SetError(kImageLibraryErrors, kSourceImageLibrary, RasterErrorMessage(code));
        ReportPendingError();
    }
    // Cleared after the loop, since ErrorGet reads the stack by index and the codes must still be
    // on it.
    return library.ErrorClear();
}
