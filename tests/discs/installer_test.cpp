// zov-install, run as the program it is, on small discs made here: the installation it lays out is
// read back by the start-up's own code and the disc library; a second run over an installation the
// user has changed; folders that are no discs change nothing.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "data/disc_lib.h"
#include "data/disc_text.h"
#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "platform/clock.h"
#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/module_table.h"
#include "platform/string_table.h"
#include "platform/version_info.h"
#include "record_test_support.h"
#include "shared/app_paths.h"

namespace {

using platform::GetProfileInt;
using platform::GetProfileString;
using record_test::Key;
using record_test::Layout;
using record_test::Segment;

const QString kZovIni = QStringLiteral("C:\\ZOV\\ZOV.INI");
const QString kButtons = QStringLiteral("C:\\ZOV\\ZOVBTN.INI");
const QString kSharedIni = QStringLiteral("C:\\WINDOWS\\KALTO.INI");
const QString kDataSources = QStringLiteral("C:\\ZOV\\DATASRC.INI");

struct Product {
    QString code;
    QString discIds = QStringLiteral("1");
    QStringList categories;  // codes 1, 2, ... of its name file
    QString textDirectory;   // default <code>\TEXT
};

struct Disc {
    int number = 1;
    QString sequence = QStringLiteral("001");
    QList<Product> products;
    bool indexFiles = true;  // the disc carries the products' index and PROM files
    QString vehicles = QStringLiteral("vehicles");
};

QByteArray NameRecord(char type, char code, char section, const QString& name) {
    QByteArray record(45, '\0');
    record[0] = type;
    record[1] = code;
    record[4] = section;
    record.replace(5, name.size(), name.toLatin1());
    return record;
}

// A disc of set VYS in a folder: its label, and for each product its text, index and PROM files.
void WriteDisc(const QString& folder, const Disc& disc) {
    QString label =
        QStringLiteral("[TLVE]\r\nSetCode=VYS\r\nDiscID=%1\r\nSequenceNumber=%2\r\nDiscsInSet=2\r\n")
            .arg(disc.number)
            .arg(disc.sequence);
    QStringList numbers, products, sections, productSections;
    for (qsizetype i = 0; i < disc.products.size(); ++i) {
        const Product& p = disc.products[i];
        numbers << QString::number(i + 1);
        products << QStringLiteral("ProdCode%1=%2").arg(i + 1).arg(p.code);
        sections << QStringLiteral("ProdCode%1=%2 DATA").arg(i + 1).arg(p.code);
        const QString text = p.textDirectory.isEmpty() ? p.code + QStringLiteral("\\TEXT") : p.textDirectory;
        productSections
            << QStringLiteral(
                   "[%1 DATA]\r\nDescription=Sample %1\r\nDiscIDs=%2\r\nIndexDirectory=%1\\INDEX\r\n"
                   "PromIndexDirectory=%1\\PROM\r\nTextDirectory=%3\r\nGraphicsDirectory=%1\\FIG\r\n"
                   "DataDirectory=%1\r\n")
                   .arg(p.code, p.discIds, text);
        ASSERT_TRUE(QDir().mkpath(folder + u'/' + p.code + QStringLiteral("/TEXT")));
        if (!disc.indexFiles) continue;
        const QString index = folder + u'/' + p.code + QStringLiteral("/INDEX/");
        ASSERT_TRUE(
            testing_support::WriteFile(index + QStringLiteral("VEHICLE.DAT"), disc.vehicles.toLatin1()));
        samplekit::RecordFileWriter names(Layout(45, {Key({Segment(0, 5)})}));
        for (qsizetype c = 0; c < p.categories.size(); ++c)
            ASSERT_TRUE(names.add(NameRecord(5, char(c + 1), 0, p.categories[c])));
        ASSERT_TRUE(names.add(NameRecord(4, 0, 1, QStringLiteral("A SECTION"))));
        ASSERT_TRUE(QDir().mkpath(index));
        ASSERT_TRUE(names.write(index + QStringLiteral("INDEX2.IDX")));
        ASSERT_TRUE(
            testing_support::WriteFile(folder + u'/' + p.code + QStringLiteral("/PROM/1995roms.idx"), "p"));
    }
    label += QStringLiteral("ProductCodeNumbers=%1\r\n[DATA PRODUCTS]\r\n%2\r\n[KALTO 1.41]\r\n%3\r\n%4")
                 .arg(numbers.join(u','), products.join(QStringLiteral("\r\n")),
                      sections.join(QStringLiteral("\r\n")), productSections.join(QString()));
    for (int n = 1; n <= 2; ++n)
        label += QStringLiteral("[DISC%1]\r\nSilkScreenID=VYS-%1\r\nSilkScreenProduct=Sample\r\n").arg(n);
    ASSERT_TRUE(testing_support::WriteFile(folder + QStringLiteral("/QUENDRAL.TXT"), label.toLatin1()));
}

struct InstallRun {
    int exitCode = -1;
    QString out;
    QStringList errorLines;
};

InstallRun Install(const QStringList& discs, const QString& home = testing_support::Home(),
                   const QString& programs = QStringLiteral(ZOV_BIN_DIR)) {
    QProcess process;
    process.start(programs + QStringLiteral("/zov-install"),
                  QStringList{QStringLiteral("--home"), home} + discs);
    InstallRun run;
    if (!process.waitForFinished(60000)) return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.errorLines = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // What the program wrote is read from here on, as the programs read it.
    platform::Machine::reload();
    platform::FlushProfileCache();
    return run;
}

// Every file under the home, with a digest of its bytes.
QMap<QString, QByteArray> Contents(const QString& folder) {
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        contents[path] = QCryptographicHash::hash(testing_support::ReadFile(path), QCryptographicHash::Sha1);
    }
    return contents;
}

class Installer : public testing::Test {
protected:
    void SetUp() override {
        QDir(testing_support::Home()).removeRecursively();
        ASSERT_TRUE(discs.isValid());
    }
    void TearDown() override {
        platform::MessageBoxScript::end();
        platform::Clock::SetDriven(false);
        SetProductLibrary(nullptr);
    }

    QString Folder(const QString& name) const { return discs.filePath(name); }
    static QString Value(const QString& file, const QString& section, const QString& key) {
        return GetProfileString(file, section, key);
    }
    QStringList ButtonNames() const {
        QStringList names;
        for (int n = 1;
             n <= GetProfileInt(kButtons, QStringLiteral("General"), QStringLiteral("ButtonCount"), 0); ++n)
            names << Value(kButtons, QStringLiteral("Button%1").arg(n), QStringLiteral("Name"));
        return names;
    }

    QTemporaryDir discs;
};

TEST_F(Installer, LaysOutWhatTheStartUpAndTheDiscLibraryRead) {
    WriteDisc(Folder("one"), {1,
                              "001",
                              {{"VYD", "1,2", {"ENGINE", "BRAKES", "TOP TEN", "TSB & SERVICE INFORMATION"}},
                               {"VYI", "1", {"Brakes and ABS", "BODY"}}}});
    WriteDisc(Folder("two"), {2, "001", {{"VYD", "1,2"}}, false});
    const InstallRun run = Install({Folder("one"), Folder("two")});
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join(u'\n').toStdString();
    EXPECT_TRUE(run.errorLines.isEmpty());

    // The start-up: family INI, product library from the program path, shared INI, scaling on.
    ASSERT_EQ(SetCurrentProductId(kViewerProductId), 0);
    QString hostPath, programPath;
    ASSERT_EQ(GetHostPath(&hostPath), 0);
    ASSERT_EQ(GetProgramPath(&programPath), 0);
    EXPECT_EQ(hostPath, "C:\\ZOV\\");
    SetHostDirectory(QStringLiteral("C:\\ZOV"));
    SetProductLibrary(platform::ResourceLibrary::Load(
        programPath +
        GetProfileString(kZovIni, QStringLiteral("DLL Names"), QStringLiteral("ApplicationDLLName"))));
    ASSERT_NE(ProductLibrary(), nullptr);
    EXPECT_EQ(GetSharedIniPath(), kSharedIni);
    EXPECT_EQ(Value(kSharedIni, QStringLiteral("Paths"), QStringLiteral("WorkstationDirectory")), "C:\\ZOV");
    EXPECT_EQ(GetProfileInt(kZovIni, QStringLiteral("SCALING"), QStringLiteral("resolution"), 0), 1);
    for (unsigned id = 61400; id <= 61404; ++id)
        EXPECT_TRUE(platform::ResourceLibrary::Load(programPath + LoadResString(id))) << id;
    SetProductConfiguration(LoadProductConfiguration(GetZovIniPath()));
    EXPECT_FALSE(CurrentProductConfiguration().IsNetworkWorkstation());

    // Libraries loaded by name are there, with versions that meet DLLLIST.ini's minimums.
    platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
    EXPECT_GT(platform::LoadModule(QStringLiteral("WBTRCALL.DLL")), 32);
    EXPECT_GT(platform::LoadModule(QStringLiteral("gear16pw.dll")), 32);
    const QString list = QStringLiteral("C:\\ZOV\\DLLLIST.ini");
    const int listed =
        GetProfileInt(list, QStringLiteral("DLLs Installed"), QStringLiteral("NumberOfFiles"), 0);
    EXPECT_GE(listed, 2);
    for (int n = 1; n <= listed; ++n) {
        const QString name = Value(list, QStringLiteral("DLLs Installed"), QStringLiteral("File%1").arg(n));
        const auto version = platform::ReadVersionInfo(QStringLiteral("C:\\ZOV\\") + name);
        ASSERT_TRUE(version) << name.toStdString();
        EXPECT_TRUE(
            version->fileVersionText.startsWith(Value(list, QStringLiteral("DLLs Installed"), name) + '.'));
    }
    EXPECT_TRUE(platform::FileExists(QStringLiteral("C:\\ZOV\\GAUGE.VBX")));

    // The disc library finds both discs in their drives and the index files where the data sources say.
    platform::MessageBoxScript::begin();
    platform::Clock::SetDriven(true);
    ASSERT_EQ(StartDiscLibrary(), 1);
    DiscLibHandle library = GetDiscLibrary();
    EXPECT_EQ(DiscLibGetDataPathCount(library), 2);
    EXPECT_EQ(DiscLibGetProductCount(library), 2);
    EXPECT_EQ(GetVehicleDataDir(), "C:\\ZOV\\INDEX\\VYD");
    EXPECT_EQ(testing_support::ReadFile(platform::RealPath(GetVehicleDataDir() + "\\VEHICLE.DAT")),
              "vehicles");
    EXPECT_EQ(DiscLibEnsureDiscFor(library, 2, QString(), QStringLiteral("VYD")), 1);
    ASSERT_EQ(DiscLibIsDataAvailable(library, 2), 1);
    DiscLibProductPaths paths;
    DiscLibGetProductPaths(library, paths);
    EXPECT_EQ(paths.text, "E:\\VYD\\TEXT");
    EXPECT_EQ(platform::RealPath(*paths.text), Folder("two") + "/VYD/TEXT");
    EXPECT_TRUE(platform::FileExists(
        JoinPath(Value(kSharedIni, "Paths", "IndexDirectory"), *paths.promIndex) + "\\1995roms.idx"));
    EXPECT_EQ(DiscLibSelectProduct(library, QStringLiteral("VYI")), 1);
    QString importData;
    DiscLibGetCurrentDataPath(library, importData);
    EXPECT_TRUE(platform::FileExists(importData + "\\INDEX2.IDX"));
    EXPECT_TRUE(platform::MessageBoxScript::shown().isEmpty());
    DiscLibDestroy(library);
    SetDiscLibrary(nullptr);

    // One button per category of both products (a long name cut to the words the category list
    // keeps of it); the top ten has its own.
    EXPECT_EQ(ButtonNames(), QStringList({"ENGINE", "BRAKES", "TSB & SERVICE", "BODY"}));
    EXPECT_EQ(Value("C:\\ZOV\\DISCINFO.TXT", "VYSDISC2", "SilkScreenID"), "VYS-2");
    EXPECT_EQ(Value(kSharedIni, "VYD", "SequenceNumber"), "001");
}

TEST_F(Installer, RunningAgainKeepsTheUsersFilesAndSettingsAndFollowsTheDiscs) {
    WriteDisc(Folder("first"), {1, "001", {{"VYD", "1", {"ENGINE", "BRAKES"}}}});
    ASSERT_EQ(Install({Folder("first")}).exitCode, 0);
    // The user's changes: settings, a moved button, notes, a recording, a snapshot, a drive of their own.
    const QString c = testing_support::Home() + QStringLiteral("/c/ZOV/");
    ASSERT_TRUE(platform::WriteProfileString(kZovIni, "SCALING", "resolution", "0"));
    ASSERT_TRUE(platform::WriteProfileString("C:\\ZOV\\QDCDREG.INI", "Setup", "MaxReadLabelDelay", "0"));
    ASSERT_TRUE(platform::WriteProfileString(kButtons, "Button1", "Left", "100"));
    for (const char* file : {"annot.dat", "NOTE0001.WAV", "SNAPSHOT/ZAV00001.SNP"})
        ASSERT_TRUE(testing_support::WriteFile(c + QLatin1String(file), "the user's"));
    const QString machine = testing_support::Home() + QStringLiteral("/machine.ini");
    ASSERT_TRUE(testing_support::WriteFile(
        machine, testing_support::ReadFile(machine).replace("D=cdrom", "D=network")));

    // A newer release of the disc, in another folder, with one more category.
    WriteDisc(Folder("newer"),
              {1, "002", {{"VYD", "1", {"ENGINE", "BRAKES", "STEERING"}}}, true, "new vehicles"});
    const InstallRun run = Install({Folder("newer")});
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join(u'\n').toStdString();

    EXPECT_EQ(GetProfileInt(kZovIni, "SCALING", "resolution", -1), 0);
    EXPECT_EQ(GetProfileInt("C:\\ZOV\\QDCDREG.INI", "Setup", "MaxReadLabelDelay", -1), 0);
    EXPECT_EQ(GetProfileInt(kButtons, "Button1", "Left", -1), 100);
    EXPECT_EQ(ButtonNames(), QStringList({"ENGINE", "BRAKES", "STEERING"}));
    for (const char* file : {"annot.dat", "NOTE0001.WAV", "SNAPSHOT/ZAV00001.SNP"})
        EXPECT_EQ(testing_support::ReadFile(c + QLatin1String(file)), "the user's") << file;

    // The user's drive D stays; the disc moves to E, and everything that names its drive follows.
    EXPECT_EQ(platform::Machine::current().drive(u'D')->type, platform::DriveType::Network);
    EXPECT_EQ(platform::Machine::current().drive(u'E')->root, Folder("newer"));
    EXPECT_EQ(platform::Machine::current().drive(u'E')->type, platform::DriveType::CdRom);
    EXPECT_EQ(Value(kSharedIni, "DataPaths", "Path_1"), "E");
    EXPECT_EQ(Value(kSharedIni, "VYD", "Disc_1"), "E");
    EXPECT_EQ(Value("ZOVSETUP.INI", "Varokin", "Drive1"), "E");
    EXPECT_EQ(Value(kSharedIni, "VYD", "SequenceNumber"), "002");
    EXPECT_EQ(Value("C:\\ZOV\\HOST.INI", "Version", "VYD"), "002");
    EXPECT_EQ(testing_support::ReadFile(c + "INDEX/VYD/VEHICLE.DAT"), "new vehicles");
}

TEST_F(Installer, CopiesTheBuiltProgramsUnderTheirDosNames) {
    // A build folder of its own, with the installer, the libraries and a viewer but no setup program.
    const QString bin = Folder("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    for (const QString& name :
         QDir(QStringLiteral(ZOV_BIN_DIR)).entryList({"zov-install", "*.DLL"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOV_BIN_DIR "/") + name, bin + u'/' + name));
    ASSERT_TRUE(testing_support::WriteFile(bin + "/zov", "#!/bin/sh\n"));
    ASSERT_TRUE(QFile::setPermissions(bin + "/zov", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    WriteDisc(Folder("disc"), {1, "001", {{"VYD", "1", {"ENGINE"}}}});
    // What an older build left, a link that the drive cannot follow, is replaced.
    ASSERT_TRUE(QDir().mkpath(testing_support::Home() + "/c/ZOV"));
    ASSERT_TRUE(QFile::link(bin + "/zov", testing_support::Home() + "/c/ZOV/zov.exe"));

    const InstallRun run = Install({Folder("disc")}, testing_support::Home(), bin);
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join(u'\n').toStdString();
    const QFileInfo viewer(platform::RealPath(QStringLiteral("C:\\ZOV\\ZOV.EXE")));
    EXPECT_TRUE(viewer.isExecutable());
    EXPECT_EQ(testing_support::ReadFile(viewer.filePath()), "#!/bin/sh\n");
    EXPECT_FALSE(platform::FileExists(QStringLiteral("C:\\ZOV\\DRAVLIN.EXE")));
    EXPECT_TRUE(run.out.contains("DRAVLIN.EXE: not built yet"));
}

TEST_F(Installer, AFolderThatIsNoDiscChangesNothing) {
    WriteDisc(Folder("good"), {1, "001", {{"VYD", "1", {"ENGINE"}}}});
    QDir().mkpath(Folder("empty"));
    const auto label = [&](const char* name, const QByteArray& text) {
        ASSERT_TRUE(testing_support::WriteFile(Folder(name) + "/QUENDRAL.TXT", text));
    };
    label("other set", "[REPAIR]\r\nSetCode=VYS\r\nDiscID=1\r\nSequenceNumber=001\r\n");
    label("no product",
          testing_support::ReadFile(Folder("good") + "/QUENDRAL.TXT").replace("[KALTO 1.41]", "[X]"));
    label("disc 0",
          testing_support::ReadFile(Folder("good") + "/QUENDRAL.TXT").replace("DiscID=1", "DiscID=0"));
    WriteDisc(Folder("off the disc"), {1, "001", {{"VYD", "1", {}, "VYD\\..\\..\\ETC"}}});
    const struct {
        QStringList folders;
        const char* says;
    } cases[] = {
        {{Folder("missing")}, "no such folder"},
        {{Folder("empty")}, "no label file"},
        {{Folder("other set")}, "[TLVE]"},
        {{Folder("no product")}, "no product"},
        {{Folder("disc 0")}, "DiscID"},
        {{Folder("off the disc")}, "off the disc"},
        {{Folder("good"), Folder("good")}, "same disc"},
    };

    // Into a home that does not exist yet, and into an installation.
    EXPECT_EQ(Install({Folder("empty")}, Folder("new home")).exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(Folder("new home")));
    ASSERT_EQ(Install({Folder("good")}).exitCode, 0);
    const auto before = Contents(testing_support::Home());
    for (const auto& [folders, says] : cases) {
        const InstallRun run = Install(folders);
        EXPECT_EQ(run.exitCode, 1) << says;
        ASSERT_EQ(run.errorLines.size(), 1) << says;
        EXPECT_TRUE(run.errorLines[0].contains(QLatin1String(says))) << run.errorLines[0].toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << says;
        EXPECT_EQ(Contents(testing_support::Home()), before) << says;
    }
}

}  // namespace
