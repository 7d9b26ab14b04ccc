/*
 * Reads the label file of a disc, an INI file, into the fields of CDiscLabel. ReadBasic fetches
 * just enough to recognise a disc, and Read also fetches the details and directories of each
 * product. Both start with Reset, then find the set section, whose disc number names the section
 * of the silk screen texts and whose product codes lead to the product sections. Both also set the
 * mediator's status text and read the software update keys, so a read replaces everything known
 * about the disc before.
 */
#include "data/disc_label.h"

#include "data/disc_mediator.h"
#include "data/disc_text.h"

namespace {

constexpr int kShortBuffer = 20;
constexpr int kSequenceBuffer = 4;  // three digits
constexpr int kFlagBuffer = 10;
constexpr int kSectionNameBuffer = 64;
constexpr int kTextBuffer = 80;
constexpr int kSilkScreenBuffer = 100;
constexpr int kDirectoryBuffer = 255;
constexpr int kUpdateDirectoryBuffer = 260;

const QString kDataProducts = QStringLiteral("DATA PRODUCTS");
const QString kSetCode = QStringLiteral("SetCode");
const QString kTlve = QStringLiteral("TLVE");

// Labels written for this release of the software code name their sections under the previous one.
const QString kReplacedSoftwareCode = QStringLiteral("KALTO 1.41");
const QString kReplacementSoftwareCode = QStringLiteral("KALTO 1.4");

// The number is not padded: disc 3 has the section "DISC3".
QString DiscSection(int discNumber) {
    return QStringLiteral("DISC%1").arg(discNumber);
}

}  // namespace

QString GetLabelFilePath(const QString& directory) {
    return JoinPath(directory, QString::fromLatin1(kLabelFileName));
}

// Clears the paths as well, so a read has to set labelFilePath again before its first INI access.
void CDiscLabel::Reset() {
    *this = CDiscLabel();
}

// Appends to products without clearing it, so it relies on the Reset at the start of both reads; a
// second call would list the products twice.
void CDiscLabel::ReadProductCodes(const QString& setSection) {
    const QStringList characters =
        ReadIniValue(labelFilePath, setSection, QStringLiteral("ProductCodeNumbers"), kShortBuffer)
            .split(u',');
    // Goes from last to first, so the products end up in reverse order: "1, 2,,3" gives ProdCode3,
    // ProdCode2 and ProdCode1, with the empty piece skipped.
    for (qsizetype i = characters.size() - 1; i >= 0; --i) {
        const QString piece = characters[i].trimmed();
        if (piece.isEmpty()) continue;
        LabelProduct product;
        // Only the first character of a piece counts, so "12" would look up ProdCode1. The product
        // is added even when no code is found under its key.
        product.keyName = QStringLiteral("ProdCode") + piece[0];
        product.code = ReadIniValue(labelFilePath, kDataProducts, product.keyName, kShortBuffer);
        products.append(product);
    }
}

void CDiscLabel::ReadUpdateKeys(const QString& softwareCode) {
    QString section = softwareCode;
    QString flag = ReadIniValue(labelFilePath, section, QStringLiteral("UpdateDisc"), kFlagBuffer);
    // The earlier section is tried only for this one release and only when UpdateDisc is missing.
    // Once chosen, it supplies the remaining keys too, so values of the two sections are not
    // mixed.
    if (flag.isEmpty() && softwareCode == kReplacedSoftwareCode) {
        section = kReplacementSoftwareCode;
        flag = ReadIniValue(labelFilePath, section, QStringLiteral("UpdateDisc"), kFlagBuffer);
    }
    // Tells a missing key from one that says no: "FALSE" gives hasUpdateKey true and updateDisc
    // false.
    hasUpdateKey = !flag.isEmpty();
    updateDisc = flag.compare(u"TRUE", Qt::CaseInsensitive) == 0;
    updateDisplayVersion =
        ReadIniValue(labelFilePath, section, QStringLiteral("UpdateDisplayVersion"), kShortBuffer);
    softwareUpdateDirectory = ReadIniValue(labelFilePath, section, QStringLiteral("SoftwareUpdateDirectory"),
                                           kUpdateDirectoryBuffer);
    updateDiscNumbers = ParseNumberList(
        ReadIniValue(labelFilePath, section, QStringLiteral("SoftwareUpdateDiscIDs"), kShortBuffer));
}

// Both reads take the directory by value: a caller may pass the label's own directory, which Reset clears.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
int CDiscLabel::ReadBasic(QString dir, CDiscMediator& mediator) {
    // Returns 1 only when the TLVE section has both a set code and a sequence number, else 0.
    // Fields may be filled even on 0: with the sequence number missing, the set code, disc number
    // and products are still there.
    Reset();
    labelFilePath = GetLabelFilePath(dir);
    setSectionName = kTlve;
    int result = 0;
    setCode = ReadIniValue(labelFilePath, kTlve, kSetCode, kShortBuffer);
    if (!setCode.isEmpty()) {
        inSetSectionTlve = true;
        discNumber =
            ParseByteNumber(ReadIniValue(labelFilePath, kTlve, QStringLiteral("DiscID"), kShortBuffer));
        sequenceNumber =
            ReadIniValue(labelFilePath, kTlve, QStringLiteral("SequenceNumber"), kSequenceBuffer);
        ReadProductCodes(kTlve);
        // Set only when a set code was found; otherwise directory stays empty after the Reset,
        // although labelFilePath is known.
        directory = dir;
        if (!sequenceNumber.isEmpty()) result = 1;
    }
    // Has to come after the disc number, which selects the section to read.
    ReadSilkScreenInfo(labelFilePath, discNumber, silkScreen);
    mediator.statusText = silkScreen.id;
    ReadUpdateKeys(mediator.softwareCode);
    return result;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
int CDiscLabel::Read(QString dir, QWidget* /*owner*/, CDiscMediator& mediator) {
    // Unlike ReadBasic, accepts labels of three kinds of set as well as old ones, and the result
    // says which was found. A missing sequence number does not make it fail.
    Reset();
    directory = dir;
    labelFilePath = GetLabelFilePath(dir);

    // The first section with a set code wins, so a label that has both TLVE and REPAIR is read as
    // TLVE.
    for (const QString& section : {kTlve, QStringLiteral("REPAIR"), QStringLiteral("COLLISION")}) {
        setCode = ReadIniValue(labelFilePath, section, kSetCode, kShortBuffer);
        if (!setCode.isEmpty()) {
            setSectionName = section;
            break;
        }
    }
    if (setCode.isEmpty()) {
        // Without a set code in any section the label may still be an old one. This path returns
        // before the product and update keys, which keep their values from the Reset unless
        // ReadOldLabel sets them.
        if (ReadOldLabel(dir, mediator)) {
            mediator.statusText = displayId;
            return kLabelOld;
        }
        // Clears both texts, so that nothing from the failed attempt or an earlier disc is shown.
        displayId.clear();
        mediator.statusText.clear();
        return kLabelNone;
    }
    inSetSectionTlve = setSectionName == kTlve;

    discNumber =
        ParseByteNumber(ReadIniValue(labelFilePath, setSectionName, QStringLiteral("DiscID"), kShortBuffer));
    ReadProductCodes(setSectionName);
    // Needs the list from ReadProductCodes, because GetProductSection searches it for the key
    // name. A product without a section stays in the list, with no description or map code.
    for (LabelProduct& product : products) {
        product.section = GetProductSection(product.code, mediator.softwareCode);
        if (product.section.isEmpty()) continue;
        product.description =
            ReadIniValue(labelFilePath, product.section, QStringLiteral("Description"), kTextBuffer);
        product.mapCode =
            ReadIniValue(labelFilePath, product.section, QStringLiteral("mapcode"), kTextBuffer);
    }
    ReadSilkScreenInfo(labelFilePath, discNumber, silkScreen);
    setDescription =
        ReadIniValue(labelFilePath, setSectionName, QStringLiteral("SetDescription"), kSilkScreenBuffer);
    sequenceNumber =
        ReadIniValue(labelFilePath, setSectionName, QStringLiteral("SequenceNumber"), kSequenceBuffer);
    discsInSet = ReadIniValue(labelFilePath, setSectionName, QStringLiteral("DiscsInSet"), kShortBuffer);
    displayId = silkScreen.id;
    mediator.statusText = displayId;
    ReadUpdateKeys(mediator.softwareCode);

    const QString none = QString::fromLatin1(kNoneText);
    for (LabelProduct& product : products) {
        // A product without a section gets the fallback without any INI access, so its directories
        // become NONE just like those whose key is missing.
        const auto read = [&](const char* key, int size, const QString& fallback) {
            if (product.section.isEmpty()) return fallback;
            return ReadIniValue(labelFilePath, product.section, QString::fromLatin1(key), size, fallback);
        };
        const QString version = read("DataVersion", kShortBuffer, QString());
        // The flag is needed because a missing version is stored as a blank, which would otherwise
        // look like a value.
        product.hasDataVersion = !version.isEmpty();
        product.dataVersion = product.hasDataVersion ? version : QStringLiteral(" ");
        product.discNumbers = ParseNumberList(read("DiscIDs", kTextBuffer, QStringLiteral(" ")));
        product.indexDirectory = read("IndexDirectory", kDirectoryBuffer, none);
        product.promIndexDirectory = read("PromIndexDirectory", kDirectoryBuffer, none);
        product.textDirectory = read("TextDirectory", kDirectoryBuffer, none);
        product.graphicsDirectory = read("GraphicsDirectory", kDirectoryBuffer, none);
        product.dataDirectory = read("DataDirectory", kDirectoryBuffer, none);
        product.lumenarDirectory = read("LumenarDirectory", kDirectoryBuffer, none);
    }
    return inSetSectionTlve ? kLabelTlve : kLabelOtherSet;
}

// Works from its arguments alone and overwrites every text in info, so missing keys leave no
// values from an earlier disc. The result tells whether the section has an id; both reads ignore
// it, and the id is tested later when the prompt is built.
bool CDiscLabel::ReadSilkScreenInfo(const QString& labelFile, int disc, SilkScreenInfo& info) {
    const QString section = DiscSection(disc);
    info.id = ReadIniValue(labelFile, section, QStringLiteral("SilkScreenID"), kSilkScreenBuffer);
    info.years = ReadIniValue(labelFile, section, QStringLiteral("SilkScreenYears"), kSilkScreenBuffer);
    info.description =
        ReadIniValue(labelFile, section, QStringLiteral("SilkScreenDescription"), kSilkScreenBuffer);
    info.product = ReadIniValue(labelFile, section, QStringLiteral("SilkScreenProduct"), kSilkScreenBuffer);
    info.discNumber =
        ReadIniValue(labelFile, section, QStringLiteral("SilkScreenDiscNumber"), kSilkScreenBuffer);
    return !info.id.isEmpty();
}

// Reads the file again, because silkScreen holds the texts of the label's own disc only, while
// this can ask about another disc of the set. It needs directory to be set by an earlier read.
QString CDiscLabel::GetSilkScreenProduct(int disc) const {
    return ReadIniValue(GetLabelFilePath(directory), DiscSection(disc), QStringLiteral("SilkScreenProduct"),
                        kSilkScreenBuffer);
}

QString CDiscLabel::GetProductSection(const QString& productCode, const QString& softwareCode) const {
    // The code is compared without regard to case and the first match decides, even when no
    // section name is found for it. An unknown code gives an empty string.
    for (const LabelProduct& product : products) {
        if (product.code.compare(productCode, Qt::CaseInsensitive) != 0) continue;
        QString section = ReadIniValue(labelFilePath, softwareCode, product.keyName, kSectionNameBuffer);
        // Here the earlier release is tried for each key by itself: under "KALTO 1.41" a product
        // whose key is missing is looked up under "KALTO 1.4", while another product may still be
        // found under the newer name.
        if (section.isEmpty() && softwareCode == kReplacedSoftwareCode)
            section =
                ReadIniValue(labelFilePath, kReplacementSoftwareCode, product.keyName, kSectionNameBuffer);
        return section;
    }
    return {};
}
