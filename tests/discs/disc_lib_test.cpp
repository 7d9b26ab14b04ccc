/*
 * Drives the disc library through its handle functions: creation from the INI files, product
 * selection, the paths of a disc, and the CD-ROM drives. Creation reads the INI files and may
 * write data paths back, so the tests fill the files first and then check the library and drive
 * objects behind the handle, the files and the message boxes. One handle is held at a time; a test
 * that creates again destroys the old one first, and TearDown destroys the last.
 */
#include "data/disc_lib.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <utility>

#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/disc_text.h"
#include "disc_fixture.h"
#include "platform/ini_file.h"

namespace {

class DiscLibTest : public DiscFixture {
protected:
    void TearDown() override {
        // The library goes first, while the message box script and the product library of the
        // fixture still stand. A null handle, left by a failed creation, is accepted.
        DiscLibDestroy(handle);
        DiscFixture::TearDown();
    }
    // A single PC that reads its data paths from the workstation INI.
    void CreateWithoutCdDrive(const QString& products = QStringLiteral("VYD 102 VYI 102")) {
        // Without this key the local CD-ROM drives D and E would replace the data paths a test has
        // set.
        Ini(kCdRegIni, "Setup", "UseLocalCDDrive", "false");
        handle = Create(products);
        ASSERT_NE(handle, nullptr);
    }
    DiscLibHandle handle = nullptr;
};

TEST(DiscLibNullHandle, EveryOperationDoesNothing) {
    QString text = QStringLiteral("kept");
    uint8_t disc = 7;
    bool flag = true;
    DiscLibProductPaths paths;
    paths.text = QStringLiteral("x");
    EXPECT_EQ(DiscLibSelectProduct(nullptr, "VYD"), 0);
    EXPECT_EQ(DiscLibGetProductCount(nullptr), 0);
    EXPECT_TRUE(DiscLibGetProductCode(nullptr).isEmpty());
    EXPECT_EQ(DiscLibGetCurrentDataPath(nullptr, text), 0);
    EXPECT_FALSE(DiscLibGetPromIndexPath(nullptr).has_value());
    EXPECT_EQ(DiscLibGetProductPaths(nullptr, paths), 0);
    // The paths are emptied even without a library, while the text and disc number passed to other
    // calls keep their values.
    EXPECT_FALSE(paths.text.has_value());
    EXPECT_EQ(DiscLibIsDataAvailable(nullptr, 1), 0);
    EXPECT_EQ(DiscLibEnsureDiscFor(nullptr, 1, {}, {}), 0);
    EXPECT_EQ(DiscLibEnsureDisc(nullptr, 1), 0);
    EXPECT_EQ(DiscLibEnsureProductDisc(nullptr, 1, "VYD"), 0);
    EXPECT_EQ(DiscLibRequestDisc(nullptr, &disc, &text), 0);
    EXPECT_EQ(DiscLibGetCurrentDisc(nullptr, &disc, &text), 0);
    EXPECT_EQ(DiscLibGetStatusText(nullptr, text), 0);
    EXPECT_EQ(DiscLibGetDataPathCount(nullptr), 0);
    // The one call here that answers 1: with no library a path change is allowed.
    EXPECT_EQ(DiscLibIsPathChangeAllowed(nullptr), 1);
    EXPECT_EQ(DiscLibGetLumenarSetting(nullptr, &flag), 0);
    EXPECT_EQ(DiscLibIsCDRomDrive(nullptr, 3), 0);
    EXPECT_EQ(DiscLibShowCDPreferences(nullptr, {}, {}, nullptr), 0);
    EXPECT_EQ(DiscLibEditDataPaths(nullptr, {}, {}, nullptr), 0);
    EXPECT_EQ(DiscLibCheckForNewDisc(nullptr, nullptr), 0);
    EXPECT_EQ(DiscLibSetCheckNewData(nullptr, 1), 0);
    EXPECT_EQ(DiscLibSetAskSoftwareUpdate(nullptr, 1), 0);
    EXPECT_EQ(DiscLibDestroy(nullptr), 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(disc, 7);
}

TEST(DiscLibHelpers, AppendPathAndTrimming) {
    // A lone letter is taken as a drive and gets its colon. Just one backslash is merged at the
    // joint: C:\DATA with \\X gives C:\DATA\\X.
    const struct {
        const char* directory;
        const char* name;
        const char* joined;
    } cases[] = {
        {"C", "X.INI", "C:\\X.INI"},
        {"C:", "\\X.INI", "C:\\X.INI"},
        {"C:\\DATA\\", "X.INI", "C:\\DATA\\X.INI"},
        {"", "X.INI", "X.INI"},
        {"C:\\", "", "C:\\"},
        {"C:\\DATA", "\\\\X", "C:\\DATA\\\\X"},
    };
    for (const auto& c : cases) {
        QString directory = c.directory;
        AppendPath(directory, c.name);
        EXPECT_EQ(directory, c.joined) << c.directory << " + " << c.name;
    }
    QString text = QStringLiteral("  VYD 102  ");
    SkipLeadingSpaces(text);
    EXPECT_EQ(text, "VYD 102  ");
    RemoveTrailingSpaces(text);
    EXPECT_EQ(text, "VYD 102");
    EXPECT_EQ(CDiscLibrary::ParseProductCodeList("  VYD 102 VYI 102  "), QStringList({"VYD", "VYI"}));
}

TEST_F(DiscLibTest, CreationReadsProductsAndSelectsTheFirst) {
    DataSource("VYD", "ABC", {1, 3});
    DataSource("VYI", "ABC", {2, 3});
    DataSource("KPD", "KPS", {});  // no disc: no product
    Ini(kWorkstationIni, "DataPaths", "Path_1", "D");
    Ini(kSharedIni, "VYI", "SequenceNumber", "123456789");
    Ini(kDiscInfo, "ABCDISC2", "SilkScreenProduct", "VYRAL IMPORTS LONG NAME");
    QString list = QStringLiteral("  VYD 102 VYI 102 KPD 100  ");
    handle = DiscLibCreate(nullptr, "C:\\HOST", "C:\\HOST\\erreport.ini", kSoftwareCode, list, kSetupIni,
                           kSetupSection, kZovIni, {}, {}, false);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(list, "VYD 102 VYI 102 KPD 100");  // trimmed in place
    // The code handed out is VYC, although the library's own current product is VYD, as checked
    // further down; the two must not be compared.
    EXPECT_EQ(DiscLibGetProductCode(handle), "VYC");
    EXPECT_EQ(DiscLibGetProductCount(handle), 2);
    const CDiscLibrary& library = *handle->library;
    // One source for each disc of a product: discs 1 and 3 of VYD, discs 2 and 3 of VYI. KPD adds
    // none.
    ASSERT_EQ(library.dataSources.size(), 4);
    EXPECT_EQ(library.products[0].discNumber, 1);
    EXPECT_EQ(library.products[1].discNumber, 2);
    // Long values are cut: the sequence number to 8 characters, the product name to 15. The name
    // comes from the DISCINFO.TXT section formed of set code and disc, ABCDISC2; VYD has no such
    // section and goes by its code.
    EXPECT_EQ(library.products[1].sequenceNumber, "12345678");
    EXPECT_EQ(library.products[1].productName, "VYRAL IMPORTS L");
    EXPECT_EQ(library.products[0].productName, "VYD");
    // Both discs of VYD were bound to the first data path and recorded.
    EXPECT_EQ(Value(kWorkstationIni, "VYD", "Disc_3"), "D");
    EXPECT_EQ(library.currentProductCode, "VYD");
    ASSERT_NE(library.currentDataSource, nullptr);
    EXPECT_EQ(library.currentDataSource->discNumber, 1);

    // Codes match without regard to case, and the selection moves to the product's first disc, 2
    // for VYI.
    EXPECT_EQ(DiscLibSelectProduct(handle, "vyi"), 1);
    EXPECT_EQ(library.currentProductCode, "VYI");
    EXPECT_EQ(library.currentDataSource->discNumber, 2);
    EXPECT_TRUE(Boxes().isEmpty());

    EXPECT_EQ(DiscLibSelectProduct(handle, "KPD"), 0);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains("Product missing from DATASRC.INI"));
    EXPECT_TRUE(Boxes()[0].text.contains("KPD"));
    EXPECT_EQ(library.currentProductCode, "VYI");
    // Asked for again before any other product: said once; after another product, said again.
    EXPECT_EQ(DiscLibSelectProduct(handle, "kpd"), 0);
    EXPECT_EQ(Boxes().size(), 1);
    EXPECT_EQ(DiscLibSelectProduct(handle, "VYD"), 1);
    EXPECT_EQ(DiscLibSelectProduct(handle, "KPD"), 0);
    EXPECT_EQ(Boxes().size(), 2);
}

TEST_F(DiscLibTest, AvailabilityAndPaths) {
    DataSource("VYD", "ABC", {1, 2});
    DataSource("VYI", "ABC", {1});
    Ini(kDataSourceIni, "VYD", "DestPromIndexPath", "PROM");
    Ini(kWorkstationIni, "VYD", "Disc_2", "E:\\COPY");
    Ini(kWorkstationIni, "VYI", "Disc_1", "D");
    Ini(kWorkstationIni, "Paths", "IndexDirectory", "C:\\IDX");
    CreateWithoutCdDrive();

    EXPECT_EQ(DiscLibIsDataAvailable(handle, 2), 1);
    DiscLibProductPaths paths;
    EXPECT_EQ(DiscLibGetProductPaths(handle, paths), 1);
    EXPECT_EQ(paths.text.value_or("-"), "E:\\COPY\\TEXT");
    EXPECT_EQ(paths.figure.value_or("-"), "E:\\COPY\\FIG");
    EXPECT_EQ(paths.lumenar.value_or("-"), "E:\\COPY\\HELP");
    EXPECT_EQ(paths.promIndex.value_or("-"), "PROM");
    EXPECT_EQ(DiscLibGetPromIndexPath(handle).value_or("-"), "PROM");
    QString dataPath;
    DiscLibGetCurrentDataPath(handle, dataPath);
    EXPECT_EQ(dataPath, "C:\\IDX\\VYD");

    // A disc the product does not have: reported, and the last data source looked at stays.
    EXPECT_EQ(DiscLibIsDataAvailable(handle, 3), 0);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains("VYD"));
    EXPECT_EQ(DiscLibGetProductPaths(handle, paths), 1);
    // The sources of both products stand in one list: VYD 1, VYD 2, VYI 1. The failed search for
    // disc 3 runs to its end and leaves VYI 1 as the current source, whose place is D, so the
    // paths are no longer those of E:\COPY.
    EXPECT_EQ(paths.text.value_or("-"), "D:\\TEXT");

    // NONE is handed through as it stands, without C:\IDX in front. The library is created anew
    // because creation is what reads the data sources.
    Ini(kDataSourceIni, "VYI", "DestIndexPath", "NONE");
    DiscLibDestroy(handle);
    handle = Create("VYI 102");
    ASSERT_NE(handle, nullptr);
    DiscLibGetCurrentDataPath(handle, dataPath);
    EXPECT_EQ(dataPath, "NONE");
}

TEST_F(DiscLibTest, ProductWithoutItsFirstDiscSource) {
    // The product's entry uses disc 2, but its data source is missing when the product is selected.
    DataSource("VYD", "ABC", {2, 3});
    CreateWithoutCdDrive("VYD 102");
    EXPECT_EQ(handle->library->products[0].discNumber, 2);
    // Takes out disc 2, which the product entry still names. The selection succeeds all the same
    // but shows one message, and the last source in the list, disc 3, becomes the current one.
    handle->library->dataSources.erase(handle->library->dataSources.begin());
    EXPECT_EQ(DiscLibSelectProduct(handle, "VYD"), 1);
    EXPECT_EQ(Boxes().size(), 1);
    EXPECT_EQ(handle->library->currentDataSource, handle->library->dataSources.back().get());
}

TEST_F(DiscLibTest, CdRegistryOptions) {
    DataSource("VYD", "ABC", {1});
    // The word false, in capitals or small letters, turns the local drive off; the word no or a
    // missing key leaves it on.
    const struct {
        const char* value;
        bool useLocal;
    } cases[] = {{"FALSE", false}, {"false", false}, {"no", true}, {nullptr, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::DeleteProfileSection(kCdRegIni, "Setup"));
        if (c.value) Ini(kCdRegIni, "Setup", "UseLocalCDDrive", c.value);
        EXPECT_EQ(ReadUseLocalCdDrive(kCdRegIni), c.useLocal) << (c.value ? c.value : "missing");
    }
    Ini(kCdRegIni, "ProductCode", "Product", "KOBUL");
    CreateWithoutCdDrive();
    EXPECT_EQ(DiscLibGetProductCode(handle), "KOBUL");
}

TEST_F(DiscLibTest, LocalCdDrivesBecomeTheDataPaths) {
    DataSource("VYD", "ABC", {1});
    // Three old paths stand against two CD-ROM drives: D and E overwrite the first two, and the
    // third must be removed, not left behind.
    for (int n = 1; n <= 3; ++n)
        Ini(kWorkstationIni, "DataPaths", QStringLiteral("Path_%1").arg(n).toLatin1(), "X:\\OLD");
    Ini(kCdRegIni, "Setup", "AllowEject", "False");
    Ini(kCdRegIni, "Setup", "CDStatusDelay", "4");
    handle = Create();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->drive->DataPaths(), QStringList({"D", "E"}));
    EXPECT_EQ(Value(kWorkstationIni, "DataPaths", "Path_1"), "D");
    EXPECT_EQ(Value(kWorkstationIni, "DataPaths", "Path_2"), "E");
    EXPECT_TRUE(Value(kWorkstationIni, "DataPaths", "Path_3").isEmpty());
    EXPECT_FALSE(handle->drive->allowEject);
    EXPECT_EQ(handle->drive->statusDelay, 4);
    EXPECT_EQ(handle->drive->labelReadDelay, 3);
    EXPECT_TRUE(handle->drive->swapDiscOkAlways);
    // Drives are counted from 0 for A, so 3 is D and 2 is C. 26 lies past Z and is answered with
    // 0.
    EXPECT_EQ(DiscLibIsCDRomDrive(handle, 3), 1);
    EXPECT_EQ(DiscLibIsCDRomDrive(handle, 2), 0);
    EXPECT_EQ(DiscLibIsCDRomDrive(handle, 26), 0);

    // A start that finds the drives listed leaves the file alone; a gap ends the old list.
    DiscLibDestroy(std::exchange(handle, nullptr));
    const QFileInfo file(platform::IniRealPath(kWorkstationIni));
    // The inode number shows whether the file was replaced. This holds as long as writing an INI
    // puts a new file in place of the old; a write into the same file would go unnoticed.
    const auto identity = [&file] {
        struct stat info {};
        return ::stat(QFile::encodeName(file.filePath()).constData(), &info) == 0 ? info.st_ino : 0;
    };
    const auto listed = identity();
    handle = Create();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(identity(), listed);
    DiscLibDestroy(std::exchange(handle, nullptr));
    // The empty Path_2 makes the old list just D, which differs from D and E, so both are written
    // again. Path_3 lies behind the gap and keeps its old value.
    Ini(kWorkstationIni, "DataPaths", "Path_2", "");
    Ini(kWorkstationIni, "DataPaths", "Path_3", "Y:\\OLD");
    handle = Create();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(Value(kWorkstationIni, "DataPaths", "Path_1"), "D");
    EXPECT_EQ(Value(kWorkstationIni, "DataPaths", "Path_2"), "E");
    EXPECT_EQ(Value(kWorkstationIni, "DataPaths", "Path_3"), "Y:\\OLD");

    // Hand-written delays are held to what CD Preferences accepts.
    DiscLibDestroy(std::exchange(handle, nullptr));
    Ini(kCdRegIni, "Setup", "CDStatusDelay", "3000000");
    Ini(kCdRegIni, "Setup", "MaxReadLabelDelay", "-4");
    handle = Create();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->drive->statusDelay, 20);
    EXPECT_EQ(handle->drive->labelReadDelay, 0);
}

TEST_F(DiscLibTest, CreationFailures) {
    DataSource("VYD", "ABC", {1});
    // No CD-ROM drive while the local CD drive is to be used.
    ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + "/machine.ini", "[Drives]\r\nC=c\r\n"));
    platform::Machine::reload();
    EXPECT_EQ(Create(), nullptr);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains("MSCDEX is not loaded")) << Boxes()[0].text.toStdString();
    // No workstation INI named: no library, and nothing reported here (the start-up reports).
    Ini(kSetupIni, kSetupSection, "WorkstationFile", "");
    // The machine still has no CD-ROM drive; the count stays at 1, so creation gives up before it
    // would report the drive again.
    EXPECT_EQ(Create(), nullptr);
    EXPECT_EQ(Boxes().size(), 1);

    EXPECT_FALSE(platform::IsCdServicesVersionSufficient({1, 99}));
    EXPECT_TRUE(platform::IsCdServicesVersionSufficient({2, 10}));
    EXPECT_TRUE(platform::IsCdServicesVersionSufficient(platform::GetCdServicesVersion()));
}

TEST_F(DiscLibTest, DataPathsOfTheSetupAndWorkstationInis) {
    DataSource("VYD", "ABC", {1});
    // The drives of the setup INI win over the old workstation paths, which are cleared up to
    // Path_26. The missing Drive2 does not end the list, the letters are turned to capitals, and
    // the two drives move up to Path_1 and Path_2.
    Ini(kSetupIni, kSetupSection, "Drive1", "d");
    Ini(kSetupIni, kSetupSection, "Drive3", "f");
    for (int n = 1; n <= 5; ++n)
        Ini(kWorkstationIni, "DataPaths", QStringLiteral("Path_%1").arg(n).toLatin1(), "X");
    Ini(kWorkstationIni, "DataPaths", "Path_26", "X");
    CreateWithoutCdDrive();
    EXPECT_EQ(handle->drive->DataPaths(), QStringList({"D", "F"}));
    EXPECT_EQ(Value(kWorkstationIni, "DataPaths", "Path_2"), "F");
    EXPECT_EQ(platform::GetProfileKeys(kWorkstationIni, "DataPaths"), QStringList({"Path_1", "Path_2"}));
    EXPECT_FALSE(handle->drive->allowEject);
    DiscLibDestroy(handle);

    // A network workstation reads its data paths up to the first gap.
    Ini(kWorkstationIni, "DataPaths", "Path_4", "G:\\GAP");
    handle = Create("VYD 102", false);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(DiscLibGetDataPathCount(handle), 2);
    EXPECT_TRUE(handle->drive->HasDataPath("F"));
    EXPECT_FALSE(handle->drive->HasDataPath("f"));

    bool lumenar = false;
    EXPECT_EQ(DiscLibGetLumenarSetting(handle, &lumenar), 0);
    // Written after creation and still found, so the setting is read from the file at the call.
    // Until then the missing key gave 0.
    Ini(kWorkstationIni, "Params", "Lumenar", "true");
    EXPECT_EQ(DiscLibGetLumenarSetting(handle, &lumenar), 1);
    EXPECT_TRUE(lumenar);
    EXPECT_EQ(DiscLibIsPathChangeAllowed(handle), 1);
}

}  // namespace
