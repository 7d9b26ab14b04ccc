// The reader of set.ini behind ReadSampleSet, split over two files: the label and the vehicles
// (sample_set_reader.cpp), the service data (sample_set_service_reader.cpp). Each step reads its
// sections into the set and reports the first fault through fail().
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "sample_set.h"
#include "source_ini.h"

namespace samplekit {

class SampleSetParser {
public:
    SampleSetParser(const SourceIni& ini, SampleSet& set) : ini_(ini), set_(set) {}

    bool readLabel();
    bool readVehicles();
    bool readNames();
    bool readBulletins();
    bool readProms();
    bool readCarburettors();
    // An article's header, applied to its entry (if it has a title) and its file.
    bool readArticleHeader(const QString& source, const QMap<QString, QString>& header, ArticleFile& file,
                           bool* listed, ArticleEntry* entry);

    QString error;

private:
    bool fail(int line, const QString& reason);
    // An ASCII text of at most `width` characters.
    bool ascii(const QString& value, int width, int line, QByteArray* out);
    bool number(const QString& value, int low, int high, int line, int* out);
    bool numbers(const QString& value, int low, int high, int line, std::vector<int>* out);
    // The vehicles of a selector list; a list that names none is a fault.
    bool vehicles(const QString& value, int line, std::vector<int>* out);
    int yearCode(const QString& name) const;
    int makeCode(const QString& name) const;

    const SourceIni& ini_;
    SampleSet& set_;
};

}  // namespace samplekit
