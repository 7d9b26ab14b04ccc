// CDataSource: where the data of one product on one disc of its set lies: the set code, the
// directories of text, figures, help and index files relative to the disc's root, where the index
// files are copied to, and the root under which this workstation reaches the disc. Read from
// DATASRC.INI (library directory, one section per product code); the roots are kept per
// workstation as Disc_n in the workstation INI. The disc library owns its data sources.
//
// A section that lacks a required key, or a disc for which no root is known, gives no data source
// (Read returns false); nothing is reported.
#pragma once

#include <QString>
#include <cstdint>

class CDiscMediator;

class CDataSource {
public:
    virtual ~CDataSource() = default;

    // Fills this data source for product code and disc number (1 to 26); true when complete.
    bool Read(const QString& productCode, int discNumber, const CDiscMediator& mediator);
    // The two halves of Read: the product's paths, the same for all its discs, and the disc's root.
    bool ReadProduct(const QString& productCode, const CDiscMediator& mediator);
    bool ReadDisc(const QString& productCode, int discNumber, const CDiscMediator& mediator);

    QString productCode;
    QString setCode;
    int discNumber = 0;
    QString textPath;
    QString figurePath;
    QString lumenarPath;
    QString srcIndexPath;
    QString srcPromIndexPath;
    QString destIndexPath;
    QString destPromIndexPath;
    QString root;  // no trailing backslash
    QString workstationRoot;
    QString dataPath;
};

// The data source's root joined with a relative path.
void JoinRoot(QString& out, const QString& relativePath, const CDataSource& source);
// Sets the root and records it as Disc_n of the product in the workstation INI (marking the
// data-source INI too when markDataSource); false when a write failed (the new root stays set).
bool RecordDiscRoot(const QString& newRoot, const CDiscMediator& mediator, bool markDataSource,
                    CDataSource& source);
// Disc_n of the product in the workstation INI, or the default root (first data path, or
// "DATAPATH") when only DATASRC.INI names the disc; false when no root is known.
bool GetWorkstationDiscRoot(const QString& productCode, int discNumber, QString& root,
                            const CDiscMediator& mediator);
// Where the index files are copied to: "NONE" for a DestIndexPath of NONE, else the workstation's
// (or the host's) index directory joined with it; the PROM variant uses DestPromIndexPath.
void GetDestIndexDirectory(QString& out, const CDiscMediator& mediator, const CDataSource& source);
void GetHostDestIndexDirectory(QString& out, const CDiscMediator& mediator, const CDataSource& source);
void GetHostDestPromIndexDirectory(QString& out, const CDiscMediator& mediator, const CDataSource& source);
