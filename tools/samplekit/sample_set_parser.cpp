// The common steps of the set.ini reader: faults, texts, numbers, vehicle lists; and an article's
// header.
#include <QStringList>

#include "sample_set_parser.h"

namespace samplekit {

namespace {

constexpr int kTitleWidth = 52;
constexpr int kArticleNameWidth = 12;

}  // namespace

bool SampleSetParser::fail(int line, const QString& reason) {
    error = line > 0 ? QStringLiteral("set.ini line %1: %2").arg(line).arg(reason) : reason;
    return false;
}

bool SampleSetParser::ascii(const QString& value, int width, int line, QByteArray* out) {
    // Tabs and other control characters are refused too. As what passes is plain ASCII, toLatin1()
    // loses nothing; out is left alone on a fault.
    for (QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F) return fail(line, "only ASCII here: " + value);
    if (value.size() > width)
        return fail(line, QStringLiteral("at most %1 characters: %2").arg(width).arg(value));
    *out = value.toLatin1();
    return true;
}

bool SampleSetParser::number(const QString& value, int low, int high, int line, int* out) {
    bool ok = false;
    *out = value.trimmed().toInt(&ok);
    // out has already been written here, so its value counts only when the result is true.
    if (!ok || *out < low || *out > high)
        return fail(line, QStringLiteral("expected a number of %1 to %2: %3").arg(low).arg(high).arg(value));
    return true;
}

bool SampleSetParser::numbers(const QString& value, int low, int high, int line, std::vector<int>* out) {
    QString list = value;
    // Commas count as blanks: "1, 2,3" gives 1, 2 and 3. An empty text adds nothing and is no
    // fault.
    for (const QString& word : list.replace(',', ' ').split(' ', Qt::SkipEmptyParts)) {
        int n = 0;
        if (!number(word, low, high, line, &n)) return false;
        out->push_back(n);
    }
    return true;
}

// The codes read from set.ini start at 1, which leaves -1 free for an unknown name.
int SampleSetParser::yearCode(const QString& name) const {
    for (const CodeName& year : set_.years)
        if (year.name == name.toLatin1()) return year.code;
    return -1;
}

int SampleSetParser::makeCode(const QString& name) const {
    for (const CodeName& make : set_.makes)
        if (make.name == name.toLatin1()) return make.code;
    return -1;
}

bool SampleSetParser::vehicles(const QString& value, int line, std::vector<int>* out) {
    for (const QString& selector : value.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = selector.split(' ', Qt::SkipEmptyParts);
        if (parts.size() != 3) return fail(line, "a vehicle is YEAR MAKE MODEL: " + selector);
        // -1 stands for "*" as well as for an unknown name, so the check below looks at the word
        // again to tell them apart.
        const int year = parts[0] == "*" ? -1 : yearCode(parts[0]);
        const int make = parts[1] == "*" ? -1 : makeCode(parts[1]);
        bool isCode = parts[2] == "*";
        const int model = isCode ? -1 : parts[2].toInt(&isCode);
        if ((year < 0 && parts[0] != "*") || (make < 0 && parts[1] != "*") || !isCode)
            return fail(line, "no such year, make or model code: " + selector);
        // Each selector has to add a vehicle of its own accord; comparing sizes shows that even
        // when earlier selectors have filled the list. A vehicle that two selectors match is added
        // twice.
        const size_t before = out->size();
        for (size_t v = 0; v < set_.vehicles.size(); ++v) {
            const Vehicle& vehicle = set_.vehicles[v];
            if ((year < 0 || vehicle.year == year) && (make < 0 || vehicle.make == make) &&
                (model < 0 || vehicle.model == model) && vehicle.hasData)
                out->push_back(int(v));
        }
        if (out->size() == before) return fail(line, "no vehicle with data is " + selector);
    }
    return true;
}

bool SampleSetParser::readArticleHeader(const QString& source, const QMap<QString, QString>& header,
                                        ArticleFile& file, bool* listed, ArticleEntry* entry) {
    auto failHere = [&](const QString& reason) {
        // The reason may be error itself; the new text is complete before it is assigned.
        error = source + ": " + reason;
        return false;
    };
    // The upper limit of the stem and the disc letters are checked by CheckSampleSet(), when the
    // discs can be looked up.
    if (!ascii(header.value("name"), kArticleNameWidth, 0, &file.name) || file.name.indexOf('.') < 3)
        return failHere("the Name is a stem of 3 to 8 characters, a full stop and the disc letters");
    const QString form = header.value("form", "compressed");
    if (form != "compressed" && form != "plain") return failHere("the Form is compressed or plain");
    file.compressed = form == "compressed";
    file.origin = source;
    *listed = header.contains("title");
    // Without a title the article gets no index entry, and entry stays untouched.
    if (!*listed) return true;
    entry->fileName = file.name;
    std::vector<int> sections;
    if (!ascii(header.value("title"), kTitleWidth, 0, &entry->title) ||
        !numbers(header.value("sections"), 1, 64, 0, &sections) ||
        !vehicles(header.value("vehicles"), 0, &entry->vehicles))
        return failHere(error);
    for (int section : sections)
        entry->sections.push_back(uint8_t(section));
    return true;
}

}  // namespace samplekit
