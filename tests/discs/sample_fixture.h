// A tiny sample set written with the sample builder: two discs, two years (1996 has only a vehicle
// without data), two makes, a model group, two categories with a bulletin section, two listed
// articles (one on each disc), a bulletin article and one figure.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <optional>

#include "disc_builder.h"
#include "sample_set_reader.h"

namespace sample_test {

inline const char kSetSource[] = R"(
[Set]
SetCode = TST
SequenceNumber = 007
SetDescription = Test set
Software = KALTO 1.41
UpdateDisc = FALSE
UpdateDisplayVersion = 2.0
SoftwareUpdateDirectory = UPDATE
SoftwareUpdateDiscIDs = 2

[Disc 1]
SilkScreenID = TEST DISC A
SilkScreenYears = 1995
[Disc 2]
SilkScreenID = TEST DISC B

[Product VYD]
Description = Test domestic
DataVersion = 3
Discs = 1, 2
[Product VYI]
Description = Test import
Discs = 2

[Years]
1 = 1995
2 = 1996
[Makes]
1 = ALPHA
2 = BRAVO

[Models]
1995 ALPHA 10 = ALPHA ONE | domestic
1995 ALPHA 11 = ALPHA TWO | domestic
1995 BRAVO 20 = BRAVO ONE | import
1996 ALPHA 10 = ALPHA ONE | domestic nodata

[Groups]
1995 ALPHA 32001 = ALPHA RANGE | 10 11

[Categories]
1 = ENGINE
2 = BULLETINS
[Sections]
1 = 1 | ENGINE MECHANICAL
2 = 1 | COOLING
60 = 2 | TECH SERVICE BULLETINS

[Symptoms]
1 1 = NOISE
[Systems]
1 1 = PUMP

[Bulletin TSB 95-01-01]
Article = TB950101.A A
Title = PUMP NOISE | AT IDLE
Category = 1
Symptoms = 1
Systems = 1
For 1995 ALPHA 10 = ALL
)";

inline const char kPumpRemoval[] = R"(Name: ENG00001.A A
Title: PUMP REMOVAL
Sections: 1
Vehicles: 1995 ALPHA *
---
# PUMP REMOVAL
Sample text. See {link ENG00002.B B}{to L}PUMP CHECK{/to}{/link} first.
@figure FIG1 pump | THE PUMP | FIGURE 1
Loosen the bolts of {figref pump}FIGURE 1{/figref}.
)";

inline const char kPumpCheck[] = R"(Name: ENG00002.B B
Title: PUMP CHECK
Form: plain
Sections: 1, 2
Vehicles: 1995 ALPHA 10; 1995 BRAVO 20
---
# PUMP CHECK
@anchor FLOW: at least 1 l/min.
)";

inline const char kBulletin[] = R"(Name: TB950101.A A
---
# BULLETIN 95-01-01
)";

inline const char kFigure[] = "name FIG1\nvariant numeric\nsize 64 32\nline 0 0 63 31\n";

inline samplekit::SampleSources FixtureSources() {
    samplekit::SampleSources sources;
    sources.set = kSetSource;
    sources.articles = {
        {"ENG00001.txt", kPumpRemoval}, {"ENG00002.txt", kPumpCheck}, {"TB950101.txt", kBulletin}};
    sources.figures = {{"FIG1.fig", kFigure}};
    return sources;
}

// Reads the fixture set and writes its discs into root/DISC1 and root/DISC2.
inline std::optional<samplekit::SampleSet> WriteFixtureDiscs(const QString& root) {
    QString error;
    auto set = samplekit::ReadSampleSet(FixtureSources(), &error);
    EXPECT_TRUE(set) << error.toStdString();
    if (!set) return std::nullopt;
    auto index = samplekit::BuildSetIndexFiles(*set, &error);
    EXPECT_TRUE(index) << error.toStdString();
    if (!index) return std::nullopt;
    for (int disc : {1, 2}) {
        const bool written =
            samplekit::WriteDisc(*set, *index, disc, root + QStringLiteral("/DISC%1").arg(disc), &error);
        EXPECT_TRUE(written) << error.toStdString();
        if (!written) return std::nullopt;
    }
    return set;
}

}  // namespace sample_test
