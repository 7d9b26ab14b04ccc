// The texts of the PROM information screen for one PROM, computed without widgets, so that the
// screen and its printout show the same: the identifiers, the vehicle type, the ECM and engine
// texts, the comment lines without the bulletin references of other makes, and the list of body
// codes, release comments, divisions, RPO groups and calibration packs (headings flush left, items
// after a tab). RPO and ECM texts come from the open year's files (rpo_ecm_index.h); a missing text
// shows as its code.
#pragma once

#include <QString>
#include <QStringList>

#include "screens/prom/prom_record.h"

struct PromInformation {
    QString modelYear, bccExternalId, scanToolId, promNumber, calibrationDate, ecmNumber, releaseStatus;
    QString vehicleType;
    QString ecm;
    QString engine;
    QStringList comments;  // the two filtered comment lines
    QStringList listLines;
    bool hasSuccessor = false;
    bool hasBulletinReference = false;
};

// makeName: the current vehicle's make, whose [Makes to Prefix] prefix keeps its own references.
PromInformation DescribeProm(const CPromRecord& record, const QString& makeName);

// "DESIGN LEVEL" ... "UNKNOWN".
QString ReleaseStatusText(uint16_t releaseStatus);
// The division of a division code ("1" Chevrolet ...); empty for a blank, "Unknown" for others.
QString DivisionName(QChar code);
// An RPO item as shown: its code (the last three characters) and description, "W/O " first for
// an item that starts with "-".
QString RpoItemText(const QString& item);
// Each item as RpoItemText shows it.
QStringList RpoItemTexts(const QStringList& items);
// Six body codes to a line, each line starting with a tab.
QStringList BodyCodeLines(const QStringList& codes);
