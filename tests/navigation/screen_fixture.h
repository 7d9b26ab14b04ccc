// Fixtures for the screen tests: a stand-in frame that records what the screens ask of it, a disc
// library with the repair and estimating products over one data directory, the product library,
// and a small vehicle database (C:\DATA) of three years, three makes and a model group.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "data/current_vehicle.h"
#include "data/data_source.h"
#include "data/disc_library.h"
#include "data/disc_mediator.h"
#include "data/navigation_state.h"
#include "data/product_configuration.h"
#include "data/product_list.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/string_table.h"
#include "recording_frame.h"
#include "screen_helpers.h"
#include "screens/sections/sections_dialog.h"
#include "shared/app_paths.h"
#include "shared/resolution_library.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "vehicle_db_support.h"

namespace screen_test {

// The frame's window: keeps the private messages posted to it.
class FrameWindow : public QWidget {
public:
    bool event(QEvent* event) override {
        if (event->type() == platform::MessageEvent::Type()) {
            messages << static_cast<platform::MessageEvent*>(event)->message();
            return true;
        }
        return QWidget::event(event);
    }
    QList<unsigned> messages;
};

class FakeFrame : public RecordingFrame<FrameWindow> {
public:
    void SetRecordNextArticle(bool record) override { recordNext = record; }
    void SetPreviousScreenCommand(unsigned command) override { previousScreenCommand = command; }
    void ClearSkipPickScreen() override { skipPickCleared = true; }
    // As the frame does: the library of the class from the program path (the current directory).
    platform::ResourceLibrary* LoadResolutionDll(int type) override {
        resolutionTypes << type;
        return ::LoadResolutionDll(QStringLiteral("C:\\"), type) ? GetResolutionDllHandle() : nullptr;
    }

    bool recordNext = false;
    unsigned previousScreenCommand = 0;
    bool skipPickCleared = false;
    QList<int> resolutionTypes;
};

// Years 1990 to 1992; CHEVROLET (1) in 1990 and 1991, FORD (2) in 1991, BUICK (3) in 1992. Model group
// 500 "F-BODY" holds CAMARO and FIREBIRD in 1991 (membership records carry no vehicle index); NOVA
// carries only a data set that is not offered.
inline const std::vector<vehicle_test::Vehicle> kVehicles = {
    {90, 1, 0, 10, 0x80, 1},     {90, 1, 0, 11, 0x80, 2}, {91, 1, 0, 10, 0x80, 3},
    {91, 1, 500, 10, 0x80, 0},   {91, 1, 0, 12, 0x80, 4}, {91, 1, 0, 13, 0x80, 5},
    {91, 1, 500, 13, 0x80, 0},   {91, 1, 0, 14, 0x20, 6}, {91, 2, 0, 20, 0x80, 7},
    {91, 2, 32001, 20, 0x80, 0}, {92, 3, 0, 30, 0x80, 8},
};

inline const std::vector<vehicle_test::Name> kNames = {
    {1, 90, 0, 0, "1990"},
    {1, 91, 0, 0, "1991"},
    {1, 92, 0, 0, "1992"},
    {2, 0, 1, 0, "CHEVROLET"},
    {2, 0, 2, 0, "FORD"},
    {2, 0, 3, 0, "BUICK"},
    {3, 90, 1, 10, "CAMARO"},
    {3, 90, 1, 11, "CORVETTE"},
    {3, 91, 1, 10, "CAMARO"},
    {3, 91, 1, 12, "MALIBU"},
    {3, 91, 1, 13, "FIREBIRD FORMULA TRANS AM CONVERTIBLE"},
    {3, 91, 1, 14, "NOVA"},
    {3, 91, 2, 20, "MUSTANG"},
    {3, 92, 3, 30, "REGAL"},
    {9, 91, 1, 500, "F-BODY"},
    {4, 0, 0, 1, "ENGINE MECHANICAL"},
    {4, 0, 0, 2, "ENGINE"},
    {4, 0, 0, 3, "BRAKES"},
    {4, 0, 0, 4, "TECH SERVICE BULLETINS"},
    {4, 0, 0, 5, "TOP TEN"},
    {5, 1, 0, 0, "ENGINE"},
    {5, 2, 0, 0, "BRAKES"},
    {5, 3, 0, 0, "TOP TEN"},
};

// The articles of MALIBU (vehicle index 4): ENGINE (category 1) has the sections ENGINE MECHANICAL
// and ENGINE, BRAKES (2) the sections BRAKES and TECH SERVICE BULLETINS, TOP TEN (3) its own. Every
// other vehicle has one section of ENGINE with no articles.
struct IndexArticle {
    uint32_t number;
    uint8_t section;
    const char* file;
    const char* title;
};
inline const std::vector<IndexArticle> kArticles = {
    {1, 1, "ENG00001.VY2", "Cylinder head"},   {2, 1, "ENG00002.VY2", "Pistons"},
    {3, 2, "ENG00003.VY2", "Engine overview"}, {4, 3, "BRK00004.VY2", "Brake pads"},
    {5, 3, "BRK00005.VY2", "Brake discs"},     {6, 4, "TSB00006.VY2", "Bulletin"},
    {7, 5, "TOP00007.VY2", "Top ten"},
};
inline constexpr uint16_t kMalibuIndex = 4;
inline constexpr int kVehicleIndexes = 8;

class ScreenTest : public vehicle_test::VehicleDbTest {
protected:
    void SetUp() override {
        VehicleDbTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOV_BIN_DIR "/RVKRES.DLL"),
                                cRoot + QStringLiteral("/ZOV/RVKRES.DLL")));
        SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\RVKRES.DLL")));
        ASSERT_NE(ProductLibrary(), nullptr);
        for (const char* folder : {"/HOST", "/WINDOWS"})
            QDir().mkpath(cRoot + QLatin1String(folder));
        SetHostDirectory(QStringLiteral("C:\\HOST"));
        platform::FlushProfileCache();
        MakeDiscLibrary();
        g_currentVehicle = CurrentVehicle();
        g_navigationState = NavigationState();
        CSectionsDialog::s_nLastTitleSel = -1;
        SetProductConfiguration(ProductConfiguration());
        g_pScreenScaler = CreateScreenScaler(false);
        platform::MessageBoxScript::begin();
        put(QStringLiteral("DATA/VEHICLE.DAT"), vehicle_test::VehicleFile(kVehicles));
        put(QStringLiteral("DATA/INDEX2.IDX"), vehicle_test::NameFile(kNames));
    }
    void TearDown() override {
        platform::MessageBoxScript::end();
        DeleteScreenScaler(g_pScreenScaler);
        g_pScreenScaler = nullptr;
        SetDiscLibrary(nullptr);
        discLibrary.reset();
        SetProductLibrary(nullptr);
        SetProductConfiguration(ProductConfiguration());
        VehicleDbTest::TearDown();
    }

    // The repair and estimating products, both with their index files in C:\DATA.
    void MakeDiscLibrary() {
        discLibrary = std::make_unique<CDiscMediator>();
        discLibrary->SetLibraryDirectory(QStringLiteral("C:\\HOST"));
        discLibrary->library =
            std::make_unique<CDiscLibrary>(*discLibrary, QStringLiteral("VYD 102 KOBUL 101"));
        for (const char* code : {"VYD", "KOBUL"}) {
            discLibrary->library->products.push_back(
                {QLatin1String(code), QLatin1String(code), "SET", "", 1});
            auto source = std::make_unique<CDataSource>();
            source->productCode = QLatin1String(code);
            source->discNumber = 1;
            source->destIndexPath = QStringLiteral("C:\\DATA");
            discLibrary->library->dataSources.push_back(std::move(source));
        }
        SetDiscLibrary(discLibrary.get());
        FillProductLists(false);
    }

    // The per-vehicle index files of C:\DATA.
    void WriteIndexFiles() {
        using vehicle_test::Fixed;
        using vehicle_test::Le;
        auto block = [](const std::vector<std::pair<int, std::vector<int>>>& categories) {
            QByteArray bytes(256, '\0');
            for (const auto& [category, sections] : categories) {
                for (int section : sections) {
                    const int at = (category - 1) * 8 + (section - 1) / 8;
                    bytes[at] = char(bytes[at] | (0x80 >> ((section - 1) % 8)));
                }
            }
            return bytes;
        };
        QByteArray categories, vehicles, entries, titles;
        for (int n = 1; n <= kVehicleIndexes; ++n) {
            categories += n == kMalibuIndex ? block({{1, {1, 2}}, {2, {3, 4}}, {3, {5}}}) : block({{1, {1}}});
            const uint32_t count = n == kMalibuIndex ? uint32_t(kArticles.size()) : 0;
            vehicles += Le(0, 4) + Le(count, 2);
        }
        for (const IndexArticle& article : kArticles) {
            entries += Le(article.number, 4) + char(article.section);
            titles += Fixed(article.file, 12) + Fixed(article.title, 52);
        }
        put(QStringLiteral("DATA/INDEX43.IDX"), categories);
        put(QStringLiteral("DATA/INDEX5A.IDX"), vehicles);
        put(QStringLiteral("DATA/INDEX7A.IDX"), entries);
        put(QStringLiteral("DATA/INDEX3A.IDX"), titles);
    }

    // MALIBU chosen, its vehicle files open.
    void ChooseMalibu() {
        g_currentVehicle.yearCode = 91;
        g_currentVehicle.makeCode = 1;
        g_currentVehicle.modelCode = VehicleCode::fromValue(12);
        g_currentVehicle.yearName = QStringLiteral("1991");
        g_currentVehicle.makeName = QStringLiteral("CHEVROLET");
        g_currentVehicle.modelName = QStringLiteral("MALIBU");
        SetVehicleDataDir(QStringLiteral("C:\\DATA"));
        QString failed;
        ASSERT_EQ(OpenVehicleFiles(failed), 0);
        WriteIndexFiles();
    }

    // The program's messages shown since the test began.
    static QStringList Boxes() {
        QStringList texts;
        for (const platform::MessageBoxRecord& box : platform::MessageBoxScript::shown())
            texts << box.text;
        return texts;
    }

    QString PickList(const QString& section, const char* key) const {
        return platform::GetProfileString(QStringLiteral("PICKLIST.INI"), section, QLatin1String(key));
    }

    FakeFrame frame;
    std::unique_ptr<CDiscMediator> discLibrary;
};

using screen_helpers::ClickItem;
using screen_helpers::OnNextDialog;
using screen_helpers::Rows;
using screen_helpers::Selected;

}  // namespace screen_test
