/*
 * Generates a complete SampleSet from the counts in large_set, without reading input. Vehicles
 * come first, in a fixed order of year, make and model, because articles name them by their place
 * in that list. Article text and article entries are separate: File wraps a generated body under a
 * name, and Entry refers to that name, so the two spellings must agree. Most titles share one
 * file, which keeps the number of entries high and the amount of text low.
 */
#include "large_sample_set.h"

namespace samplekit {

using namespace large_set;

namespace {

constexpr int kFirstYear = 1990;
constexpr int kSections = 20;
constexpr int kSectionsPerCategory = 5;
constexpr int kManyTitlesSections = 15;  // sections 2 to 16 share the titles beyond the long section
constexpr uint8_t kLongSection = 1;
constexpr uint8_t kLongArticlesSection = 16;
constexpr uint8_t kCommonSections[] = {17, 18, 19};
constexpr uint8_t kArticleSection = 20;
constexpr int kLinesPerHeading = 50;
constexpr int kShortArticleLines = 40;
// 13000 / 1300 = 10, so the title loop picks t = 0, 10, 20 up to 12990.
constexpr int kTenthTitlesStep = kManyTitles / kTenthTitles;
constexpr char kFigureName[] = "LFIG3400.VY4";

// A number wider than the width is kept whole: 7 in width 2 gives "07", 123 stays "123".
QByteArray Padded(int number, int width) {
    return QByteArray::number(number).rightJustified(width, '0');
}

ArticleLine Line(uint8_t type, const QByteArray& text) {
    ArticleLine line;
    line.type = type;
    line.text = text;
    return line;
}

// A body of `lines` lines between its two notice lines: a heading every 50 lines, numbered steps
// in between, and the figure line when a figure is named.
ArticleBody GeneratedBody(const QByteArray& title, int lines, const QByteArray& figure = {}) {
    ArticleBody body;
    // The two extra places are for the notice lines before and after the body.
    body.lines.reserve(size_t(lines) + 2);
    const QByteArray notice = Switch(article_code::kAttribute, 'D') + "\xA9 SAMPLE DATA";
    body.lines.push_back(Line(kTextLine, notice));
    // Each pass adds exactly one line, so the count holds with or without a figure. The test for i
    // == 0 must come before the one for headings, as 0 is a multiple of 50 too. With 500 lines,
    // PART 1 stands at i = 50 and PART 9 at i = 450.
    for (int i = 0; i < lines; ++i) {
        if (i == 0) {
            body.lines.push_back(Line(kHeadingLine, title));
        } else if (i == 1) {
            body.lines.push_back(
                Line(kTextLine, "THIS IS A GENERATED SAMPLE ARTICLE FOR TIMING, NOT SERVICE TEXT."));
        } else if (i == 2 && !figure.isEmpty()) {
            ArticleLine line =
                Line(kFigureLine, "LARGE SAMPLE DRAWING " + Switch(article_code::kAttribute, '3') +
                                      "FIGURE 1" + Switch(article_code::kAttribute, '4'));
            // The file name must equal the name of the figure in the set; both come from
            // kFigureName.
            line.fileName = figure;
            body.lines.push_back(line);
        } else if (i % kLinesPerHeading == 0) {
            body.lines.push_back(Line(kHeadingLine, "PART " + QByteArray::number(i / kLinesPerHeading)));
        } else {
            body.lines.push_back(Line(kTextLine, "  STEP " + QByteArray::number(i) +
                                                     ". CHECK THE SAMPLE PART AND NOTE THE READING."));
        }
    }
    body.lines.push_back(Line(kTextLine, notice));
    return body;
}

// Adds the ending ".A A", so callers pass the bare stem here but the full name to Entry.
ArticleFile File(const QByteArray& stem, ArticleBody body) {
    ArticleFile file;
    file.name = stem + ".A A";
    file.body = std::move(body);
    file.origin = QString::fromLatin1("large set " + stem);
    return file;
}

ArticleEntry Entry(const QByteArray& title, const QByteArray& fileName, uint8_t section,
                   std::vector<int> vehicles) {
    return {title, fileName, {section}, std::move(vehicles)};
}

// The grid gives 16 upright lines (x = 200 to 3200) and 10 level ones (y = 200 to 2000). The width
// of 3400 is 425 * 8, which meets the writer's rule for widths.
Figure LargeFigure() {
    Figure figure;
    figure.name = kFigureName;
    figure.variant = FigureVariant::kTextHeader;
    figure.width = kFigureWidth;
    figure.height = kFigureHeight;
    constexpr int kGrid = 200;
    for (int x = kGrid; x < kFigureWidth; x += kGrid)
        figure.shapes.push_back({FigureShape::Kind::kLine, x, 0, x, kFigureHeight, 1, {}});
    for (int y = kGrid; y < kFigureHeight; y += kGrid)
        figure.shapes.push_back({FigureShape::Kind::kLine, 0, y, kFigureWidth, y, 1, {}});
    // Six circles, with radii from 100 to 850; the largest stays inside the half height of 1100.
    for (int r = 100; r < 1000; r += 150)
        figure.shapes.push_back(
            {FigureShape::Kind::kCircle, kFigureWidth / 2, kFigureHeight / 2, r, 0, 6, {}});
    figure.shapes.push_back(
        {FigureShape::Kind::kRectangle, 20, 20, kFigureWidth - 40, kFigureHeight - 40, 8, {}});
    // For a text shape the sixth value is the letter height, here 90, where the other shapes have
    // their pen.
    figure.shapes.push_back({FigureShape::Kind::kText, 100, 80, 0, 0, 90, "LARGE SAMPLE FIGURE 3400 X 2200"});
    return figure;
}

}  // namespace

SampleSet LargeSampleSet() {
    SampleSet set;
    set.label = {"LRG", "001", "Large sample data for timing - not for service use", "KALTO 1.41", {}, {},
                 {},    {}};
    set.products = {{"VYD", "Large sample domestic data", "LARGE", "1.00", {1}},
                    {"VYI", "Large sample import data", "LARGE", "1.00", {1}}};
    set.discs = {{1, "LARGE SAMPLE DISC", "1990 - 2009", "Generated data for timing", "LARGE", "1 OF 1"}};
    // Year and make codes count from 1, while the places in the vehicle list count from 0.
    for (int y = 0; y < kYears; ++y)
        set.years.push_back({y + 1, QByteArray::number(kFirstYear + y)});
    for (int m = 0; m < kMakes; ++m)
        set.makes.push_back({m + 1, "MAKE " + Padded(m + 1, 2)});
    set.vehicles.reserve(kVehicles);
    // The nesting fixes a vehicle's place as y * 2000 + m * 50 + model - 1. Places 0 to 3, which
    // the header names for the special vehicles, are thus models 1 to 4 of the first make in the
    // first year. Another loop order would move the articles to other vehicles.
    for (int y = 0; y < kYears; ++y)
        for (int m = 0; m < kMakes; ++m)
            for (int model = 1; model <= kModelsPerMake; ++model) {
                Vehicle vehicle;
                vehicle.year = uint8_t(y + 1);
                vehicle.make = uint8_t(m + 1);
                vehicle.model = uint16_t(model);
                vehicle.name = "MODEL " + Padded(model, 2) + (m % 2 ? " COUPE" : " SEDAN");
                // Makes 4, 8 and so on up to 40 are import, so 10 of the 40; the special vehicles
                // belong to make 1 and are domestic.
                vehicle.dataSets = m % 4 == 3 ? kImportData : kDomesticData;
                set.vehicles.push_back(vehicle);
            }
    set.AssignVehicleIndexes();
    for (int c = 1; c <= kSections / kSectionsPerCategory; ++c)
        set.categories.push_back({c, "LARGE CATEGORY " + QByteArray::number(c)});
    // Five sections in a row share a category: section 5 gives 4 / 5 + 1 = 1, section 6 gives 5 /
    // 5 + 1 = 2, section 20 gives 4.
    for (int s = 1; s <= kSections; ++s)
        set.sections.push_back(
            {uint8_t(s), uint8_t((s - 1) / kSectionsPerCategory + 1), "LARGE SECTION " + Padded(s, 2)});

    set.files.push_back(File("LTITLES", GeneratedBody("ONE OF MANY TITLES", kShortArticleLines)));
    for (int t = 0; t < kManyTitles; ++t) {
        // Titles 0 to 799 fill section 1. The other 12,200 go round sections 2 to 16: t = 800
        // gives 2, 814 gives 16 and 815 gives 2 again.
        const uint8_t section = t < kLongSectionTitles
                                    ? kLongSection
                                    : uint8_t(2 + (t - kLongSectionTitles) % kManyTitlesSections);
        // Every tenth title, in the same sections, for the vehicle that a tenth of the work is timed on.
        std::vector<int> vehicles{kManyTitlesVehicle};
        // Of these 1300 titles, 80 fall in section 1. The rest fall in sections 2, 7 and 12, since
        // a step of 10 in a round of 15 meets only three places.
        if (t % kTenthTitlesStep == 0) vehicles.push_back(kTenthTitlesVehicle);
        set.articles.push_back(
            Entry("SAMPLE PROCEDURE " + Padded(t + 1, 5), "LTITLES.A A", section, std::move(vehicles)));
    }
    for (int a = 1; a <= kSectionArticles; ++a) {
        const QByteArray stem = "LSEC" + Padded(a, 4);
        set.files.push_back(
            File(stem, GeneratedBody("SECTION ARTICLE " + Padded(a, 3), kSectionArticleLines)));
        set.articles.push_back(
            Entry("SECTION ARTICLE " + Padded(a, 3), stem + ".A A", kArticleSection, {kSectionVehicle}));
    }
    // The stem is the line count without its last digit: LONG1000 has 10,000 lines and LONG6500
    // has 65,000, plus two notices each.
    set.files.push_back(File("LONG1000", GeneratedBody("LONG ARTICLE", kLongArticleLines, kFigureName)));
    set.files.push_back(
        File("LONG6500", GeneratedBody("LONGEST ARTICLE", kLongestArticleLines, kFigureName)));
    set.articles.push_back(
        Entry("LONG ARTICLE, 10000 LINES", "LONG1000.A A", kLongArticlesSection, {kLongArticlesVehicle}));
    set.articles.push_back(
        Entry("LONGEST ARTICLE, 65000 LINES", "LONG6500.A A", kLongArticlesSection, {kLongArticlesVehicle}));

    std::vector<int> everyVehicle(static_cast<size_t>(kVehicles));
    for (int v = 0; v < kVehicles; ++v)
        everyVehicle[size_t(v)] = v;
    for (size_t c = 0; c < std::size(kCommonSections); ++c) {
        const QByteArray stem = "LCOMMON" + QByteArray::number(int(c) + 1);
        set.files.push_back(File(
            stem, GeneratedBody("COMMON PROCEDURE " + QByteArray::number(int(c) + 1), kShortArticleLines)));
        // The list is passed by value and not moved, because the next pass needs it again; each of
        // the three entries gets its own 40,000 places.
        set.articles.push_back(Entry("COMMON PROCEDURE " + QByteArray::number(int(c) + 1), stem + ".A A",
                                     kCommonSections[c], everyVehicle));
    }
    set.figures.push_back(LargeFigure());
    return set;
}

}  // namespace samplekit
