// What the disc folders given to the installer say about themselves, read from their labels alone
// before anything is installed. Each folder is reached as the drive letter it will have (through
// the stand-in machine of probe_machine.h), so that labels are read exactly as the viewer reads
// them and the installation is not touched until every folder has proved to be a disc.
//
// A folder fails the survey (one line saying why) when it is missing, has no label of the INI form
// with a [TLVE] set section, has a disc number outside 1 to 26, names no product for this program's
// software code, or holds a name or directory that could lead off the disc; two folders fail when
// they are the same disc, or disagree about a product's set or a set's release.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

#include "data/disc_label.h"

namespace installer {

struct SurveyedProduct {
    QString code;
    QString description;
    QString textDirectory, graphicsDirectory, lumenarDirectory, indexDirectory, promIndexDirectory,
        dataDirectory;       // relative to the disc root, "NONE" when the disc has none
    QByteArray discNumbers;  // the discs of the set that hold it (its own included)
};

struct SurveyedDisc {
    QString folder;  // absolute real path
    QChar drive;     // the CD-ROM drive letter it gets
    QString setCode;
    QString sequenceNumber;
    int discNumber = 0;
    QList<SurveyedProduct> products;
    // The silk-screen sections DISC1 to DISC26 of its label that have an identification.
    QList<std::pair<int, SilkScreenInfo>> silkScreens;
};

struct Survey {
    QList<SurveyedDisc> discs;  // in the order given
    QString error;              // empty when every folder is a disc
};

// Reads the label of each folder, reached as drive letters[i]. softwareCode picks the label's
// software section.
Survey SurveyDiscs(const QStringList& folders, const QList<QChar>& letters, const QString& softwareCode);

// The products of the survey by code, each with the disc set that holds it (the lowest disc number
// given describes it) and the union of the discs that hold it.
struct InstalledProduct {
    SurveyedProduct product;
    QString setCode;
    QString sequenceNumber;
    QList<const SurveyedDisc*> discs;  // the given discs that hold it, by disc number
};
QList<InstalledProduct> ProductsOf(const Survey& survey);

// A directory named by a label that stays on the disc: relative, without a drive and without "..".
bool IsDiscRelative(const QString& directory);
// A product or set code that can name a section and a directory.
bool IsPlainCode(const QString& code);

}  // namespace installer
