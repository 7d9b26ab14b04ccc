// The print lines: one object per line record of an article, made for the line's type, that knows
// its height on the printer, whether it fits on the page and how to print itself at a y position.
// Coordinates are printer device units, y growing down from the top of the printable area.
//
// Module state belongs to the one running job (a second job cannot start while one runs): the
// device, the page rectangle, the draft mode ([Printer] DraftMode of the shared INI: 0 the article
// table face for everything, 1 the printer's own font for text with table characters in a table
// face matched to its width, 2 the printer's own font only) and the fonts, made once per job.
// Figure lines decode their figure once and print it at the size worked out from its resolution.
// Failures: a figure that cannot be read leaves its error in the line, and AfterPrint reports
// "Unable to render the figure".
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/raster_provider.h"

class CRasterLibrary;
namespace platform {
class PrinterDevice;
}

enum PrintDraftMode : int16_t { kDraftTrueType = 0, kDraftHybrid = 1, kDraftPrinterFont = 2 };

class CPrintLine {
public:
    virtual ~CPrintLine() = default;
    virtual void SetFromRecord(QByteArrayView record);
    virtual QString GetFileName() const { return {}; }
    virtual int GetHeight(int y);
    virtual const QByteArray& GetText() const { return text_; }
    virtual QFont GetFont() const;
    virtual int Print(int y);
    virtual bool FitsOnPage(int y);
    virtual int GetIndent() const { return 0; }
    virtual void AfterPrint() {}
    int16_t Error() const { return error_; }

protected:
    // Prints the text at y from the page's left plus the indent; both passes in draft mode 1.
    void PrintText(int y);
    QByteArray text_;
    int16_t error_ = 0;
};

class CPrintTextLine : public CPrintLine {};
class CPrintLine5 : public CPrintLine {};
class CPrintLine10 : public CPrintLine {};

class CPrintHeadingLine : public CPrintLine {
public:
    QFont GetFont() const override;
    int GetHeight(int y) override;
    int Print(int y) override;
};

class CPrintSubheadingLine : public CPrintLine {
public:
    QFont GetFont() const override;
};

class CPrintLine3 : public CPrintLine {
public:
    int GetHeight(int) override { return 0; }
    int Print(int y) override { return y; }
};

class CPrintLine12 : public CPrintLine {
public:
    void SetFromRecord(QByteArrayView record) override;
};

class CPrintLinkedLine : public CPrintLine {
public:
    void SetFromRecord(QByteArrayView record) override;
    QString GetFileName() const override { return fileName_; }

protected:
    QString fileName_;
};

class CPrintLinkLine : public CPrintLinkedLine {};

class CPrintFigureLine : public CPrintLinkedLine {
public:
    ~CPrintFigureLine() override;
    void SetFromRecord(QByteArrayView record) override;
    int GetHeight(int y) override;
    int Print(int y) override;
    void AfterPrint() override;

private:
    bool LoadImage();
    QSize PrintSize(int startY);
    bool imageLoaded_ = false;
    bool triedLoad_ = false;
    platform::RasterHandle image_ = 0;
    int32_t imageWidth_ = 0;
    int32_t imageHeight_ = 0;
};

// The print size of a figure: at its physical size, reduced to fit a page and by the reduction
// limit, or larger to fill what is left of the page, up to the enlargement limit.
struct FigureScaleInput {
    int printerDpi = 300;
    double imageDpi = 0;  // 0: unknown, the printer's
    QSize image;
    QSize page;  // the page rectangle's width and height
    int indent = 0;
    int textLineHeight = 0;
    int startY = 0;
    int reductionPercent = 75;
    int enlargementPercent = 150;
};
QSize FigurePrintSize(const FigureScaleInput& input);

void InitPrintLines();
// The library that figure lines print through (none: figures print as their captions).
void SetPrintLineRasterLibrary(CRasterLibrary* library);
void StartPrintLines(platform::PrinterDevice* device, const QRect& pageRect);
void SetPrintFigures(bool print);
// A print line for the record, or null (a record of another key, or a type without a print line).
std::unique_ptr<CPrintLine> CreatePrintLine(QByteArrayView record);
void FreePrintLineFonts();
QFont GetPrinterTextFont();
// A font as the print jobs make them: face, points at the device's resolution, bold or medium.
QFont MakePrinterFont(const QString& face, int points, bool bold, int logPixelsY);
