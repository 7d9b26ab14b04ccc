// CDevTwoLineListBox: a CDevListBox whose items may span two lines in two columns (the article-title
// lists). An item text "NUMBER   TITLE\nSECOND LINE" shows NUMBER in the first column and the title with
// the second line below it in the second. The item font is never scaled; besides the list box's settings
// it reads "Vertical Padding" (5), the pixels above and below an item's text.
#pragma once

#include "shared/dev_list_box.h"

class CDevTwoLineListBox : public CDevListBox {
    Q_OBJECT
public:
    CDevTwoLineListBox();

    // Initialize with the bullet, then the padding.
    void InitializeTwoLine();
    // Sets (and returns) the item height for items of one or two lines of the item font.
    int MeasureLineHeight(int lines);
    int VerticalPadding() const { return padding_; }

    // Splits a text at its line feed: in the first line the first run of two or more blanks becomes a tab;
    // the second line loses its leading blanks and begins with a tab, unless it holds a tab of its own
    // (then its text before the tab stands in the first column); both end in a tab. False (and the lines
    // untouched) for a text without a line feed.
    static bool SplitTwoLineText(const QString& text, QString* first, QString* second);

    void DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;

private:
    int padding_ = 0;
};
