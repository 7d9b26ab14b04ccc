// The viewer's side of the vehicle hand-over between the programs of the family. On activation the
// frame asks CAutoStart to take a vehicle that another program named in PICKLIST.INI (its Control key
// in our section names the section to read) or left in [QBRXINIT] of the shared INI or ZOV.INI; the
// reader selects it and answers the screen command to open. From the other-products menu the frame
// asks it to start or raise a product of the family with the current vehicle.
//
// A source that was read has its Control set to OFF whatever happened, so a hand-over is taken at
// most once. The reader reports nothing (a vehicle it cannot take ends on vehicle selection); the
// launcher reports its failures as program error 32. Ownership: the frame makes one on the stack
// for each call; it holds nothing.
#pragma once

#include <QString>
#include <cstdint>

class CDiscMediator;

class CAutoStart {
public:
    CAutoStart() = default;
    virtual ~CAutoStart() = default;

    // 0 when nothing was taken over, else 704, 705, 713 or 32789.
    unsigned ReadPickListHandOver(CDiscMediator* discLibrary);
    // Starts or raises the product at that 1-based place of the family list (as GetNextFamilyProduct
    // counts); a place that lists no product does nothing.
    void LaunchExternalProduct(int familyPosition);
};

// The text of a launch result for the report.
QString LaunchFailureText(int result, const QString& programPath, const QString& executable);

// The INI file of the article history: the one named, else the shared INI.
class CHistoryIniPath {
public:
    explicit CHistoryIniPath(const QString& name = QString());
    const QString& Path() const { return path_; }
    operator const QString&() const { return path_; }

private:
    QString path_;
};
