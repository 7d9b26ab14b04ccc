/*
 * Holds the run's one TsbToggleSave and resets it by assigning a default-built state.
 */
#include "screens/vehicle/pick_toggle_state.h"

PickToggleState TsbToggleSave;

void ResetPickToggleState() {
    TsbToggleSave = PickToggleState();
}
