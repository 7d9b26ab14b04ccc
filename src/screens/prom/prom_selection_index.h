// The look-ups of PROMIDX.IDX, the record file that says which PROMs of roms.idx fit a vehicle:
// by broadcast code and external ID (key 0), by scan-tool ID (key 1), by vehicle (key 2) and the
// vehicle's engines. Each opens, reads and closes the file. Record numbers are appended to the
// caller's array. A database fault is reported with its status and the path (source 0); an empty
// result shows the look-up's brief program error (5, 6 or 7). Both give false.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

using PromNumbers = std::vector<uint32_t>;

// Only the first record of the vehicle (and engine, when one is given) is taken.
bool FindPromsByExternalId(const QString& externalIdPart, const QString& broadcastCode, const QString& year,
                           const QString& make, const QString& model, const QString& engine,
                           PromNumbers& numbers);
bool FindPromsByScanToolId(const QString& scanToolId, const QString& year, const QString& make,
                           const QString& model, const QString& engine, PromNumbers& numbers);
bool FindPromsByVehicle(const QString& year, const QString& make, const QString& model, const QString& engine,
                        PromNumbers& numbers);
// One three-character code per engine of the vehicle, in key order.
bool ListPromEngines(const QString& year, const QString& make, const QString& model, QStringList& engines);
