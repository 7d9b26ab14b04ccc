#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "shared/controls.h"
#include "shared/scaling_dialog.h"
#include "shared/screen_scaler.h"

namespace {

// A 600 x 400 template with a plain button, a bitmap button, a combo box with its list and a label
// near the bottom right corner.
class TestDialog : public CScalingDialog {
public:
    TestDialog(CScreenScaler* scaler, QWidget* parent, const QRect& fit = QRect(), bool centre = false,
               bool noScale = false, QSize size = QSize(600, 400))
        : CScalingDialog(scaler, 100, parent, fit, centre, noScale) {
        resize(size);
        QFont templateFont(QStringLiteral("Liberation Sans"));
        templateFont.setPixelSize(11);
        setFont(templateFont);
        button = new QPushButton(QStringLiteral("OK"), this);
        button->setGeometry(10, 10, 100, 30);
        bitmap = new QPushButton(this);
        bitmap->setGeometry(200, 300, 40, 40);
        bitmap->setProperty(kKeepPixelSizeProperty, true);
        combo = new QComboBox(this);
        combo->setGeometry(20, 100, 200, 22);
        combo->setProperty(kDroppedHeightProperty, 120);
        label = new QLabel(QStringLiteral("Label"), this);
        label->setGeometry(500, 350, 80, 20);
    }

    int inits = 0;
    QPushButton* button;
    QPushButton* bitmap;
    QComboBox* combo;
    QLabel* label;

protected:
    bool OnInitDialog() override {
        ++inits;
        return CScalingDialog::OnInitDialog();
    }
};

class ScalingDialogTest : public testing::Test {
protected:
    void SetUp() override { Screen(1024, 768, true); }
    void TearDown() override { CScreenScaler::SetScreenSizeOverride(QSize()); }

    void Screen(int width, int height, bool enabled) {
        CScreenScaler::SetScreenSizeOverride(QSize(width, height));
        scaler = std::make_unique<CScreenScaler>(enabled);
        parent = std::make_unique<QWidget>();
        parent->setGeometry(0, 0, width, height);
    }
    QRect InParent(const QWidget& dialog) const {
        return QRect(parent->mapFromGlobal(dialog.geometry().topLeft()), dialog.size());
    }

    std::unique_ptr<CScreenScaler> scaler;
    std::unique_ptr<QWidget> parent;
};

TEST_F(ScalingDialogTest, ScalesToTheScreen) {
    TestDialog dialog(scaler.get(), parent.get());
    dialog.InitDialog();
    EXPECT_EQ(InParent(dialog), QRect(0, 0, 960, 640));
    EXPECT_EQ(dialog.PlacedRect(), QRect(0, 0, 960, 640));
    EXPECT_EQ(dialog.button->geometry(), QRect(16, 16, 160, 48));
    // The bitmap button moves with the layout and keeps its pixels.
    EXPECT_EQ(dialog.bitmap->geometry(), QRect(320, 480, 40, 40));
    // The combo box's field scales; its layout ends at the bottom of its list.
    EXPECT_EQ(dialog.combo->geometry(), QRect(32, 160, 320, 35));
    EXPECT_EQ(CScalingDialog::GetLayoutProps(dialog.combo), QRect(20, 100, 200, 120));
    EXPECT_EQ(dialog.label->geometry(), QRect(800, 560, 128, 32));
    EXPECT_EQ(dialog.font().pixelSize(), 17);
    EXPECT_EQ(dialog.label->font().pixelSize(), 17);
    // The unscaled layout stays recorded.
    EXPECT_EQ(CScalingDialog::GetLayoutProps(&dialog), QRect(0, 0, 600, 400));
    EXPECT_EQ(CScalingDialog::GetLayoutProps(dialog.button), QRect(10, 10, 100, 30));
}

TEST_F(ScalingDialogTest, ShrinksInFivePercentStepsToFit) {
    {
        TestDialog dialog(scaler.get(), parent.get(), QRect(0, 0, 900, 700));
        dialog.InitDialog();
        // Two steps: x 1.6 x 0.95 x 0.95, y 1.6 x 0.9625 x 0.9625.
        EXPECT_EQ(dialog.size(), QSize(866, 593));
        EXPECT_NEAR(scaler->xScale(), 1.444f, 1e-4);
        EXPECT_NEAR(scaler->yScale(), 1.48225f, 1e-4);
        // The children shrank in their own loop from the screen factors to the same point.
        EXPECT_EQ(dialog.label->geometry().right() + 1, 838);
        EXPECT_EQ(dialog.font().pixelSize(), 15);
    }
    // The factors shrunk for the dialog do not outlive it.
    EXPECT_FLOAT_EQ(scaler->xScale(), 1.6f);
}

// The font's height follows the vertical factor and glyph widths do not grow in step with the pixel
// size; a text that fills its template box still fits the box as scaled, on each usual screen.
TEST_F(ScalingDialogTest, ATextThatFillsItsTemplateBoxFitsItAsScaled) {
    const QString text = QStringLiteral("Use Last Button Setting");
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
        Screen(screen.width(), screen.height(), true);
        TestDialog dialog(scaler.get(), parent.get());
        dialog.label->setText(text);
        dialog.label->setGeometry(10, 350, QFontMetrics(dialog.font()).horizontalAdvance(text), 20);
        dialog.InitDialog();
        EXPECT_LE(QFontMetrics(dialog.label->font()).horizontalAdvance(text), dialog.label->width())
            << screen.width();
    }
}

// As the title window does: shown with the font scaled in height only, narrowed as it first paints, to
// the font that a dialog narrowing at once has from the start.
class NarrowsAtFirstPaint : public TestDialog {
public:
    NarrowsAtFirstPaint(CScreenScaler* scaler, QWidget* parent) : TestDialog(scaler, parent) {
        NarrowFontAtFirstPaint();
    }
};

TEST_F(ScalingDialogTest, ADialogCanNarrowItsFontAtItsFirstPaint) {
    Screen(1280, 1024, true);
    TestDialog atOnce(scaler.get(), parent.get());
    atOnce.InitDialog();
    ASSERT_GT(atOnce.font().stretch(), 0);  // this screen narrows
    ASSERT_LT(atOnce.font().stretch(), 100);

    NarrowsAtFirstPaint later(scaler.get(), parent.get());
    later.show();
    EXPECT_EQ(later.font().pixelSize(), atOnce.font().pixelSize());
    EXPECT_EQ(later.font().stretch(), 0);
    later.grab();
    EXPECT_EQ(later.font(), atOnce.font());
    EXPECT_EQ(later.label->font(), atOnce.label->font());
    // Once only: a font given afterwards stays.
    QFont other = later.font();
    other.setPixelSize(9);
    later.setFont(other);
    later.grab();
    EXPECT_EQ(later.font().pixelSize(), 9);
}

TEST_F(ScalingDialogTest, ADialogTouchingTheEdgeStillShrinks) {
    Screen(640, 480, true);
    TestDialog dialog(scaler.get(), parent.get(), QRect(0, 0, 600, 480));
    dialog.InitDialog();
    EXPECT_EQ(dialog.size(), QSize(570, 385));
}

TEST_F(ScalingDialogTest, ChildrenAboveTheClientAreaMoveDown) {
    TestDialog dialog(scaler.get(), parent.get());
    dialog.button->move(10, -5);
    dialog.InitDialog();
    // -5 scales to -7 (toward zero); everything moves down by 8.
    EXPECT_EQ(dialog.button->geometry().topLeft(), QPoint(16, 1));
    EXPECT_EQ(dialog.label->geometry().top(), 568);
}

TEST_F(ScalingDialogTest, CentresWithTruncatingHalves) {
    Screen(640, 480, true);
    TestDialog dialog(scaler.get(), parent.get(), QRect(0, 0, 101, 81), true, false, QSize(50, 40));
    for (QWidget* child : {static_cast<QWidget*>(dialog.button), static_cast<QWidget*>(dialog.bitmap),
                           static_cast<QWidget*>(dialog.combo), static_cast<QWidget*>(dialog.label)}) {
        delete child;
    }
    dialog.InitDialog();
    EXPECT_EQ(InParent(dialog), QRect(25, 20, 50, 40));
}

TEST_F(ScalingDialogTest, ASmallParentOnlyMovesTheDialog) {
    Screen(1024, 768, true);
    parent->setGeometry(0, 0, 500, 400);
    TestDialog dialog(scaler.get(), parent.get(), QRect(0, 50, 500, 300), false, false, QSize(300, 200));
    dialog.InitDialog();
    EXPECT_EQ(InParent(dialog), QRect(0, 51, 300, 200));
    EXPECT_EQ(dialog.button->geometry(), QRect(10, 10, 100, 30));

    // Too tall for the space: the top goes to the space's top and the bottom is clipped.
    TestDialog tall(scaler.get(), parent.get(), QRect(0, 50, 500, 300), false, false, QSize(300, 330));
    tall.InitDialog();
    EXPECT_EQ(InParent(tall), QRect(0, 51, 300, 298));
}

TEST_F(ScalingDialogTest, LargeFontsOrTheLargestScreenNeedAnEightHundredParent) {
    Screen(1280, 1024, true);
    parent->setGeometry(0, 0, 700, 500);
    TestDialog dialog(scaler.get(), parent.get(), QRect(0, 0, 700, 500));
    EXPECT_FALSE(dialog.ParentIsLargeEnough());
    parent->setGeometry(0, 0, 800, 600);
    EXPECT_TRUE(dialog.ParentIsLargeEnough());
    TestDialog orphan(scaler.get(), nullptr);
    EXPECT_FALSE(orphan.ParentIsLargeEnough());
}

TEST_F(ScalingDialogTest, ADegenerateSpaceEndsTheShrinkLoops) {
    TestDialog dialog(scaler.get(), parent.get(), QRect(300, 300, 2, 2));
    dialog.InitDialog();
    EXPECT_LT(scaler->xScale(), CScalingDialog::kMinimumScale);
    EXPECT_GT(scaler->xScale(), CScalingDialog::kMinimumScale * 0.9f);
    // Placed as far inside as it goes: below the space's top.
    EXPECT_EQ(InParent(dialog).top(), 301);
}

TEST_F(ScalingDialogTest, ScalingOffRecordsTheLayoutAndChangesNothing) {
    Screen(1024, 768, false);
    TestDialog dialog(scaler.get(), parent.get());
    dialog.InitDialog();
    EXPECT_EQ(dialog.size(), QSize(600, 400));
    EXPECT_EQ(dialog.button->geometry(), QRect(10, 10, 100, 30));
    EXPECT_EQ(CScalingDialog::GetLayoutProps(dialog.label), QRect(500, 350, 80, 20));
    dialog.accept();
    EXPECT_FALSE(CScalingDialog::GetLayoutProps(dialog.label).has_value());
    EXPECT_FALSE(CScalingDialog::GetLayoutProps(&dialog).has_value());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ScalingDialogTest, NoScaleRecordsAndRemovesNothing) {
    TestDialog dialog(scaler.get(), parent.get(), QRect(), false, true);
    CScalingDialog::SetLayoutProps(dialog.label, QRect(1, 2, 3, 4));
    dialog.InitDialog();
    EXPECT_EQ(dialog.size(), QSize(600, 400));
    EXPECT_FALSE(CScalingDialog::GetLayoutProps(dialog.button).has_value());
    dialog.reject();
    EXPECT_EQ(CScalingDialog::GetLayoutProps(dialog.label), QRect(1, 2, 3, 4));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ScalingDialogTest, ShowingInitialisesOnceAndAnOrphanIsNotScaled) {
    TestDialog dialog(scaler.get(), parent.get());
    dialog.show();
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.inits, 1);
    EXPECT_EQ(dialog.size(), QSize(960, 640));
    dialog.hide();

    // Without a parent nothing scales, but template points still become pixels at 96 dots per inch.
    TestDialog orphan(scaler.get(), nullptr);
    orphan.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    orphan.InitDialog();
    EXPECT_EQ(orphan.size(), QSize(600, 400));
    EXPECT_EQ(orphan.font().pixelSize(), 11);
}

}  // namespace
