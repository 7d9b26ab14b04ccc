// ZOVBTN.INI, the category screen's buttons: one for each category that the installed products'
// name files (INDEX2.IDX among the copied index files) name, in code order, product after product;
// the top-ten category has its own picture button and gets none.
//
// A category takes the designed button (resources/defaults/ZOVBTN.INI, with its place, colour and
// callout onto the car) whose name it begins with; any other category takes the next spare place,
// where a button stays clear of the others and of every callout, under its own name (cut back to
// its last whole word within the 24 characters that the category list keeps of a name, so that
// the button still matches it). A run only adds buttons for categories that no button names yet,
// numbered on from the buttons there are, up to the screen's 25; every key that is there stays, and
// the screen's other settings are added where missing.
#pragma once

#include <QStringList>

#include "disc_survey.h"
#include "installation.h"

namespace installer {

inline constexpr int kMaxCategoryButtons = 25;

// The category names of a name file, in code order; empty when it cannot be read.
QStringList ReadCategoryNames(const QString& nameFileDosPath);

void WriteCategoryButtons(const Layout& layout, const QList<InstalledProduct>& products,
                          QStringList* failures, QStringList* notes);

}  // namespace installer
