/*
 * Defines the shared navigation record, which starts without category or section.
 */
#include "data/navigation_state.h"

NavigationState g_navigationState;
