// Figure Display Settings: what the dialog shows for the stored keys, what OK writes, and the
// preview in the raster view with Cancel putting the stored enhancement back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "dialog_layout.h"
#include "documents/figure/fig_settings_dlg.h"
#include "figure_window_fixture.h"

namespace {

// Looks a child up by object name and widget class together, so a right name with the wrong T is
// reported just like a missing one. The EXPECT does not end the test: it records the name, and the
// null pointer is still returned.
template <typename T>
T* Control(QWidget* dialog, const char* name) {
    T* control = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The items run in steps of five from 5% at index 0 to 100% at index 19, and a stored value takes
// the nearest one: 87 goes down to 85 (85 / 5 - 1 = 16), 88 up to 90 (index 17). Values beyond the
// list, such as -3 or 150, take the item at that end.
TEST(FigSettingsList, StoredPercentagesSelectTheirItem) {
    const struct {
        int stored;
        int index;
    } cases[] = {{85, 16}, {87, 16}, {88, 17}, {0, 0}, {5, 0}, {150, 19}, {100, 19}, {-3, 0}};
    for (const auto& each : cases)
        EXPECT_EQ(CFigSettings::ListIndexForPercent(each.stored), each.index) << each.stored;
}

class FigSettingsTest : public FigureWindowFixture {
protected:
    void SetUp() override {
        FigureWindowFixture::SetUp();
        ini = GetSharedIniPath();
    }
    // A failed ASSERT leaves only this helper; the calling test runs on.
    void Write(const char* key, const char* value, const char* section = "Figure Window") {
        ASSERT_TRUE(platform::WriteProfileString(ini, section, key, value));
    }
    // Yields -1 for an absent key, which is how a test tells "never written" from a stored 0.
    int Read(const char* key, const char* section = "Figure Window") {
        return platform::GetProfileInt(ini, section, key, -1);
    }
    QString ini;
};

// The dialog is filled by InitDialog without running modally, and click() calls its slots before
// it returns, so the keys can be read on the next line.
TEST_F(FigSettingsTest, TheDialogShowsTheKeysAndOkWritesThem) {
    Write("EnhanceImageSetting", "1");
    Write("EnhancementType", "PreserveLines");
    Write("PercentPreservation", "87");
    Write("PanWindowSetting", "1");
    Write("SavePosition", "0", "Pan Window");
    CFigSettings dialog(nullptr);
    dialog.InitDialog();
    EXPECT_TRUE(Control<QRadioButton>(&dialog, "enhanceOnRadio")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, "preserveLinesRadio")->isChecked());
    EXPECT_EQ(Control<QComboBox>(&dialog, "preservationList")->currentText(), u"85%");
    EXPECT_TRUE(Control<QComboBox>(&dialog, "preservationList")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, "panOnRadio")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, "grabOffRadio")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(&dialog, "savePanCheck")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(&dialog, "saveFigureCheck")->isChecked());

    // "Last" sets the separate save key and leaves the setting itself alone, while "On" clears the
    // save key and writes the setting.
    Control<QRadioButton>(&dialog, "panLastRadio")->setChecked(true);
    Control<QRadioButton>(&dialog, "grabOnRadio")->setChecked(true);
    Control<QCheckBox>(&dialog, "savePanCheck")->setChecked(true);
    Control<QPushButton>(&dialog, "okButton")->click();
    EXPECT_EQ(Read("PercentPreservation"), 85) << "the dialog writes what it shows";
    EXPECT_EQ(Read("PanWindowSaveSetting"), 1);
    EXPECT_EQ(Read("PanWindowSetting"), 1) << "left as it was under Use Last";
    EXPECT_EQ(Read("GrabHandSaveSetting"), 0);
    EXPECT_EQ(Read("GrabHandSetting"), 1);
    EXPECT_EQ(Read("SavePosition", "Pan Window"), 1);
}

// No enhancement key is written first, so this also covers the defaults: gray scale is chosen and
// the percentage list is disabled.
TEST_F(FigSettingsTest, CancelWritesNothing) {
    CFigSettings dialog(nullptr);
    dialog.InitDialog();
    EXPECT_TRUE(Control<QRadioButton>(&dialog, "grayScaleRadio")->isChecked());
    EXPECT_FALSE(Control<QComboBox>(&dialog, "preservationList")->isEnabled());
    Control<QRadioButton>(&dialog, "enhanceLastRadio")->setChecked(true);
    Control<QPushButton>(&dialog, "cancelButton")->click();
    EXPECT_EQ(Read("EnhanceImageSaveSetting"), -1);
}

// Mode 1 is the stored line preservation and mode 2 the gray scale preview. Checking the mode
// before, during and after the dialog shows that the preview reached the view and that Cancel
// undid it, percentage included.
TEST_F(FigSettingsTest, ThePreviewShowsInTheViewAndCancelRestoresTheStoredEnhancement) {
    Write("EnhanceImageSetting", "1");
    Write("EnhancementType", "PreserveLines");
    Write("PercentPreservation", "40");
    QImage drawing(640, 480, QImage::Format_Mono);
    drawing.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    drawing.fill(0);
    PutFigure("A123.VY4", drawing);
    ArticleBuilder article;
    const int line = article.AddNamedLine(kFigureLine, "A123.VY4", FigureText("CAP", "FIGURE 1"));
    OpenArticle(article);
    ASSERT_EQ(Open(line), 1);
    CFigureView_Raster* raster = Raster();
    ASSERT_EQ(raster->EnhancementMode(), 1);
    // Neither start value satisfies the checks below, so a dialog that never came up fails the
    // test.
    int previewed = -1;
    bool toolBarOff = false;
    // The dialog runs modally: the script acts once it is up.
    QTimer script;
    // Ticks until the active modal widget is the settings dialog, then stops itself first so that
    // the script runs once. The tool bar has to be sampled here, since it is enabled again after
    // the dialog closes.
    QObject::connect(&script, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CFigSettings*>(QApplication::activeModalWidget());
        if (!dialog) return;
        script.stop();
        toolBarOff = !Frame()->IsToolBarEnabled();
        Control<QRadioButton>(dialog, "grayScaleRadio")->click();
        previewed = raster->EnhancementMode();
        Control<QPushButton>(dialog, "cancelButton")->click();
    });
    script.start(10);
    // The command is only posted; the dialog opens while Settle handles events, so the timer must
    // already be running by then.
    platform::PostCommand(Frame(), kFigCmdDisplaySettings);
    Settle();
    EXPECT_TRUE(toolBarOff);
    EXPECT_EQ(previewed, 2);
    EXPECT_EQ(raster->EnhancementMode(), 1);
    EXPECT_EQ(raster->EnhancementPercentage(), 40);
    EXPECT_TRUE(Frame()->IsToolBarEnabled());
}

}  // namespace

// Every text of the settings fits its control and every control its frame on the usual screens
// (on 1280 x 1024 the three "Use Last Button Setting" buttons once lost their last letters).
TEST_F(FigSettingsTest, ItsTextsFitTheirControlsOnEveryScreen) {
    const QStringList faults =
        dialog_layout::FaultsOnScreens([](QWidget* frame) { return new CFigSettings(frame); });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
