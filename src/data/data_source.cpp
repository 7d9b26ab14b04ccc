/*
 * Fills a data source from the INI files and works out the directories that depend on it.
 * ReadProduct takes the paths from the product's section, ReadDisc adds the root for one disc, and
 * Read needs both to succeed. The helpers then join these relative paths with the root or with an
 * index directory. An optional path that is missing is stored as the NONE text, which the index
 * directory functions pass on instead of joining.
 */
#include "data/data_source.h"

#include <initializer_list>
#include <utility>

#include "data/disc_mediator.h"
#include "data/disc_text.h"
#include "data/text_trim.h"
#include "data/workstation_settings.h"

namespace {

constexpr int kValueBuffer = 255;

// An empty value counts as missing, and value is overwritten in either case.
bool ReadRequired(const CDiscMediator& mediator, const QString& section, const char* key, QString& value) {
    value = ReadIniValue(mediator.dataSourceIniPath, section, QString::fromLatin1(key), kValueBuffer);
    return !value.isEmpty();
}

void ReadOptional(const CDiscMediator& mediator, const QString& section, const char* key, QString& value) {
    if (!ReadRequired(mediator, section, key, value)) value = QString::fromLatin1(kNoneText);
}

bool IsNone(const QString& path) {
    return path == QLatin1String(kNoneText);
}

// NONE has to be caught before the join, or it would become a directory name below the index
// directory.
void JoinIndexDirectory(QString& out, const QString& directory, const QString& relativePath) {
    if (IsNone(relativePath)) {
        out = QString::fromLatin1(kNoneText);
        return;
    }
    out = JoinPath(directory, relativePath);
}

}  // namespace

// The disc's root is looked up only when the product's section is complete.
bool CDataSource::Read(const QString& code, int disc, const CDiscMediator& mediator) {
    return ReadProduct(code, mediator) && ReadDisc(code, disc, mediator);
}

bool CDataSource::ReadProduct(const QString& code, const CDiscMediator& mediator) {
    // productCode comes from the Product key rather than from the section name; RecordDiscRoot
    // later stores the root under it. A false return at any point leaves the fields read so far
    // filled, so the object must not be used then.
    if (!ReadRequired(mediator, code, "Product", productCode) ||
        !ReadRequired(mediator, code, "SetCode", setCode))
        return false;
    // Pairs each key with the member it fills and stops at the first one missing.
    for (const auto& [key, value] :
         {std::pair{"TextPath", &textPath}, std::pair{"FigurePath", &figurePath},
          std::pair{"LumenarPath", &lumenarPath}, std::pair{"SrcIndexPath", &srcIndexPath}}) {
        if (!ReadRequired(mediator, code, key, *value)) return false;
    }
    ReadOptional(mediator, code, "SrcPromIndexPath", srcPromIndexPath);
    if (!ReadRequired(mediator, code, "DestIndexPath", destIndexPath)) return false;
    ReadOptional(mediator, code, "DestPromIndexPath", destPromIndexPath);
    if (!ReadRequired(mediator, code, "DataPath", dataPath)) return false;
    StripTrailingBackslash(dataPath);
    return true;
}

bool CDataSource::ReadDisc(const QString& code, int disc, const CDiscMediator& mediator) {
    discNumber = disc;
    if (!GetWorkstationDiscRoot(code, disc, root, mediator)) return false;
    // Keeps the root as read for this workstation; RecordDiscRoot later changes root but not this
    // copy.
    workstationRoot = root;
    return true;
}

void JoinRoot(QString& out, const QString& relativePath, const CDataSource& source) {
    out = JoinPath(source.root, relativePath);
}

bool RecordDiscRoot(const QString& newRoot, const CDiscMediator& mediator, bool markDataSource,
                    CDataSource& source) {
    // Set before the write, so the new root holds for this run even when there are no settings or
    // the write fails.
    source.root = newRoot;
    return mediator.settings && mediator.settings->SetDiscPath(source.productCode, source.discNumber, newRoot,
                                                               mediator.dataSourceIniPath, markDataSource);
}

bool GetWorkstationDiscRoot(const QString& productCode, int discNumber, QString& root,
                            const CDiscMediator& mediator) {
    root.clear();
    if (!mediator.settings || !mediator.settings->IsValid()) return false;
    if (!mediator.settings->GetDiscPath(productCode, discNumber, root, mediator.dataSourceIniPath))
        return false;
    // Stripped before the test, so a value with nothing left after stripping counts as no known
    // root.
    StripTrailingBackslash(root);
    return !root.isEmpty();
}

void GetDestIndexDirectory(QString& out, const CDiscMediator& mediator, const CDataSource& source) {
    QString directory;
    // The settings are asked only when there is something to join. Without settings the directory
    // stays empty and the relative path is joined with that.
    if (!IsNone(source.destIndexPath) && mediator.settings) mediator.settings->GetIndexDirectory(directory);
    JoinIndexDirectory(out, directory, source.destIndexPath);
}

// Uses the same relative path as GetDestIndexDirectory, below the host's index directory.
void GetHostDestIndexDirectory(QString& out, const CDiscMediator& mediator, const CDataSource& source) {
    QString directory;
    if (!IsNone(source.destIndexPath) && mediator.settings)
        mediator.settings->GetHostIndexDirectory(directory);
    JoinIndexDirectory(out, directory, source.destIndexPath);
}

void GetHostDestPromIndexDirectory(QString& out, const CDiscMediator& mediator, const CDataSource& source) {
    QString directory;
    // ReadOptional puts NONE here when the key is missing, so a product without this path gives
    // NONE as its directory.
    if (!IsNone(source.destPromIndexPath) && mediator.settings)
        mediator.settings->GetHostIndexDirectory(directory);
    JoinIndexDirectory(out, directory, source.destPromIndexPath);
}
