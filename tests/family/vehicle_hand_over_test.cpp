// The vehicle hand-over between the viewer and a sibling product, both ways: the other-products menu
// starts the sibling with the current vehicle and raises it the second time; on activation the viewer
// takes the vehicle, category and section that the sibling handed back, after cancelling open dialogs.
// Then the reader's sources and outcomes one by one, and the launcher's failures.
#include <QDialog>

#include "data/family_products.h"
#include "data/product_family.h"
#include "data/product_list.h"
#include "family_fixture.h"
#include "platform/running_program.h"
#include "shell/auto_start.h"

namespace {

using shell::kCmdOpenSections;
using shell::kCmdRepairScreen;
using shell::kCmdSections;
using shell::kCmdSelectVehicle;

// One round trip: the first trigger starts the sibling, the second raises it, and the posted
// message makes the viewer take the vehicle back. The order matters, since each step relies on
// what the one before left in the INI files and the log.
TEST_F(FamilyTest, SiblingStartedWithTheVehicleRaisedAgainAndItsVehicleTakenBack) {
    ASSERT_TRUE(ToCategories());
    WriteOwnPickList();
    QAction* sibling = OtherProductItem(QString::fromLatin1(kSibling));
    ASSERT_TRUE(sibling) << "no other-products item for the sibling";
    sibling->trigger();
    // The sibling is a program of its own and reports through its log, hence the long timeout and
    // the log as failure text.
    ASSERT_TRUE(testing_support::WaitUntil([this] { return Log().contains(u"took"); }, 15000))
        << Log().toStdString();
    EXPECT_TRUE(Log().contains(QStringLiteral("took YearCode=3 MakeCode=1 ModelCode=500 Product=")))
        << Log().toStdString();
    // ON marks a hand-over that is waiting; OFF means that there is nothing left to take.
    EXPECT_EQ(Read(kSiblingIni, "QBRXINIT", "Control"), u"OFF");

    // A modal dialog is open when the sibling hands its vehicle back.
    auto* about = new QDialog(&Frame());
    about->setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kTitle));
    about->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog deletes itself on closing. The QPointer turns null at that moment, so the later
    // check does not touch a deleted object.
    QPointer<QDialog> aboutBox(about);
    about->show();

    // The same menu item as before; with the sibling running it must raise it and not start
    // another.
    OtherProductItem(QString::fromLatin1(kSibling))->trigger();
    // It hands back once when started and once when raised; the second must be complete.
    ASSERT_TRUE(testing_support::WaitUntil([this] { return Log().count(u"handed back") == 2; }, 15000))
        << Log().toStdString();
    EXPECT_TRUE(Log().contains(u"raised"));
    EXPECT_FALSE(Log().contains(u"another instance")) << "started a second time";
    EXPECT_EQ(Log().count(u"started"), 1);

    // The test posts the hand-over message itself and does not depend on the window being
    // activated.
    platform::PostMessage(&Frame(), shell::kMsgHandOver);
    CSectionsDialog* sections = WaitForScreen<CSectionsDialog>();
    ASSERT_TRUE(sections);
    EXPECT_TRUE(Gone(aboutBox)) << "the open dialog was not cancelled";
    EXPECT_EQ(g_currentVehicle.modelName, u"KIROV 1.6L HATCHBACK");
    EXPECT_EQ(g_navigationState.categoryTitle, u"DRIVETRAIN");
    EXPECT_EQ(g_navigationState.sectionTitle, u"CLUTCH");
    // In the pick list the Control entry stands under this program's title, not under QBRXINIT as
    // in the sibling's INI.
    EXPECT_EQ(Read(QString::fromLatin1(kPickListIni), kTitle, "Control"), u"OFF");
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

// One source of a hand-over and the command the reader must return for it; 0 means that nothing is
// taken. Category and section are written only when file is null.
struct ReaderCase {
    const char* what;
    const char* file;  // where [QBRXINIT] lies; null: PICKLIST.INI names a section
    const char* product;
    const char* category;
    const char* section;
    unsigned expected;
};

class HandOverReaderTest : public FamilyTest, public testing::WithParamInterface<ReaderCase> {};

// Writes the hand-over in one of two layouts, reads it, then reads again to show that it was used
// up.
TEST_P(HandOverReaderTest, TakesWhatItCanAndOnlyOnce) {
    const ReaderCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const QString file = c.file ? QString::fromLatin1(c.file) : QString::fromLatin1(kPickListIni);
    // In the direct layout [QBRXINIT] holds everything and Control is ON. In the pick list,
    // Control under the program's title names another section, here Other Program, which holds the
    // vehicle, category and section.
    const QString section = c.file ? QStringLiteral("QBRXINIT") : QStringLiteral("Other Program");
    // No ModelCode is among the entries, so the model has to be found by its name.
    const std::pair<const char*, const char*> vehicle[] = {{"Year", "1995"},
                                                           {"Make", "VOSTOK"},
                                                           {"Model", "KIROV 1.6L HATCHBACK"},
                                                           {"YearCode", "3"},
                                                           {"MakeCode", "3"}};
    for (const auto& [key, value] : vehicle)
        Ini(file, section, key, value);
    if (c.file) {
        Ini(file, section, "Product", c.product);
        Ini(file, section, "Control", "ON");
    } else {
        Ini(file, kTitle, "ProductOption", c.product);
        Ini(file, kTitle, "Control", section);
        Ini(file, section, "Category", c.category);
        Ini(file, section, "Section", c.section);
    }
    platform::FlushProfileCache();
    CAutoStart reader;
    EXPECT_EQ(reader.ReadPickListHandOver(GetDiscLibrary()), c.expected);
    // Holds for refused products too: a case that expects 0 still uses up the hand-over, so it is
    // not looked at again on the next activation.
    EXPECT_EQ(Read(file, c.file ? "QBRXINIT" : kTitle, "Control"), u"OFF");
    // With 0 the current vehicle is not this test's to check, and kCmdSelectVehicle would mean
    // that no vehicle was found.
    if (c.expected != 0 && c.expected != kCmdSelectVehicle) {
        EXPECT_EQ(g_currentVehicle.modelName, u"KIROV 1.6L HATCHBACK");
    }
    // A new reader object, so the 0 must come from the INI files and not from something the first
    // reader remembers.
    EXPECT_EQ(CAutoStart().ReadPickListHandOver(GetDiscLibrary()), 0U) << "taken twice";
}

// The last three cases step back one level at a time: category and section found opens the
// section, an unknown section ends on the section list, an unknown category on the repair screen.
// The spellings drivetrain and Clutch also show that case is ignored.
INSTANTIATE_TEST_SUITE_P(
    Sources, HandOverReaderTest,
    testing::Values(
        ReaderCase{"start hand-over of the shared INI", ShellFixture::kSharedIni, "VYC", "", "",
                   kCmdRepairScreen},
        ReaderCase{"start hand-over of ZOV.INI", ShellFixture::kZovIni, "VYD", "", "", kCmdRepairScreen},
        ReaderCase{"a product of another kind", ShellFixture::kSharedIni, "ZLR", "", "", 0},
        ReaderCase{"estimate data outside the list-file edition", ShellFixture::kZovIni, "KOBUL", "", "", 0},
        ReaderCase{"category and section found", nullptr, "VYC", "drivetrain", "Clutch", kCmdOpenSections},
        ReaderCase{"section not among the category's", nullptr, "VYC", "DRIVETRAIN", "COOLING SYSTEM",
                   kCmdSections},
        ReaderCase{"category not among the vehicle's", nullptr, "VYC", "BODY", "BODY DIMENSIONS",
                   kCmdRepairScreen}));

// Make 99 does not exist, yet the result is not 0: the product is accepted and the hand-over used
// up, and the user has to choose a vehicle.
TEST_F(FamilyTest, AVehicleThatIsNotOnTheDiscsEndsOnVehicleSelection) {
    Ini(kSharedIni, "QBRXINIT", "YearCode", "3");
    Ini(kSharedIni, "QBRXINIT", "MakeCode", "99");
    Ini(kSharedIni, "QBRXINIT", "Product", "VYC");
    Ini(kSharedIni, "QBRXINIT", "Control", "ON");
    EXPECT_EQ(CAutoStart().ReadPickListHandOver(GetDiscLibrary()), kCmdSelectVehicle);
    EXPECT_EQ(Read(kSharedIni, "QBRXINIT", "Control"), u"OFF");
}

TEST_F(FamilyTest, LaunchFailuresAreReportedAndAYearOfNoneHandsNothingOver) {
    ASSERT_TRUE(QFile::remove(SiblingProgram()));
    Ini("C:\\ZOV\\erreport.ini", "Verbose", "Verbose", "YES");
    // An empty vehicle has year 0. The sibling's INI is still written, with YearCode 0 and Control
    // OFF, so the sibling finds nothing to take.
    g_currentVehicle = {};
    OtherProductItem(QString::fromLatin1(kSibling))->trigger();
    ASSERT_TRUE(testing_support::WaitUntil([] { return !platform::MessageBoxScript::shown().isEmpty(); }));
    EXPECT_TRUE(BoxTexts().join(u'|').contains(u"File BRENMK1.EXE was not found."))
        << BoxTexts().join(u'|').toStdString();
    EXPECT_TRUE(BoxTexts().join(u'|').contains(u"In module: autostrt\n"));
    EXPECT_EQ(Read(kSiblingIni, "QBRXINIT", "Control"), u"OFF");
    EXPECT_EQ(Read(kSiblingIni, "QBRXINIT", "YearCode"), u"0");

    Ini(kFamilyIni, kSibling, "ProgramPath", "C:\\NOWHERE");
    // The executable is missing as well, since it was removed above; the result shows that the
    // directory is tried first.
    EXPECT_EQ(LaunchFamilyProduct(3, 1, 101, kSibling, "C:\\NOWHERE", "BRENMK1.EXE", kSiblingIni),
              kLaunchCannotChangeDirectory);
    EXPECT_EQ(LaunchFailureText(kLaunchCannotChangeDirectory, {}, {}), u"Unable to change directories.");
    // A code without a text of its own is reported by its number.
    EXPECT_EQ(LaunchFailureText(11, {}, {}), u"WinExec error: 11");
    // A launch works from the product's directory, so the old one has to come back after failures
    // too.
    EXPECT_EQ(platform::CurrentDirectory(), u"C:\\ZOV") << "the working directory was not restored";
}

// Of 25 entries, the first is this program and the third lacks an executable. That leaves the
// sibling and Product 4 to Product 25, 23 in all.
TEST_F(FamilyTest, TheFamilyListSkipsThisProgramAndIncompleteEntries) {
    Ini(kFamilyIni, kFamily, "NumOfProducts", "25");
    Ini(kFamilyIni, kFamily, "Product3", "No Executable");
    Ini(kFamilyIni, "No Executable", "WorkstationFile", "X.INI");
    Ini(kFamilyIni, "No Executable", "ProgramPath", "C:\\X");
    for (int n = 4; n <= 25; ++n) {
        const QString name = QStringLiteral("Product %1").arg(n);
        Ini(kFamilyIni, kFamily, QStringLiteral("Product%1").arg(n), name);
        Ini(kFamilyIni, name, "ExecutableName", "P.EXE");
        Ini(kFamilyIni, name, "WorkstationFile", "P.INI");
        // The workstation INI's program path stands before the family INI's.
        Ini("P.INI", "PROGRAM", "ProgramPath", "C:\\P");
    }
    FamilyProductEntry entry;
    int position = -1;
    // The position is both input and output: the search starts behind it and stores where it found
    // an entry. A negative start is refused with a code of its own.
    EXPECT_EQ(GetNextFamilyProduct(kViewerProductId, &entry, &position), kNegativeFamilyPosition);
    position = 0;
    ASSERT_EQ(GetNextFamilyProduct(kViewerProductId, &entry, &position), kFamilyProductFound);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(entry.section, QString::fromLatin1(kSibling));
    ASSERT_EQ(GetNextFamilyProduct(kViewerProductId, &entry, &position), kFamilyProductFound);
    EXPECT_EQ(position, 4) << "an entry without executable was listed";
    EXPECT_EQ(entry.programPath, u"C:\\P");

    QMenu menu;
    // The menu stops at 20 items: the sibling and the 19 products from Product 4 to Product 22.
    // The last three are left out.
    EXPECT_EQ(Frame().FillProductsMenu(&menu), 20);
    EXPECT_EQ(menu.actions().last()->text(), u"Product 22");
    // 25 is the last entry, so nothing can follow it.
    position = 25;
    EXPECT_EQ(GetNextFamilyProduct(kViewerProductId, &entry, &position), kNoFurtherFamilyProduct);
}

// A product whose hand-over INI has no TitleBar is found by the title of its product id, also when
// the family INI names that INI with its directory.
TEST(ActivateFamilyWindow, FindsTheProductByItsIdsTitle) {
    // Announced under a title that differs from the product name passed below, so a search by that
    // name alone would fail.
    platform::RunningProgram sibling(QStringLiteral("Tolvane II"));
    ASSERT_TRUE(sibling.isAnnounced());
    EXPECT_TRUE(
        ActivateFamilyWindow(QStringLiteral("Brenmark Two"), QStringLiteral("C:\\WINDOWS\\BRENMK2.INI")));
    EXPECT_TRUE(ActivateFamilyWindow(QStringLiteral("Brenmark Two"), QStringLiteral("BRENMK2.INI")));
    // The product name is the same but the INI belongs to another product, so the INI's file name
    // decides which title is looked for.
    EXPECT_FALSE(
        ActivateFamilyWindow(QStringLiteral("Brenmark Two"), QStringLiteral("C:\\WINDOWS\\BRENMK1.INI")));
}

// The first argument is this program, the second the target, and swapping them changes the code: 3
// to 4 gives VYC, 4 to 3 gives KOBUL. An empty result means that the pair has no code.
TEST(HandOverProductCode, ByThisProgramAndTheTarget) {
    EXPECT_EQ(GetHandOverProductCode(1, 3), u"ZLR");
    EXPECT_EQ(GetHandOverProductCode(2, 4), u"VYC");
    EXPECT_EQ(GetHandOverProductCode(3, 4), u"VYC");
    EXPECT_EQ(GetHandOverProductCode(4, 3), u"KOBUL");
    EXPECT_EQ(GetHandOverProductCode(4, 1), u"");
    EXPECT_EQ(GetHandOverProductCode(3, 1), u"");
}

}  // namespace
