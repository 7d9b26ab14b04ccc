// The list-file mode of the year, make and model lists: YMMLIST.DAT for the codes, YEARSTR.DAT,
// MAKESTR.DAT and MODELSTR.DAT for the names, each opened in the list-file slot for one build.
// Record-manager statuses come back as they are; an empty list gives the list's own code.
#pragma once

#include <QString>
#include <cstdint>

int BuildYearListFromListFiles(int& count, QString& pathOut);
int BuildMakeListFromListFiles(uint8_t year, int& count, QString& pathOut);
int BuildModelListFromListFiles(uint8_t year, uint8_t make, int& count, QString& pathOut);
