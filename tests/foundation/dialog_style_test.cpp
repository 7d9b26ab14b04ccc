#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "shared/dialog_style.h"

// Button boxes (and the message boxes built on them) keep the templates' order, OK, Cancel, Help, with
// text-only buttons, whatever the desktop theme prefers (run under a GNOME session to see it matter).
TEST(DialogStyle, ButtonBoxesKeepTheTemplateOrderWithoutIcons) {
    ApplyDialogStyle();
    QDialogButtonBox box(QDialogButtonBox::Help | QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    box.resize(400, 40);
    box.show();
    QPushButton* ok = box.button(QDialogButtonBox::Ok);
    QPushButton* cancel = box.button(QDialogButtonBox::Cancel);
    QPushButton* help = box.button(QDialogButtonBox::Help);
    ASSERT_TRUE(ok && cancel && help);
    EXPECT_LT(ok->x(), cancel->x());
    EXPECT_LT(cancel->x(), help->x());
    for (QPushButton* button : {ok, cancel, help})
        EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
}
