// zov-install, run as the program it is, on the discs of the sample builder: the installation it
// lays out from the sample discs is read back by the start-up's own code and the disc library; a
// second run, with a newer release of the fixture set, over an installation the user has changed;
// folders that are no discs change nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "data/disc_lib.h"
#include "data/disc_text.h"
#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "picture_readme.h"
#include "platform/clock.h"
#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/module_table.h"
#include "platform/record_page_file.h"
#include "platform/string_table.h"
#include "platform/version_info.h"
#include "sample_fixture.h"
#include "shared/app_paths.h"
#include "test_support.h"

namespace {

using platform::GetProfileInt;
using platform::GetProfileString;

const QString kZovIni = QStringLiteral("C:\\ZOV\\ZOV.INI");
const QString kButtons = QStringLiteral("C:\\ZOV\\ZOVBTN.INI");
const QString kSharedIni = QStringLiteral("C:\\WINDOWS\\KALTO.INI");
const QString kDataSources = QStringLiteral("C:\\ZOV\\DATASRC.INI");

// The categories of a name file (INDEX2.IDX: type 5 records, a 40-character name from byte 5).
QStringList Categories(const QString& nameFile) {
    int16_t status = 0;
    const auto file = platform::RecordPageFile::Open(nameFile, &status);
    EXPECT_TRUE(file) << status;
    QStringList names;
    for (const auto& record : file ? file->records() : std::vector<platform::RecordPageFile::Record>{}) {
        if (record.data.size() >= 45 && record.data[0] == 5)
            names << QString::fromLatin1(record.data.mid(5, 40)).remove(QChar(0)).trimmed();
    }
    return names;
}

// The fixture set, or a newer release of it with one more model and one more category.
void WriteFixtureSet(const QString& root, bool newer = false) {
    samplekit::SampleSources sources = sample_test::FixtureSources();
    // The Lumenar directory's files for the host directory, beside a help file that stays on the disc.
    const QByteArray release = newer ? "newer" : "first";
    sources.lumenar = {{QStringLiteral("ADVERT.INI"), "[Advertiser]\nAdvertiser1=PARTS," + release + "\n"},
                       {QStringLiteral("PARTS.HLP"), "ZOVHELP\n"}};
    if (newer) sources.lumenar.push_back({QStringLiteral("lumenar.ini"), "[A|B]\nX=1,0\n"});
    if (newer) {
        sources.set.replace("SequenceNumber = 007", "SequenceNumber = 008");
        sources.set.replace("[Groups]", "1995 ALPHA 12 = ALPHA THREE | domestic\n[Groups]");
        sources.set.replace("2 = BULLETINS", "2 = BULLETINS\n3 = STEERING");
        sources.set.replace("[Symptoms]", "3 = 3 | STEERING GEAR\n[Symptoms]");
    }
    QString error;
    const auto set = samplekit::ReadSampleSet(sources, &error);
    ASSERT_TRUE(set) << error.toStdString();
    const auto index = samplekit::BuildSetIndexFiles(*set, &error);
    ASSERT_TRUE(index) << error.toStdString();
    for (int disc : {1, 2})
        ASSERT_TRUE(
            samplekit::WriteDisc(*set, *index, disc, root + QStringLiteral("/DISC%1").arg(disc), &error))
            << error.toStdString();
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

TEST_F(Installer, LaysOutWhatTheStartUpAndTheDiscLibraryReadFromTheSampleDiscs) {
    QProcess sample;
    sample.start(QStringLiteral(ZOV_BIN_DIR "/disctool"), {QStringLiteral("sample"), Folder("samples")});
    ASSERT_TRUE(sample.waitForFinished(60000));
    ASSERT_EQ(sample.exitCode(), 0) << sample.readAllStandardError().toStdString();
    const QString one = Folder("samples/DISC1"), two = Folder("samples/DISC2");
    const InstallRun run = Install({one, two});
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
    // The two repair products and the Olvenmark data; the maintenance data only serves that edition.
    EXPECT_EQ(DiscLibGetProductCount(library), 3);
    EXPECT_EQ(GetVehicleDataDir(), "C:\\ZOV\\INDEX\\VYD");
    EXPECT_EQ(testing_support::ReadFile(platform::RealPath(GetVehicleDataDir() + "\\VEHICLE.DAT")),
              testing_support::ReadFile(one + "/INDEX/VEHICLE.DAT"));
    EXPECT_EQ(DiscLibEnsureDiscFor(library, 2, QString(), QStringLiteral("VYD")), 1);
    ASSERT_EQ(DiscLibIsDataAvailable(library, 2), 1);
    DiscLibProductPaths paths;
    DiscLibGetProductPaths(library, paths);
    ASSERT_TRUE(paths.text && paths.promIndex);
    EXPECT_EQ(platform::RealPath(*paths.text), two + "/TEXT");
    EXPECT_TRUE(platform::FileExists(
        JoinPath(Value(kSharedIni, "Paths", "IndexDirectory"), *paths.promIndex) + "\\PROMIDX.IDX"));
    EXPECT_EQ(DiscLibSelectProduct(library, QStringLiteral("VYI")), 1);
    QString importData;
    DiscLibGetCurrentDataPath(library, importData);
    EXPECT_TRUE(platform::FileExists(importData + "\\INDEX2.IDX"));
    EXPECT_TRUE(platform::MessageBoxScript::shown().isEmpty());
    DiscLibDestroy(library);
    SetDiscLibrary(nullptr);

    // A button for each category but the top ten, which has its own; each matches its category as
    // the category list (24 characters) holds it.
    const QStringList categories = Categories(one + "/INDEX/INDEX2.IDX");
    ASSERT_TRUE(categories.contains("TOP TEN"));
    const QStringList buttons = ButtonNames();
    ASSERT_EQ(buttons.size(), categories.size() - 1);
    for (qsizetype n = 0, c = 0; n < buttons.size(); ++n, ++c) {
        if (categories[c] == "TOP TEN") ++c;
        EXPECT_TRUE(categories[c].left(24).startsWith(buttons[n], Qt::CaseInsensitive))
            << buttons[n].toStdString();
    }
    EXPECT_EQ(Value("C:\\ZOV\\DISCINFO.TXT", "SMPDISC2", "SilkScreenID"), "SAMPLE SERVICE DATA DISC B");
    EXPECT_EQ(Value(kSharedIni, "VYD", "SequenceNumber"), "001");
}

TEST_F(Installer, RunningAgainKeepsTheUsersFilesAndSettingsAndFollowsTheDiscs) {
    WriteFixtureSet(Folder("first"));
    ASSERT_EQ(Install({Folder("first/DISC1"), Folder("first/DISC2")}).exitCode, 0);
    // A designed button for the engine, a spare place for the bulletins.
    EXPECT_EQ(ButtonNames(), QStringList({"Engine", "BULLETINS"}));
    EXPECT_EQ(GetProfileInt(kButtons, "Button2", "Left", -1), 470);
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

    // A newer release of the set, in other folders, with one more vehicle and one more category;
    // only its first disc is given.
    WriteFixtureSet(Folder("newer"), true);
    const InstallRun run = Install({Folder("newer/DISC1")});
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join(u'\n').toStdString();

    EXPECT_EQ(GetProfileInt(kZovIni, "SCALING", "resolution", -1), 0);
    EXPECT_EQ(GetProfileInt("C:\\ZOV\\QDCDREG.INI", "Setup", "MaxReadLabelDelay", -1), 0);
    EXPECT_EQ(GetProfileInt(kButtons, "Button1", "Left", -1), 100);
    EXPECT_EQ(ButtonNames(), QStringList({"Engine", "BULLETINS", "Steering"}));
    EXPECT_EQ(GetProfileInt(kButtons, "Button3", "Point3x", -1), 282);  // on the car's steering wheel
    for (const char* file : {"annot.dat", "NOTE0001.WAV", "SNAPSHOT/ZAV00001.SNP"})
        EXPECT_EQ(testing_support::ReadFile(c + QLatin1String(file)), "the user's") << file;
    // The Lumenar files: the first release's advertisers stay, the newer release's buttons are added, the
    // pictures drawn for the discs are there, and the help files stay on the disc.
    EXPECT_EQ(Value("C:\\ZOV\\ADVERT.INI", "Advertiser", "Advertiser1"), "PARTS,first");
    EXPECT_EQ(Value("C:\\ZOV\\lumenar.ini", "A|B", "X"), "1,0");
    EXPECT_TRUE(platform::FileExists(QStringLiteral("C:\\ZOV\\HEADBOLT.BMP")));
    EXPECT_FALSE(platform::FileExists(QStringLiteral("C:\\ZOV\\PARTS.HLP")));

    // The user's drive D stays; the disc moves to E, and everything that names its drive follows.
    EXPECT_EQ(platform::Machine::current().drive(u'D')->type, platform::DriveType::Network);
    EXPECT_EQ(platform::Machine::current().drive(u'E')->root, Folder("newer/DISC1"));
    EXPECT_EQ(platform::Machine::current().drive(u'E')->type, platform::DriveType::CdRom);
    EXPECT_FALSE(platform::Machine::current().drive(u'F'));
    EXPECT_EQ(Value(kSharedIni, "DataPaths", "Path_1"), "E");
    EXPECT_TRUE(Value(kSharedIni, "DataPaths", "Path_2").isEmpty());
    EXPECT_EQ(Value(kSharedIni, "VYD", "Disc_1"), "E");
    EXPECT_EQ(Value("ZOVSETUP.INI", "Varokin", "Drive1"), "E");
    EXPECT_EQ(Value(kSharedIni, "VYD", "SequenceNumber"), "008");
    EXPECT_EQ(Value("C:\\ZOV\\HOST.INI", "Version", "VYD"), "008");
    const QByteArray vehicles = testing_support::ReadFile(c + "INDEX/VYD/VEHICLE.DAT");
    EXPECT_EQ(vehicles, testing_support::ReadFile(Folder("newer/DISC1/INDEX/VEHICLE.DAT")));
    EXPECT_NE(vehicles, testing_support::ReadFile(Folder("first/DISC1/INDEX/VEHICLE.DAT")));
}

TEST(InstallerDefaults, OfferTheCategoryScreenOfThePicturesReadme) {
    const auto readme = picture_readme::Read(QStringLiteral(ZOV_SOURCE_DIR "/resources/pictures/README.md"));
    ASSERT_TRUE(readme.read);
    for (const char* name : {"ZOVBTN.INI", "ZOV.INI"}) {
        const platform::IniDocument& proposed = readme.iniBlocks.value(QLatin1String(name));
        QFile file(QStringLiteral(":/zov/defaults/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const auto offered = platform::IniDocument::parse(file.readAll());
        ASSERT_FALSE(proposed.sections().isEmpty()) << name;
        for (const QString& section : proposed.sections()) {
            for (const QString& key : proposed.keys(section))
                EXPECT_EQ(offered.value(section, key), proposed.value(section, key))
                    << name << " [" << section.toStdString() << "] " << key.toStdString();
        }
    }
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
    WriteFixtureSet(Folder("set"));
    // What an older build left, a link that the drive cannot follow, is replaced.
    ASSERT_TRUE(QDir().mkpath(testing_support::Home() + "/c/ZOV"));
    ASSERT_TRUE(QFile::link(bin + "/zov", testing_support::Home() + "/c/ZOV/zov.exe"));

    const InstallRun run = Install({Folder("set/DISC1")}, testing_support::Home(), bin);
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join(u'\n').toStdString();
    const QFileInfo viewer(platform::RealPath(QStringLiteral("C:\\ZOV\\ZOV.EXE")));
    EXPECT_TRUE(viewer.isExecutable());
    EXPECT_EQ(testing_support::ReadFile(viewer.filePath()), "#!/bin/sh\n");
    EXPECT_FALSE(platform::FileExists(QStringLiteral("C:\\ZOV\\DRAVLIN.EXE")));
    EXPECT_TRUE(run.out.contains("DRAVLIN.EXE: not built yet"));
}

TEST_F(Installer, AFolderThatIsNoDiscChangesNothing) {
    WriteFixtureSet(Folder("set"));
    const QString good = Folder("set/DISC1");
    const QByteArray label = testing_support::ReadFile(good + "/QUENDRAL.TXT");
    ASSERT_FALSE(label.isEmpty());
    QDir().mkpath(Folder("empty"));
    const auto changed = [&](const char* name, const char* from, const char* to) {
        ASSERT_TRUE(label.contains(from)) << from;
        ASSERT_TRUE(
            testing_support::WriteFile(Folder(name) + "/QUENDRAL.TXT", QByteArray(label).replace(from, to)));
    };
    changed("other set", "[TLVE]", "[REPAIR]");
    changed("no product", "[KALTO 1.41]", "[KALTO 2.0]");
    changed("disc 0", "DiscID=1", "DiscID=0");
    changed("off the disc", "TextDirectory=\\TEXT", "TextDirectory=\\TEXT\\..\\..\\ETC");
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
        {{good, Folder("empty")}, "no label file"},
        {{good, good}, "same disc"},
    };

    // Into a home that does not exist yet, and into an installation.
    EXPECT_EQ(Install({Folder("empty")}, Folder("new home")).exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(Folder("new home")));
    ASSERT_EQ(Install({good}).exitCode, 0);
    const auto before = testing_support::TreeDigests(testing_support::Home());
    for (const auto& [folders, says] : cases) {
        const InstallRun run = Install(folders);
        EXPECT_EQ(run.exitCode, 1) << says;
        ASSERT_EQ(run.errorLines.size(), 1) << says;
        EXPECT_TRUE(run.errorLines[0].contains(QLatin1String(says))) << run.errorLines[0].toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << says;
        EXPECT_EQ(testing_support::TreeDigests(testing_support::Home()), before) << says;
    }
}

}  // namespace
