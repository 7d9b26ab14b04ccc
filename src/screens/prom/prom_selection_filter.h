// What the PROM Selection screen decides without its widgets: the PROM handed to the information
// screen, the transmission and emission filter with its saved settings ([PROM Selection] of the
// shared INI, default all on), and the line of one PROM in the list.
#pragma once

#include <QString>
#include <cstdint>

#include "screens/prom/prom_record.h"

// The PROM that the frame's information screen shows: its roms.idx record number and year reference.
// Written by the selection and information screens, read by the frame.
extern uint32_t SelectedPromNumber;
extern int SelectedPromYear;

struct PromFilterFlags {
    bool manual = true, automatic = true;
    bool federal = true, nationwide = true, california = true, altitude = true, exportMarket = true;
};
PromFilterFlags ReadPromFilterSettings();
void SavePromFilterSettings(const PromFilterFlags& flags);

// A transmission that the flags allow and at least one emission market in both.
bool PromPassesFilter(const CPromRecord& record, const PromFilterFlags& flags);

// Year, BCC/external ID, scan-tool ID, PROM number, release date and ECM number, tab-separated.
QString PromSelectionLine(const CPromRecord& record);
