// What the sections screen and the bulletin titles screen share about a title list: its rows in
// every list mode, whether they take two lines, and the opening of one title. Opening reads the
// title's article file from its index record; a carburettor specification title ("GM CARB SPEC")
// asks for the part number first (carburetor_dlg.h) and opens the article that it names instead.
#pragma once

#include <QString>
#include <QStringList>

#include "documents/article/article_locator.h"

class QListWidget;
class QWidget;

// Bulletins of a prefixed make, bulletins by number, and bulletins with Select All take two lines.
bool IsTwoLineTitleMode();

// The rows of the count titles: article titles in list mode 0, else the bulletin display lines (the
// first without its leading blanks, and in two-line mode a line feed and the second).
QStringList TitleRows(int count);
// Fills the list with those rows; the titles the frame lists as viewed are marked (item data 1, else 0).
void FillTitleRows(QListWidget* list, int count);

// For title index of the list: sets the chosen title and file name of g_navigationState and gives
// true when the article is to open; false opens nothing (nothing found, a cancelled part number, a
// record that cannot be read). owner is the carburettor dialog's parent.
bool PrepareTitleOpening(int index, const QString& itemText, QWidget* owner);

// [Debug] ArticleAutoLoad of the shared INI, not beginning with "F": every title opens a test article.
bool ArticleAutoLoad();
