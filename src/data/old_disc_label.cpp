// The fixed-line label of older discs: TLVE in the disc's root, lines of at most 80 characters.
// Line 3 is the set description; line 4 holds the set code (0-2), the sequence number (3-5), the
// disc number digit (9) and the number of discs (12). PRODUCTS.FLE lists the products beside it.
#include <optional>

#include "data/disc_label.h"
#include "data/disc_mediator.h"
#include "data/disc_text.h"
#include "platform/code_page.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace {

constexpr uint16_t kLineBuffer = 83;  // 80 characters, CR LF and the NUL
constexpr int kDisplayIdLength = 8;
constexpr qsizetype kSequenceStart = 3;
constexpr qsizetype kCodeLength = 3;
constexpr qsizetype kDiscDigit = 9;
constexpr qsizetype kDiscCount = 12;
constexpr qsizetype kProductDescriptionStart = 4;
constexpr uint32_t kUnableToRead = 2;

// One line without its line end; none at the end of the file or on a read failure.
std::optional<QString> ReadLine(CDosFile& file) {
    char buffer[kLineBuffer];
    bool atEnd = false;
    if (!file.Read(buffer, kLineBuffer, &atEnd)) return std::nullopt;
    QString line = platform::FromCp1252(buffer);
    if (line.isEmpty() && atEnd) return std::nullopt;
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

}  // namespace

bool CDiscLabel::ReadOldLabel(const QString& dir, CDiscMediator& mediator) {
    const QString path = JoinPath(dir, QStringLiteral("TLVE"));
    CDosFile file;
    if (!file.Open(path, platform::OF_READ | platform::OF_SHARE_DENY_WRITE, false, false)) return false;

    const auto reportUnreadable = [&] {
        mediator.Report(kUnableToRead, kSourceDvFile, path, nullptr, kReportBrief, ZOV_HERE);
    };
    std::optional<QString> lines[4];
    for (auto& line : lines) {
        line = ReadLine(file);
        if (!line) {
            reportUnreadable();
            break;
        }
    }
    file.Close();

    if (lines[2]) {
        setDescription = *lines[2];
        displayId = setDescription.left(kDisplayIdLength);
    }
    if (lines[3]) {
        const QString& line = *lines[3];
        setCode = line.left(kCodeLength);
        sequenceNumber = line.mid(kSequenceStart, kCodeLength);
        if (line.size() > kDiscDigit) {
            const QChar digit = line[kDiscDigit];
            discNumber = digit.isDigit() ? static_cast<uint8_t>(digit.digitValue()) : 0;
            displayId += digit;
        }
        discsInSet = line.mid(kDiscCount, 1);
    }
    directory = dir;

    CDosFile list;
    if (list.Open(JoinPath(dir, QStringLiteral("PRODUCTS.FLE")),
                  platform::OF_READ | platform::OF_SHARE_DENY_WRITE, false, false)) {
        while (const auto line = ReadLine(list)) {
            if (line->trimmed().isEmpty()) continue;
            LabelProduct product;
            product.code = line->left(kCodeLength);
            product.description = line->mid(kProductDescriptionStart);
            products.append(product);
        }
        list.Close();
    } else {
        LabelProduct product;
        product.code = setCode;
        product.description = setDescription;
        products.append(product);
    }
    return true;
}
