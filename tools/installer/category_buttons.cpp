#include "category_buttons.h"

#include <algorithm>

#include "data/disc_text.h"
#include "index_files.h"
#include "ini_edits.h"
#include "platform/code_page.h"
#include "platform/dos_path.h"
#include "platform/record_page_file.h"

namespace installer {

namespace {

// INDEX2.IDX records: type, three codes (the last 16 bits), then a name of 40 characters.
constexpr int kNameRecordLength = 45;
constexpr int kNameOffset = 5;
constexpr int kNameLength = 40;
constexpr char kCategoryType = 5;
constexpr int kCategoryNameLength = 24;

// Where new buttons go, in the screen's unscaled pixels.
constexpr int kRowsPerColumn = 13;
constexpr int kFirstLeft = 8;
constexpr int kColumnWidth = 316;
constexpr int kFirstTop = 8;
constexpr int kRowHeight = 33;
constexpr int kTocLeft = 571;
constexpr int kTocTop = 444;
constexpr int kButtonColor = 1;

const QString kGeneral = QStringLiteral("General");
const QString kTopTen = QStringLiteral("TOP TEN");

QString ButtonSection(int n) {
    return QStringLiteral("Button%1").arg(n);
}

// The category list holds the first 24 characters of a name, and a button matches the categories
// that begin with its name: a longer name is cut back to its last whole word within them.
QString ButtonName(const QString& category) {
    if (category.size() <= kCategoryNameLength) return category;
    const QString listed = category.left(kCategoryNameLength);
    const qsizetype blank = listed.lastIndexOf(u' ');
    return (category[kCategoryNameLength] == u' ' || blank <= 0 ? listed : listed.left(blank)).trimmed();
}

// A button stands for every category whose name begins with the button's name.
bool IsNamed(const QString& category, const QStringList& buttons) {
    return std::any_of(buttons.begin(), buttons.end(), [&](const QString& button) {
        return !button.isEmpty() && category.startsWith(button, Qt::CaseInsensitive);
    });
}

void AddButton(IniEdits& buttons, int n, const QString& name) {
    const int slot = n - 1;
    const QString section = ButtonSection(n);
    buttons.set(section, QStringLiteral("Name"), name);
    buttons.set(section, QStringLiteral("Color"), QString::number(kButtonColor));
    buttons.set(section, QStringLiteral("Left"),
                QString::number(kFirstLeft + slot / kRowsPerColumn * kColumnWidth));
    buttons.set(section, QStringLiteral("Top"),
                QString::number(kFirstTop + slot % kRowsPerColumn * kRowHeight));
    for (const char* key : {"Point1x", "Point1y", "Point2x", "Point2y", "Point3x", "Point3y"})
        buttons.set(section, QString::fromLatin1(key), QStringLiteral("0"));
}

void WriteScreenDefaults(IniEdits& buttons) {
    const std::tuple<QString, const char*, int> defaults[] = {
        {kGeneral, "CharPadding", 7},
        {kGeneral, "WidthFactor", 7},
        {kGeneral, "BackgroundRed", 255},
        {kGeneral, "BackgroundGreen", 255},
        {kGeneral, "BackgroundBlue", 255},
        {QStringLiteral("TOC Button"), "Left", kTocLeft},
        {QStringLiteral("TOC Button"), "Top", kTocTop},
        {QStringLiteral("Bitmap"), "xOffset", 0},
        {QStringLiteral("Bitmap"), "yOffset", 0},
        {QStringLiteral("Callout Line"), "Red", 0},
        {QStringLiteral("Callout Line"), "Green", 0},
        {QStringLiteral("Callout Line"), "Blue", 0},
    };
    for (const auto& [section, key, value] : defaults)
        buttons.addMissing(section, QString::fromLatin1(key), QString::number(value));
}

}  // namespace

QStringList ReadCategoryNames(const QString& nameFileDosPath) {
    const QString real = platform::RealPath(nameFileDosPath);
    int16_t status = 0;
    const auto file = real.isEmpty() ? nullptr : platform::RecordPageFile::Open(real, &status);
    if (!file) return {};
    std::vector<std::pair<uint8_t, QString>> categories;
    for (const auto& record : file->records()) {
        if (record.data.size() < kNameRecordLength || record.data[0] != kCategoryType) continue;
        QByteArray bytes = record.data.mid(kNameOffset, kNameLength);
        if (const qsizetype end = bytes.indexOf('\0'); end >= 0) bytes.truncate(end);
        const QString name = platform::FromCp1252(bytes).trimmed();
        if (!name.isEmpty()) categories.emplace_back(uint8_t(record.data[1]), name);
    }
    std::stable_sort(categories.begin(), categories.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    for (const auto& [code, name] : categories)
        names.append(name);
    return names;
}

void WriteCategoryButtons(const Layout& layout, const QList<InstalledProduct>& products,
                          QStringList* failures, QStringList* notes) {
    QStringList categories;
    for (const InstalledProduct& installed : products) {
        const QString directory = IndexDestination(layout, installed);
        if (directory.isEmpty()) continue;
        const QStringList names = ReadCategoryNames(JoinPath(directory, QStringLiteral("INDEX2.IDX")));
        if (names.isEmpty())
            notes->append(installed.product.code + QStringLiteral(": no categories in INDEX2.IDX"));
        for (const QString& name : names) {
            if (!categories.contains(name, Qt::CaseInsensitive) &&
                name.compare(kTopTen, Qt::CaseInsensitive) != 0)
                categories.append(name);
        }
    }

    IniEdits buttons(JoinPath(layout.hostDirectory, QStringLiteral("ZOVBTN.INI")), failures);
    WriteScreenDefaults(buttons);
    const int count =
        std::clamp(buttons.value(kGeneral, QStringLiteral("ButtonCount")).toInt(), 0, kMaxCategoryButtons);
    QStringList named;
    for (int n = 1; n <= count; ++n)
        named.append(buttons.value(ButtonSection(n), QStringLiteral("Name")));
    int total = count;
    for (const QString& category : categories) {
        if (IsNamed(category.left(kCategoryNameLength), named)) continue;
        if (total == kMaxCategoryButtons) {
            notes->append(QStringLiteral("category %1: no room for another button").arg(category));
            continue;
        }
        AddButton(buttons, ++total, ButtonName(category));
        named.append(ButtonName(category));
    }
    if (total != count || !buttons.has(kGeneral, QStringLiteral("ButtonCount")))
        buttons.set(kGeneral, QStringLiteral("ButtonCount"), QString::number(total));
}

}  // namespace installer
