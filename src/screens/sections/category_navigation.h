// The category part of the navigation state: the vehicle's category list, the chosen category's
// title and code, and the choices of the category screen. The frame uses these too (to skip the
// category screen for a vehicle of one category, or to open an index category's article at once).
#pragma once

#include <QString>
#include <cstdint>

// Frame command that opens the sections of the chosen category.
inline constexpr unsigned kSectionsCommand = 32789;
// The top-ten title (the program's string of that number).
inline constexpr unsigned kTopTenTitleString = 62100;

// Builds g_pCategoryList for the current vehicle into g_navigationState.categoryCount; a failure is
// reported (Index) and leaves no categories.
void LoadCategoryList();
// The category title, code and bulletin flag for the current categoryIndex; every category choice
// also clears the bulletin filter's marks, selects all bulletins and ends the listing by number.
void BuildCategoryTitle();
// True when the chosen category is "COMPONENT INDEX" or "TOP TEN" (case ignored): one article.
bool IsIndexCategory();
// The code of the chosen category; 0 when none is chosen.
uint8_t GetSelectedCategoryCode();

// The category screen's three choices; each leaves what the sections command needs.
void ChooseAllCategories();
void ChooseTopTen(int topTenIndex);
// A category button: true when the sections command is to be posted. A button with no category of
// its name still leads on (with an empty title) unless every button is shown anyway.
bool ChooseCategoryButton(const QString& buttonName, bool showAllCategories);
// The bulletin edition's way back from the categories of the pseudo-vehicle to vehicle selection:
// no year, no positions, the search by vehicle kept by vehicle selection forgotten, Previous Screen
// leading to the repair screen and vehicle selection no longer skipped; then Select a Vehicle.
void ReturnToVehicleSelection();
