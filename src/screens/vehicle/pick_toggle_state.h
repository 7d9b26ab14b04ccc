// TsbToggleSave: what the bulletin edition's vehicle selection keeps of the search by vehicle while
// it searches by equipment maker, so that going back shows the step, the choices and the buttons as
// they were; and the equipment maker last chosen and last selected, shown again the next time. It
// lives for the whole run, across the screens that come and go; the category screen's way back to
// vehicle selection resets it (ResetPickToggleState).
#pragma once

#include <QString>
#include <cstdint>

struct PickToggleState {
    int step = 1;  // the vehicle step (PickStep) that the search by vehicle was on
    int16_t yearIndex = -1;
    int16_t makeIndex = -1;
    int16_t modelIndex = -1;
    QString yearName;
    QString makeName;
    QString modelName;
    bool makeButtonEnabled = false;
    bool modelButtonEnabled = false;
    int16_t chosenEquipment = -1;    // set when an equipment maker is chosen
    int16_t selectedEquipment = -1;  // set then, and when the search goes back to by vehicle
};

extern PickToggleState TsbToggleSave;

// Indexes -1, names empty, the year step.
void ResetPickToggleState();
