// CDiscLibrary: the products the viewer serves and where their data lies: the product-code list,
// the data sources read from DATASRC.INI, the product list built from them, the current product with
// its data source and the data source found by the last availability check. Owned by the mediator;
// it owns its data sources, and the current and availability pointers point into them.
//
// Products come from the product-code list given at creation ("VYD 102 VYI 102 ..."); a product
// without a complete data source is left out. A product entry's sequence number is SequenceNumber in
// the product's section of the shared INI; its name is the silk-screen product of its first disc in
// DISCINFO.TXT, or the code. Errors (error 25, a product that is not there) go to the mediator's
// report, once for a product selected again before any other was selected.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "data/data_source.h"

class CDiscMediator;
class QWidget;

struct ProductEntry {
    QString productCode;
    QString productName;  // at most 40 characters
    QString setCode;
    QString sequenceNumber;  // at most 8 characters
    int discNumber = 0;      // the product's first disc
};

class CDiscLibrary {
public:
    // Reads QDCDREG.INI, splits the product-code list, loads the data sources and selects the first
    // product.
    CDiscLibrary(CDiscMediator& mediator, const QString& productCodeList);
    virtual ~CDiscLibrary();

    // Blank-separated pairs of code and version; the codes, in order.
    static QStringList ParseProductCodeList(const QString& list);

    const ProductEntry* FindProduct(const QString& code) const;  // case-blind
    // Makes a listed product current and selects its data source; false when it is not listed.
    bool SelectProduct(const QString& code, QWidget* owner);
    // The data source of a product code (case-sensitive) and disc number; null when none.
    CDataSource* FindDataSource(const QString& code, int discNumber) const;

    QString currentProductCode;
    QStringList productCodes;
    QString installationProductCode;  // QDCDREG.INI [ProductCode] Product
    std::vector<std::unique_ptr<CDataSource>> dataSources;
    bool useLocalCdDrive = true;
    std::vector<ProductEntry> products;
    CDataSource* currentDataSource = nullptr;
    CDataSource* availabilityDataSource = nullptr;

private:
    void LoadDataSources();
    void BuildProductList();
    void SelectEntry(const ProductEntry& entry, QWidget* owner);
    // Error 25 for the code, unless it was the last one reported and no product was selected since.
    void ReportMissing(const QString& code, QWidget* owner);

    CDiscMediator& mediator_;
    QString reportedMissing_;
};

// QDCDREG.INI [Setup] UseLocalCDDrive: false only for "false" (any case).
bool ReadUseLocalCdDrive(const QString& cdRegIniPath);
