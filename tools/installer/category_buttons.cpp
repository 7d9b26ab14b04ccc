/*
 * Gives the installed products' categories their buttons in the host's ZOVBTN.INI. Category names
 * are collected from each product's INDEX2.IDX, then compared with the buttons already there; only
 * a category that none of them covers gets a new one. A new button takes its designed form if the
 * default file has one for it, otherwise a spare place. The list of present buttons grows with
 * each addition, so later categories are checked against earlier additions too.
 */
#include "category_buttons.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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
// One type byte, two one-byte codes and a two-byte code come to 5; with the 40 of the name that
// makes the record length of 45.
constexpr int kNameOffset = 5;
constexpr int kNameLength = 40;
constexpr char kCategoryType = 5;
constexpr int kCategoryNameLength = 24;

// Spare places of the designed layout (640 by 480), each clear of the designed buttons and callouts
// for a button up to 150 pixels wide (the last up to 120).
constexpr std::pair<int, int> kSparePlaces[] = {{470, 16}, {470, 50}, {470, 84}, {10, 300}};
constexpr int kSpareColor = 5;
constexpr int kPointKeys = 6;

const QString kGeneral = QStringLiteral("General");
const QString kButtonCount = QStringLiteral("ButtonCount");
const QString kTopTen = QStringLiteral("TOP TEN");
const char* const kPoints[kPointKeys] = {"Point1x", "Point1y", "Point2x", "Point2y", "Point3x", "Point3y"};

QString ButtonSection(int n) {
    return QStringLiteral("Button%1").arg(n);
}

// The defaults are what a button in a spare place is written with: the spare colour and all points
// 0.
struct Button {
    QString name;
    int color = kSpareColor;
    int left = 0;
    int top = 0;
    int points[kPointKeys] = {};
};

// A missing or non-numeric value reads as 0, so a design without ButtonCount yields no buttons.
// Sections without a name are left out, so an index in the result need not match the section
// number.
std::vector<Button> DesignedButtons(const platform::IniDocument& design) {
    const auto number = [&](const QString& section, const char* key) {
        return design.value(section, QString::fromLatin1(key)).value_or(QString()).toInt();
    };
    std::vector<Button> buttons;
    for (int n = 1; n <= std::min(number(kGeneral, "ButtonCount"), kMaxCategoryButtons); ++n) {
        const QString section = ButtonSection(n);
        Button button;
        button.name = design.value(section, QStringLiteral("Name")).value_or(QString());
        button.color = number(section, "Color");
        button.left = number(section, "Left");
        button.top = number(section, "Top");
        for (int p = 0; p < kPointKeys; ++p)
            button.points[p] = number(section, kPoints[p]);
        if (!button.name.isEmpty()) buttons.push_back(button);
    }
    return buttons;
}

// The category list holds the first 24 characters of a name, and a button matches the categories
// that begin with its name: a longer name is cut back to its last whole word within them.
QString ButtonName(const QString& category) {
    if (category.size() <= kCategoryNameLength) return category;
    const QString listed = category.left(kCategoryNameLength);
    const qsizetype blank = listed.lastIndexOf(u' ');
    // "Heating and Air Conditioning" is cut inside its last word and becomes "Heating and Air".
    // When a blank follows the 24th character the cut falls between words and all 24 stay; a
    // single long word is simply cut.
    return (category[kCategoryNameLength] == u' ' || blank <= 0 ? listed : listed.left(blank)).trimmed();
}

// Ignores case: "Brake" covers "BRAKES AND HUBS". The empty name is ruled out first because every
// string starts with it. A button name over 24 characters matches nothing.
bool Names(const QString& button, const QString& category) {
    return !button.isEmpty() && category.left(kCategoryNameLength).startsWith(button, Qt::CaseInsensitive);
}

// The buttons of the installation as they stand.
struct Screen {
    // Both lists run in step: entry 0 belongs to section Button1, entry 1 to Button2.
    QStringList names;
    QList<std::pair<int, int>> places;
};

// Unnamed sections are kept as empty names, unlike in the design, because the size of the list
// decides the number of the next button.
Screen ReadScreen(const IniEdits& buttons) {
    Screen screen;
    // A missing or negative count becomes 0, and one above the limit is cut to it.
    const int count = std::clamp(buttons.value(kGeneral, kButtonCount).toInt(), 0, kMaxCategoryButtons);
    for (int n = 1; n <= count; ++n) {
        const QString section = ButtonSection(n);
        screen.names.append(buttons.value(section, QStringLiteral("Name")));
        screen.places.append({buttons.value(section, QStringLiteral("Left")).toInt(),
                              buttons.value(section, QStringLiteral("Top")).toInt()});
    }
    return screen;
}

// The button a category gets, or nothing when it has no room.
std::optional<Button> ButtonFor(const QString& category, const std::vector<Button>& designed,
                                const Screen& screen) {
    // The first designed button that covers the category wins, with its designed place; that place
    // is not compared with those on the screen.
    for (const Button& button : designed) {
        if (Names(button.name, category)) return button;
    }
    for (const auto& place : kSparePlaces) {
        // A spare place counts as taken only when a button has exactly its Left and Top.
        if (screen.places.contains(place)) continue;
        Button button;
        button.name = ButtonName(category);
        button.left = place.first;
        button.top = place.second;
        return button;
    }
    return std::nullopt;
}

void WriteButton(IniEdits& buttons, int n, const Button& button) {
    const QString section = ButtonSection(n);
    buttons.set(section, QStringLiteral("Name"), button.name);
    buttons.set(section, QStringLiteral("Color"), QString::number(button.color));
    buttons.set(section, QStringLiteral("Left"), QString::number(button.left));
    buttons.set(section, QStringLiteral("Top"), QString::number(button.top));
    for (int p = 0; p < kPointKeys; ++p)
        buttons.set(section, QString::fromLatin1(kPoints[p]), QString::number(button.points[p]));
}

}  // namespace

// Returns the names ordered by their category code. A path that does not resolve, or a file that
// does not open, gives an empty list.
QStringList ReadCategoryNames(const QString& nameFileDosPath) {
    const QString real = platform::RealPath(nameFileDosPath);
    int16_t status = 0;
    const auto file = real.isEmpty() ? nullptr : platform::RecordPageFile::Open(real, &status);
    if (!file) return {};
    std::vector<std::pair<uint8_t, QString>> categories;
    for (const auto& record : file->records()) {
        if (record.data.size() < kNameRecordLength || record.data[0] != kCategoryType) continue;
        QByteArray bytes = record.data.mid(kNameOffset, kNameLength);
        // A name shorter than its field ends at the first zero byte; one that fills it has none
        // and uses all 40.
        if (const qsizetype end = bytes.indexOf('\0'); end >= 0) bytes.truncate(end);
        const QString name = platform::FromCp1252(bytes).trimmed();
        // The unsigned cast keeps codes above 127 behind the lower ones; as a signed char, 200
        // would sort before 100.
        if (!name.isEmpty()) categories.emplace_back(uint8_t(record.data[1]), name);
    }
    // Stable, so names with the same code keep their order in the file.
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
            // Products may share categories; the first spelling met is kept, whatever the case of
            // later ones.
            if (!categories.contains(name, Qt::CaseInsensitive) &&
                name.compare(kTopTen, Qt::CaseInsensitive) != 0)
                categories.append(name);
        }
    }

    const platform::IniDocument design = InstallDefaults(QStringLiteral("ZOVBTN.INI"));
    IniEdits buttons(JoinPath(layout.hostDirectory, QStringLiteral("ZOVBTN.INI")), failures);
    // The filter turns down ButtonCount and the Button sections, since the code below decides
    // those by category.
    buttons.addMissing(design, [](const QString& section, const QString& key) {
        return !section.startsWith(QStringLiteral("Button"), Qt::CaseInsensitive) &&
               key.compare(kButtonCount, Qt::CaseInsensitive) != 0;
    });
    const std::vector<Button> designed = DesignedButtons(design);
    Screen screen = ReadScreen(buttons);
    // Kept to tell at the end whether a button was added.
    const int count = int(screen.names.size());
    for (const QString& category : categories) {
        if (std::any_of(screen.names.begin(), screen.names.end(),
                        [&](const QString& name) { return Names(name, category); }))
            continue;
        // At the limit a category is only noted and the loop goes on, since a later one may be
        // covered by a button already there.
        const std::optional<Button> button =
            screen.names.size() < kMaxCategoryButtons ? ButtonFor(category, designed, screen) : std::nullopt;
        if (!button) {
            notes->append(QStringLiteral("category %1: no room for another button").arg(category));
            continue;
        }
        // Sections count from 1: with three buttons present, the new one is Button4.
        WriteButton(buttons, int(screen.names.size()) + 1, *button);
        screen.names.append(button->name);
        screen.places.append({button->left, button->top});
    }
    // Written after the sections it counts, and only when a button was added or the key is absent,
    // so a first run without categories still leaves a count.
    if (screen.names.size() != count || !buttons.has(kGeneral, kButtonCount))
        buttons.set(kGeneral, kButtonCount, QString::number(screen.names.size()));
}

}  // namespace installer
