// The content of a sample disc set, as the readable sources describe it (sample_set_reader.h) or a
// generator builds it (large_sample_set.h), ready for the file writers. Plain values: the writers
// take them by const reference and own nothing of them.
//
// Vehicles are referred to by their place in `vehicles`; articles by their place in `articles`
// (the article number is that place + 1); files and figures by name. Texts are held as the bytes
// the files hold (code page 437 for article text, ASCII elsewhere).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "article_body.h"
#include "figure_drawing.h"

namespace samplekit {

enum DataSetFlag : uint8_t { kDomesticData = 0x80, kImportData = 0x40 };

struct CodeName {
    int code = 0;
    QByteArray name;
};

struct Vehicle {
    uint8_t year = 0;
    uint8_t make = 0;
    uint16_t model = 0;
    QByteArray name;            // the model's name, up to 40 characters
    uint8_t dataSets = 0;       // kDomesticData, kImportData
    bool hasData = true;        // false: the record's vehicle index is 0
    bool ownRecord = true;      // false: only its groups' records list it, and they carry its index
    uint16_t vehicleIndex = 0;  // 1-based; 0 without data (set by AssignVehicleIndexes)
};

// A model group: its members get records with the group's code and vehicle index 0, so that they
// are listed once (a member without a record of its own gets its vehicle index there instead). Codes of 32000
// and above are generic groups.
struct ModelGroup {
    uint8_t year = 0;
    uint8_t make = 0;
    uint16_t code = 0;
    QByteArray name;
    std::vector<uint16_t> members;  // model codes
};

struct Section {
    uint8_t code = 0;      // 1 to 64
    uint8_t category = 0;  // 1 to 32
    QByteArray name;
};

// Symptoms, systems and others of the bulletins, by bulletin category.
struct Facet {
    uint8_t category = 0;
    uint8_t code = 0;  // 1 to 48
    QByteArray name;
};

// An article index entry: its title in the section lists and the file that holds it.
struct ArticleEntry {
    QByteArray title;     // up to 52 characters
    QByteArray fileName;  // the article name, 12 characters: stem, '.', disc letter, ' ', disc letter
    std::vector<uint8_t> sections;
    std::vector<int> vehicles;
};

// One article file. Its name's extension gives the disc letter ('A' is disc 1) and, third, the
// disc where the import data alone finds it; the file lies on both.
struct ArticleFile {
    QByteArray name;  // as in the index entries
    bool compressed = true;
    ArticleBody body;
    QString origin;  // where it came from, for messages

    QByteArray stem() const { return name.left(name.indexOf('.')); }
    int disc() const;
    bool onDisc(int number) const;
};

enum class BulletinFamily { kServiceBulletin = 0, kQuickFix = 1, kTechTip = 2 };
constexpr int kBulletinFamilies = 3;

struct BulletinFacets {
    uint8_t category = 0;
    std::vector<uint8_t> symptoms, systems, others;
};

struct BulletinLine {
    int vehicle = 0;
    QByteArray text;  // up to 38 characters
};

struct Bulletin {
    BulletinFamily family = BulletinFamily::kServiceBulletin;
    QByteArray number;    // 8 characters, e.g. 95-03-01
    QByteArray fileName;  // the article that holds the bulletin
    QByteArray title;     // up to 60 characters, shown as two halves of 30
    std::vector<BulletinFacets> facets;
    std::vector<BulletinLine> lines;
    QByteArray divisions = "1";  // the look-up file's division codes, one record each
    QByteArray supersededBy;     // number of the bulletin that replaces it, or empty
};

// One record of a model year's PROM file. Fields are the file's text fields; `year` is the model
// year (1980 to 2009) whose file holds it and whose code starts the key.
struct Prom {
    int year = 0;
    QByteArray key, ecm, broadcastCode, promNumber, externalId, scanToolId, calibrationDate;
    char releaseStatus = 'P';
    QByteArray releaseComments;
    QByteArray successorKey;  // empty: not superseded
    char vehicleType = 'C';
    QByteArray divisions, bodyCodes, engineRpo;
    char transmissionCode = 'A';
    QByteArray transmissions, emissionMarket, emissions, axleRatios, tires, specials;
    QByteArray comment1, comment2;
    std::vector<int> vehicles;  // the look-up records of the PROM selection index
};

struct RpoCode {
    int year = 0;
    QByteArray code;  // 3 characters
    QByteArray description;
};

struct EcmText {
    int year = 0;
    QByteArray number;  // 8 characters
    struct Line {
        QByteArray number;  // two digits; "01" is the description line
        QByteArray text;
    };
    std::vector<Line> lines;
};

struct Carburettor {
    QByteArray partNumber;  // up to 8 characters
    QByteArray fileName;
};

// What the label says about the set, each product and each disc.
struct LabelInfo {
    QByteArray setCode, sequenceNumber, setDescription, softwareCode;
    QByteArray updateDisc, updateDisplayVersion, softwareUpdateDirectory, softwareUpdateDiscIds;
};

struct Product {
    QByteArray code, description, mapCode, dataVersion;
    std::vector<int> discs;
};

struct DiscPrint {
    int number = 0;
    QByteArray silkScreenId, years, description, product, discNumber;
};

// A file that a disc carries as it stands.
struct LooseFile {
    QString name;
    QByteArray bytes;
};

struct SampleSet {
    LabelInfo label;
    std::vector<Product> products;
    std::vector<DiscPrint> discs;

    std::vector<CodeName> years;  // names are the four digits
    std::vector<CodeName> makes;
    std::vector<Vehicle> vehicles;
    std::vector<ModelGroup> groups;
    std::vector<CodeName> categories;
    std::vector<Section> sections;
    std::vector<Facet> symptoms, systems, others;

    std::vector<ArticleEntry> articles;
    std::vector<ArticleFile> files;
    std::vector<Figure> figures;
    std::vector<Bulletin> bulletins;
    std::vector<Prom> proms;
    std::vector<RpoCode> rpoCodes;
    std::vector<EcmText> ecmTexts;
    std::vector<Carburettor> carburettors;
    // The Lumenar directory's files of every disc: the help files and the host directory's files
    // that the installer copies (lumenar_pictures.h adds the buttons' pictures).
    std::vector<LooseFile> lumenarFiles;

    const CodeName* year(int code) const;
    const CodeName* make(int code) const;
    const Section* section(int code) const;
    // Vehicle indexes 1, 2, ... in order to every vehicle with data.
    void AssignVehicleIndexes();
    int vehicleCount() const;  // vehicles with a vehicle index
};

}  // namespace samplekit
