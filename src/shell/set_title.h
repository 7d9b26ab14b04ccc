// SETTITLE: the call that another program of the family makes for each window of this one while it
// walks them, to give the program's first window its caption and icon. The value's low word names the
// program instance it looks for (ProgramInstance()), its high word an icon (0 none, kAppIconId the
// program's icon). A window of another instance is passed over (1: go on); the first window of this
// instance gets the program title as caption (at most 35 characters) and, with an icon, that icon, and
// ends the walk (0). Nothing else in this program calls it; it reports nothing.
#pragma once

#include <cstdint>

class QWidget;

inline constexpr uint16_t kAppIconId = 1;

uint16_t ProgramInstance();
uint16_t SETTITLE(QWidget* window, uint32_t value);
