// What the print dialogs hand to the article view's print jobs.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "documents/article/stored_position.h"
#include "platform/printers.h"

class CArticleView;

enum PrintContentKind : uint16_t {
    kContentTextWithoutFigures = 0,
    kContentTextWithFigures = 1,
    kContentFiguresOnly = 2,
    kContentTablesOnly = 3,
};
enum PrintRangeKind : uint16_t {
    kRangeEntireArticle = 0,
    kRangeMarkedBlock = 1,
    kRangeScreen = 2,
    kRangeHeading = 3,
};
// A stored position of -1: the article's first or last line.
inline constexpr StoredPosition kWholeArticlePosition = 0xFFFFFFFFu;

struct ArticlePrintRequest {
    CArticleView* view = nullptr;
    const platform::PrinterMode* mode = nullptr;  // its copies are the number of copies
    QString port;
    QString driver;
    QString device;  // empty: the default printer
    StoredPosition end = kWholeArticlePosition;
    StoredPosition start = kWholeArticlePosition;
    uint16_t content = kContentTextWithFigures;
    uint16_t range = kRangeEntireArticle;
};

struct PrintRangeEntry {
    uint16_t range = kRangeHeading;
    uint16_t content = kContentFiguresOnly;
    StoredPosition start = 0;
    StoredPosition end = kWholeArticlePosition;
    bool legal = false;
};

struct FigurePrintRequest {
    CArticleView* view = nullptr;
    const platform::PrinterMode* mode = nullptr;
    bool screenOnly = false;
    QString port;
    QString driver;
    QString device;
};
