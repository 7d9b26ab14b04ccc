// What the figure document needs of the disc library: the article's disc present, and the figure
// root of the data source that holds it. The ordinary one goes to the run's disc library and its
// current product selection; tests give their own.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class FigureDiscs {
public:
    virtual ~FigureDiscs() = default;
    // One search without a prompt for the disc of that number (1 "A" ... 26): 1 when it is in.
    virtual int EnsureDiscFor(uint8_t discNumber) = 0;
    // Prompts until it is in or the user gives up: 0 cancelled, 1 in, 2 refused.
    virtual int EnsureDisc(uint8_t discNumber) = 0;
    // The figure path of the current data source, joined to its root; empty when there is none.
    virtual QString FigureRoot() = 0;
};

std::unique_ptr<FigureDiscs> MakeDiscLibraryFigureDiscs();
