// ZOVBTN.INI, the category screen's buttons: one button for each category that the installed
// products' name files (INDEX2.IDX among the copied index files) name, in code order, product after
// product. The top-ten category has its own picture button and gets none. A name longer than the 24
// characters that the category list keeps is cut back to its last whole word within them, so that
// the button still matches it. A run only adds buttons
// for categories that no button names yet, after the buttons there are, up to the screen's 25;
// every key that is there stays as it is.
//
// New buttons stand in two columns of the 640 x 480 screen, with TOC and TOP10 below the right one;
// they have no callout lines until the screen has a picture to point into.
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
