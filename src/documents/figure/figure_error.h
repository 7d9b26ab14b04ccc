// Raster errors as the user sees them. CFigureError holds one error until it is reported; each raster
// view owns one. CheckRasterErrors drains the raster library's error stack: every code on it, oldest
// first, becomes one report of error 0 of the image library source ("Image library errors."), whose
// message is the code's text, or "Unknown error." for a code without one, followed by the code.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class CRasterLibrary;

// The text of a raster error code; none for a code without one.
std::optional<QString> RasterErrorText(int16_t code);
// "%s (Raster Error %i)." with the code's text, or "Unknown error. (Raster Error %i).".
QString RasterErrorMessage(int16_t code);

class CFigureError {
public:
    static constexpr int16_t kDrainStack = 1;

    void SetError(uint16_t number, uint16_t source, const QString& message);
    // Reports the stored error once, when one is pending.
    void ReportPendingError();
    // Kind 1 reports every error on the library's stack and clears it (the clear's result);
    // any other kind does nothing and gives the kind back.
    int32_t CheckRasterErrors(int16_t kind, CRasterLibrary& library);

    bool IsPending() const { return pending_; }
    uint16_t Number() const { return number_; }
    uint16_t Source() const { return source_; }
    const QString& Message() const { return message_; }

private:
    bool pending_ = false;
    uint16_t number_ = 0;
    uint16_t source_ = 0;
    QString message_;
};
