/*
 * Turns the filter dialog's marks into the three parallel filter tables, formats facet names and
 * keeps the dialog's choices in an INI section between sessions. FillFilterTables hands one
 * running position through the three lists, so a position has a code in one table and kNoFacet in
 * the other two. SavedIndexList and SaveTsbState write the form that ReadTsbState returns and that
 * ParseSavedIndexes and RestoredCategoryIndex later check. The remembered choices are in the
 * shared INI, while the name format is read from ZOV.INI under the same section name.
 */
#include "screens/bulletin/tsb_filter_marks.h"

#include <algorithm>

#include "platform/ini_file.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"

namespace {

constexpr unsigned kStateSectionString = 61300;
constexpr unsigned kFormatKeyString = 61301;
constexpr int kFormatLength = 80;
constexpr int kNameLength = 79;
constexpr int kIndexListLength = 255;
constexpr uint32_t kErrorSavingState = 4;

QString Section() {
    const QString text = platform::ProgramString(kStateSectionString);
    return text.isEmpty() ? QStringLiteral("TSB State") : text;
}

QString Read(const QString& key, int length) {
    return platform::GetProfileString(GetSharedIniPath(), Section(), key, QString()).left(length);
}

bool Write(const QString& key, const QString& value) {
    return platform::WriteProfileString(GetSharedIniPath(), Section(), key, value);
}

// position carries over from one call to the next. With symptoms 0 and 2 marked and one system,
// the symptoms take positions 0 and 1 and the system position 2.
void Fill(const std::vector<bool>& marks, const std::vector<CodeNameEntry>& entries, FilterTable& own,
          FilterTable& second, FilterTable& third, int& position) {
    for (size_t i = 0; i < marks.size() && i < entries.size(); ++i) {
        if (!marks[i]) continue;
        if (position < kFilterPositions) {
            own[size_t(position)] = entries[i].code;
            second[size_t(position)] = kNoFacet;
            third[size_t(position)] = kNoFacet;
        }
        ++position;
    }
}

}  // namespace

int FacetMarks::Count() const {
    return int(std::count(symptoms.begin(), symptoms.end(), true) +
               std::count(systems.begin(), systems.end(), true) +
               std::count(others.begin(), others.end(), true));
}

// Positions after the last mark are not touched, so the filter must be reset beforehand or older
// marks stay in force. Lists of at most 48 facets need at most 3 * 48 = 144 positions, which is
// exactly kFilterPositions.
void FillFilterTables(const FacetMarks& marks, const std::vector<CodeNameEntry>& symptoms,
                      const std::vector<CodeNameEntry>& systems, const std::vector<CodeNameEntry>& others,
                      TsbFilterState& filter) {
    int position = 0;
    Fill(marks.symptoms, symptoms, filter.symptoms, filter.systems, filter.others, position);
    Fill(marks.systems, systems, filter.systems, filter.symptoms, filter.others, position);
    Fill(marks.others, others, filter.others, filter.symptoms, filter.systems, position);
}

bool FacetNamesInLowerCase() {
    QString key = platform::ProgramString(kFormatKeyString);
    if (key.isEmpty()) key = QStringLiteral("FormatString");
    return platform::GetProfileString(GetZovIniPath(), Section(), key, QString())
               .left(kFormatLength)
               .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString FormatFacetName(const QString& name, bool lowerCase) {
    if (!lowerCase || name.isEmpty()) return name;
    QString formatted = name.toLower();
    // A name that starts with a digit or sign keeps it: "ABS LIGHT" becomes "Abs light", "4WD"
    // becomes "4wd".
    if (formatted[0].isLower()) formatted[0] = formatted[0].toUpper();
    return formatted;
}

// The comma after the last index does no harm, since ParseSavedIndexes skips empty parts.
QString SavedIndexList(const std::vector<bool>& marks) {
    QString list;
    for (size_t i = 0; i < marks.size(); ++i) {
        if (marks[i]) list += QString::number(i) + QLatin1Char(',');
    }
    return list;
}

TsbSavedState ReadTsbState() {
    TsbSavedState state;
    state.vehicle = Read(QStringLiteral("Vehicle"), kNameLength);
    bool ok = false;
    const int index = Read(QStringLiteral("CategoryIndex"), kNameLength).trimmed().toInt(&ok);
    // Text that is not a number becomes -1, which RestoredCategoryIndex refuses, so no category is
    // restored.
    state.categoryIndex = ok ? index : -1;
    state.category = Read(QStringLiteral("Category"), kNameLength);
    // The cut at 255 characters leaves a full list whole: indexes 0 to 47 with their commas take
    // 10 * 2 + 38 * 3 = 134.
    state.symptoms = Read(QStringLiteral("Symptoms"), kIndexListLength);
    state.systems = Read(QStringLiteral("Systems"), kIndexListLength);
    state.others = Read(QStringLiteral("Others"), kIndexListLength);
    state.all =
        Read(QStringLiteral("All"), kNameLength).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    return state;
}

void SaveTsbState(const TsbSavedState& state) {
    if (!Write(QStringLiteral("Vehicle"), state.vehicle))
        ReportError(kErrorSavingState, kSourceProgram, QStringLiteral("Saving TSB view state."), ZOV_HERE);
    Write(QStringLiteral("CategoryIndex"), QString::number(state.categoryIndex));
    Write(QStringLiteral("Category"), state.category);
    Write(QStringLiteral("Symptoms"), state.symptoms);
    Write(QStringLiteral("Systems"), state.systems);
    Write(QStringLiteral("Others"), state.others);
    Write(QStringLiteral("All"), state.all ? QStringLiteral("True") : QStringLiteral("False"));
}
