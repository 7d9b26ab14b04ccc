// CDiscLabel: what a disc says about itself. Discs carry QUENDRAL.TXT (INI form) in their root:
// the disc set and release, this disc's number, the products on it and their directories, what is
// printed on each disc of the set, and whether the disc brings a software update. Older discs carry
// a fixed-line file TLVE, with PRODUCTS.FLE beside it. One object reads either form.
//
// Missing files, sections and keys are no errors: the results say what was found. Only a line of
// the old label that cannot be read is reported (brief, with the mediator's error settings). Every
// count and number is bounded: numbers are bytes, texts are cut to the sizes the label allows.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

class QWidget;
class CDiscMediator;

inline constexpr const char* kLabelFileName = "QUENDRAL.TXT";
inline constexpr uint8_t kNoDiscNumber = 255;

// The label file of a disc root.
QString GetLabelFilePath(const QString& directory);

struct SilkScreenInfo {
    QString id;
    QString years;
    QString description;
    QString product;
    QString discNumber;
};

struct LabelProduct {
    QString code;
    QString keyName;  // "ProdCode" + its character
    QString section;  // for this software code; empty when the software section names none
    QString description;
    QString mapCode;
    QString dataVersion = QStringLiteral(" ");
    bool hasDataVersion = false;
    QByteArray discNumbers;
    QString indexDirectory, promIndexDirectory, textDirectory, graphicsDirectory, dataDirectory,
        lumenarDirectory;
};

// Results of the full read.
enum LabelReadResult : int { kLabelNone = 0, kLabelTlve = 1, kLabelOld = -1, kLabelOtherSet = -2 };

class CDiscLabel {
public:
    // Empties every member: disc number kNoDiscNumber, both flags false.
    void Reset();
    // The directory is taken by value: callers may pass this label's own.
    // The quick read that identifies a disc: 1 when [TLVE] has SetCode and SequenceNumber, else 0.
    int ReadBasic(QString directory, CDiscMediator& mediator);
    // The full read: kLabelTlve, kLabelOtherSet ([REPAIR] or [COLLISION]), kLabelOld or kLabelNone.
    int Read(QString directory, QWidget* owner, CDiscMediator& mediator);
    // The old fixed-line label: true when TLVE exists.
    bool ReadOldLabel(const QString& directory, CDiscMediator& mediator);

    // The disc section DISCn of a label file; true when it has a SilkScreenID.
    static bool ReadSilkScreenInfo(const QString& labelFile, int discNumber, SilkScreenInfo& info);
    // SilkScreenProduct of disc n in the label file of this label's directory.
    QString GetSilkScreenProduct(int discNumber) const;
    // The product section for the software code; empty when the product is not on the disc.
    QString GetProductSection(const QString& productCode, const QString& softwareCode) const;

    QString directory;
    QString setSectionName;
    bool inSetSectionTlve = false;
    bool hasUpdateKey = false;
    QString setDescription;
    QString setCode;
    QString sequenceNumber;
    uint8_t discNumber = kNoDiscNumber;
    QString discsInSet;
    QString displayId;
    bool updateDisc = false;
    QString updateDisplayVersion;
    QString softwareUpdateDirectory;
    QByteArray updateDiscNumbers;
    QList<LabelProduct> products;
    SilkScreenInfo silkScreen;
    QString labelFilePath;

private:
    void ReadProductCodes(const QString& setSection);
    void ReadUpdateKeys(const QString& softwareCode);
};
