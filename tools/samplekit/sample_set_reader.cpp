/*
 * Turns a directory of readable sources into a checked SampleSet, in two stages.
 * LoadSampleSources() reads the files into memory, and ReadSampleSet() works from those bytes
 * alone. There the parser fills the set in a fixed order, since later sections name years, makes
 * and vehicles that earlier ones define; articles and figures follow, and CheckSampleSet() comes
 * last. A parsing fault ends the reading at once, while the final check reports its problems
 * together.
 */
#include "sample_set_reader.h"

#include <QDir>
#include <QFile>

#include "article_markup.h"
#include "figure_source.h"
#include "sample_set_check.h"
#include "sample_set_parser.h"

namespace samplekit {

namespace {

constexpr int kNameWidth = 40;
constexpr int kShortNameWidth = 24;
constexpr int kYearWidth = 4;

std::vector<SourceFile> LoadFiles(const QString& directory, const QString& pattern) {
    std::vector<SourceFile> files;
    QDir dir(directory);
    // Sorting by name gives the articles the same order on each run, and with it the same article
    // numbers, which are places in the list. A missing directory gives an empty list.
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) files.push_back({name, file.readAll()});
    }
    return files;
}

}  // namespace

bool SampleSetParser::readLabel() {
    const SourceSection* label = ini_.find("Set");
    if (!label) return fail(0, "set.ini has no [Set] section");
    // Each key is paired with a pointer to the field it fills, so a new label key needs just one
    // more line here.
    const std::pair<const char*, QByteArray*> keys[] = {
        {"SetCode", &set_.label.setCode},
        {"SequenceNumber", &set_.label.sequenceNumber},
        {"SetDescription", &set_.label.setDescription},
        {"Software", &set_.label.softwareCode},
        {"UpdateDisc", &set_.label.updateDisc},
        {"UpdateDisplayVersion", &set_.label.updateDisplayVersion},
        {"SoftwareUpdateDirectory", &set_.label.softwareUpdateDirectory},
        {"SoftwareUpdateDiscIDs", &set_.label.softwareUpdateDiscIds}};
    // The values are read by key without a line of their own, so a fault is reported at the
    // section's line.
    for (const auto& [key, field] : keys)
        if (!ascii(label->value(key), 100, label->line, field)) return false;
    for (const SourceSection& section : ini_.sections) {
        // Discs and products have numbered or coded section names, such as "Disc 2" or "Product
        // X", so they are found by going through all sections; those with other names are passed
        // over.
        const QStringList words = section.name.split(' ');
        if (words.size() == 2 && words[0] == "Disc") {
            DiscPrint disc;
            // The range matches the letters of article names, where 'A' is disc 1 and 'Z' disc 26.
            if (!number(words[1], 1, 26, section.line, &disc.number)) return false;
            const std::pair<const char*, QByteArray*> prints[] = {
                {"SilkScreenID", &disc.silkScreenId},
                {"SilkScreenYears", &disc.years},
                {"SilkScreenDescription", &disc.description},
                {"SilkScreenProduct", &disc.product},
                {"SilkScreenDiscNumber", &disc.discNumber}};
            for (const auto& [key, field] : prints)
                if (!ascii(section.value(key), 100, section.line, field)) return false;
            set_.discs.push_back(disc);
        } else if (words.size() == 2 && words[0] == "Product") {
            Product product;
            std::vector<int> discs;
            if (!ascii(words[1], 20, section.line, &product.code) ||
                !ascii(section.value("Description"), 80, section.line, &product.description) ||
                !ascii(section.value("MapCode"), 80, section.line, &product.mapCode) ||
                !ascii(section.value("DataVersion"), 20, section.line, &product.dataVersion) ||
                !numbers(section.value("Discs"), 1, 26, section.line, &product.discs))
                return false;
            set_.products.push_back(product);
        }
    }
    if (set_.discs.empty() || set_.products.empty())
        return fail(label->line, "a set needs discs and products");
    return true;
}

bool SampleSetParser::readVehicles() {
    // Years and makes have to be read before the models, whose keys name them and are looked up
    // through yearCode() and makeCode().
    const std::pair<const char*, std::vector<CodeName>*> lists[] = {{"Years", &set_.years},
                                                                    {"Makes", &set_.makes}};
    for (const auto& [name, list] : lists) {
        const SourceSection* section = ini_.find(name);
        if (!section) return fail(0, QStringLiteral("set.ini has no [%1] section").arg(name));
        for (const SourceEntry& entry : section->entries) {
            CodeName item;
            // The key is the code and the value the name, so 15 = 1995 lets a model line say 1995
            // and get code 15. The limit of 255 lets the code fit the single byte that a vehicle
            // has for it.
            if (!number(entry.key, 1, 255, entry.line, &item.code) ||
                !ascii(entry.value, list == &set_.years ? kYearWidth : kShortNameWidth, entry.line,
                       &item.name))
                return false;
            list->push_back(item);
        }
    }
    const SourceSection* models = ini_.find("Models");
    if (!models) return fail(0, "set.ini has no [Models] section");
    for (const SourceEntry& entry : models->entries) {
        // The key is split at blanks and must give three words, so a make can be named here only
        // if its name is a single word.
        const QStringList key = entry.key.split(' ', Qt::SkipEmptyParts);
        Vehicle vehicle;
        int code = 0;
        if (key.size() != 3 || yearCode(key[0]) < 0 || makeCode(key[1]) < 0)
            return fail(entry.line, "a model is YEAR MAKE CODE = name | data sets");
        // The name ends at the first bar. ascii() does not trim, so the blanks around the name are
        // removed here.
        if (!number(key[2], 1, 65535, entry.line, &code) ||
            !ascii(entry.value.section('|', 0, 0).trimmed(), kNameWidth, entry.line, &vehicle.name))
            return false;
        vehicle.year = uint8_t(yearCode(key[0]));
        vehicle.make = uint8_t(makeCode(key[1]));
        vehicle.model = uint16_t(code);
        // The words may be combined in any order: "domestic import" gives 0x80 | 0x40 = 0xC0. With
        // no bar in the value there are no words, and the vehicle keeps its defaults: data, a
        // record of its own and no data set flag.
        for (const QString& word : entry.value.section('|', 1).split(' ', Qt::SkipEmptyParts)) {
            if (word == "domestic")
                vehicle.dataSets |= kDomesticData;
            else if (word == "import")
                vehicle.dataSets |= kImportData;
            else if (word == "nodata")
                vehicle.hasData = false;
            else if (word == "grouped")
                vehicle.ownRecord = false;
            else
                return fail(entry.line, "data sets are domestic, import, nodata and grouped: " + word);
        }
        set_.vehicles.push_back(vehicle);
    }
    // Groups may be left out, unlike the years, makes and models above.
    if (const SourceSection* groups = ini_.find("Groups")) {
        for (const SourceEntry& entry : groups->entries) {
            const QStringList key = entry.key.split(' ', Qt::SkipEmptyParts);
            ModelGroup group;
            int code = 0;
            std::vector<int> members;
            if (key.size() != 3 || yearCode(key[0]) < 0 || makeCode(key[1]) < 0)
                return fail(entry.line, "a group is YEAR MAKE CODE = name | members");
            // The numbers are read as int and checked against 65535 first, so that narrowing them
            // to 16 bits below cannot change them.
            if (!number(key[2], 1, 65535, entry.line, &code) ||
                !ascii(entry.value.section('|', 0, 0).trimmed(), kNameWidth, entry.line, &group.name) ||
                !numbers(entry.value.section('|', 1), 1, 65535, entry.line, &members))
                return false;
            group.year = uint8_t(yearCode(key[0]));
            group.make = uint8_t(makeCode(key[1]));
            group.code = uint16_t(code);
            for (int member : members)
                group.members.push_back(uint16_t(member));
            set_.groups.push_back(group);
        }
    }
    return true;
}

bool SampleSetParser::readNames() {
    // The sections read in this step are all optional; a missing one leaves its list empty.
    if (const SourceSection* categories = ini_.find("Categories")) {
        for (const SourceEntry& entry : categories->entries) {
            CodeName category;
            if (!number(entry.key, 1, 32, entry.line, &category.code) ||
                !ascii(entry.value, kNameWidth, entry.line, &category.name))
                return false;
            set_.categories.push_back(category);
        }
    }
    if (const SourceSection* sections = ini_.find("Sections")) {
        for (const SourceEntry& entry : sections->entries) {
            int code = 0, category = 0;
            Section section;
            // "12 = 3 | Brakes" gives section 12 in category 3 with the name Brakes. number()
            // trims its text itself, so the blank before the bar does no harm.
            if (!number(entry.key, 1, 64, entry.line, &code) ||
                !number(entry.value.section('|', 0, 0), 1, 32, entry.line, &category) ||
                !ascii(entry.value.section('|', 1).trimmed(), kNameWidth, entry.line, &section.name))
                return false;
            section.code = uint8_t(code);
            section.category = uint8_t(category);
            set_.sections.push_back(section);
        }
    }
    const std::pair<const char*, std::vector<Facet>*> facets[] = {
        {"Symptoms", &set_.symptoms}, {"Systems", &set_.systems}, {"Others", &set_.others}};
    // The three facet lists share one form and differ just in the list they fill.
    for (const auto& [name, list] : facets) {
        const SourceSection* section = ini_.find(name);
        if (!section) continue;
        for (const SourceEntry& entry : section->entries) {
            int category = 0, code = 0;
            Facet facet;
            // The key holds two numbers: "2 7" is code 7 of category 2. The same code may appear
            // again under another category.
            if (!number(entry.key.section(' ', 0, 0), 1, 32, entry.line, &category) ||
                !number(entry.key.section(' ', 1).trimmed(), 1, 48, entry.line, &code) ||
                !ascii(entry.value, kNameWidth, entry.line, &facet.name))
                return false;
            facet.category = uint8_t(category);
            facet.code = uint8_t(code);
            list->push_back(facet);
        }
    }
    return true;
}

// Only set.ini is required. The bytes are kept as they are, without parsing, and error may be
// null.
std::optional<SampleSources> LoadSampleSources(const QString& directory, QString* error) {
    QFile setFile(QDir(directory).filePath("set.ini"));
    if (!setFile.open(QIODevice::ReadOnly)) {
        if (error) *error = "no set.ini in " + directory;
        return std::nullopt;
    }
    SampleSources sources;
    sources.set = setFile.readAll();
    sources.articles = LoadFiles(QDir(directory).filePath("articles"), "*.txt");
    sources.figures = LoadFiles(QDir(directory).filePath("figures"), "*.fig");
    // A set without update.ini is no fault; sources.update then keeps its initial value.
    QFile updateFile(QDir(directory).filePath("update.ini"));
    if (updateFile.open(QIODevice::ReadOnly)) sources.update = updateFile.readAll();
    sources.lumenar = LoadFiles(QDir(directory).filePath("lumenar"), "*");
    return sources;
}

std::optional<SampleSet> ReadSampleSet(const SampleSources& sources, QString* error) {
    QString reason;
    auto ini = ParseSourceIni(sources.set, &reason);
    // Returning std::nullopt lets each step below report and leave in one statement; the message
    // is dropped when the caller passes no error.
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!ini) return fail("set.ini " + reason);
    SampleSet set;
    // The parser keeps references to the parsed file and to the set, so both must outlive it, and
    // each step writes straight into this set.
    SampleSetParser parser(*ini, set);
    // The order matters: the || chain stops at the first step that fails, so parser.error holds
    // that step's fault.
    if (!parser.readLabel() || !parser.readVehicles() || !parser.readNames()) return fail(parser.error);
    // Indexes follow the order of the models, so the list of vehicles has to be complete. Of three
    // models with the second marked nodata, the first gets 1, the second 0 and the third 2.
    set.AssignVehicleIndexes();
    if (!parser.readBulletins() || !parser.readProms() || !parser.readCarburettors())
        return fail(parser.error);
    for (const SourceFile& source : sources.articles) {
        auto article = ParseArticleSource(source.text, &reason);
        if (!article) return fail(source.name + " " + reason);
        ArticleFile file;
        // Just the body is moved out; article->header is still needed below.
        file.body = std::move(article->body);
        ArticleEntry entry;
        bool listed = false;
        if (!parser.readArticleHeader(source.name, article->header, file, &listed, &entry))
            return fail(parser.error);
        // Every article goes into files, but only a titled one into articles, so places in the two
        // lists can differ: if the second of three has no title, the third file is the second
        // entry and has article number 2.
        set.files.push_back(std::move(file));
        if (listed) set.articles.push_back(std::move(entry));
    }
    for (const SourceFile& source : sources.figures) {
        auto figure = ParseFigureSource(source.text, &reason);
        if (!figure) return fail(source.name + " " + reason);
        set.figures.push_back(std::move(*figure));
    }
    for (const SourceFile& source : sources.lumenar)
        set.lumenarFiles.push_back({source.name, source.text});
    // The check has to wait until everything is read, since links, figure lines and index entries
    // may refer to any article or figure. Its problems are joined into one message, one to a line.
    QStringList problems = CheckSampleSet(set);
    if (!problems.isEmpty()) return fail(problems.join('\n'));
    return set;
}

}  // namespace samplekit
