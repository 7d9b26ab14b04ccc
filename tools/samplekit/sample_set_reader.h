// Reads a sample set from its readable sources: set.ini, the articles (articles/*.txt, see
// article_markup.h), the figures (figures/*.fig, see figure_source.h) and the files of the
// Lumenar directory (lumenar/*, copied as they stand). set.ini holds, in the
// form of source_ini.h:
//
//   [Set]            SetCode, SequenceNumber, SetDescription, Software (the label's software
//                    section), and optionally UpdateDisc, UpdateDisplayVersion,
//                    SoftwareUpdateDirectory, SoftwareUpdateDiscIDs
//   [Disc N]         SilkScreenID, SilkScreenYears, SilkScreenDescription, SilkScreenProduct,
//                    SilkScreenDiscNumber: what disc N shows
//   [Product CODE]   Description, MapCode, DataVersion, Discs (numbers)
//   [Years]          code = four digits          [Makes]  code = name
//   [Models]         YEAR MAKE CODE = name | domestic, import, nodata (index 0), grouped (no record
//                    of its own: only its groups list it)
//   [Groups]         YEAR MAKE CODE = name | member model codes (32000 and up: generic)
//   [Categories]     code = name                 [Sections]  code = category | name
//   [Symptoms], [Systems], [Others]   CATEGORY CODE = name
//   [Bulletin FAMILY NUMBER]   FAMILY is TSB, QF or TT: Article, Title (two halves split by |),
//                    Category, Symptoms, Systems, Others, Division, SupersededBy, and one line a
//                    vehicle: For VEHICLES = text (the bulletin's number for them, and a note)
//   [PROM YEAR KEY]  the fields of the PROM record by name (Ecm, BroadcastCode, PromNumber, ...,
//                    Comment1, Comment2) and Vehicles, the vehicles it fits
//   [RPO YEAR]       CODE = description         [ECM YEAR NUMBER]  01 = description, 02 = ...
//   [Carburettors]   PART NUMBER = article name
//
// An article's header gives its Name (the article name, e.g. HBR10041.A A), Form (compressed, the
// default, or plain) and, for an article that the section lists show, its Title, Sections (codes)
// and Vehicles.
//
// YEAR and MAKE are names, models are codes. VEHICLES is a list of "YEAR MAKE MODEL" separated
// by ';', each part may be '*'; a list that names no vehicle is a fault. Texts are ASCII. The
// first fault ends the reading with a message that names the file and line.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "sample_set.h"

namespace samplekit {

struct SourceFile {
    QString name;
    QByteArray text;
};

struct SampleSources {
    QByteArray set;
    std::vector<SourceFile> articles;
    std::vector<SourceFile> figures;
    QByteArray update;  // update.ini, the update disc (update_disc.h); empty when there is none
    std::vector<SourceFile> lumenar;
};

// The sources of a directory (a real path or a Qt resource path); nothing when set.ini is missing.
std::optional<SampleSources> LoadSampleSources(const QString& directory, QString* error);

// The set, with vehicle indexes assigned.
std::optional<SampleSet> ReadSampleSet(const SampleSources& sources, QString* error);

}  // namespace samplekit
