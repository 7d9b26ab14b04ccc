// A workstation for article documents: drive C with the program directory C:\ZOV (and the record
// manager's library in it, bound and registered), the workstation directory C:\WORK, the host
// directory C:\HOST and the text path C:\TEXT of a data source that the fake disc library offers.
// Articles are put there plain or compressed; message boxes are scripted.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QStringList>
#include <QWidget>

#include "article_builder.h"
#include "data/btrieve_api.h"
#include "data/current_vehicle.h"
#include "data/product_list.h"
#include "documents/article/article_discs.h"
#include "platform/compression.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/module_table.h"
#include "shared/app_paths.h"
#include "shared/shell_link.h"
#include "test_support.h"

// The disc library as the document sees it: answers set by the test, calls recorded.
class FakeDiscs : public ArticleDiscs {
public:
    struct State {
        int productDiscAnswer = kDiscPresent;
        bool dataAvailable = true;
        QList<int> discAnswers;  // answers of EnsureDisc, in turn; then kDiscPresent
        QList<int> productDiscsAsked;
        QList<int> discsAsked;
        QString textPath = QStringLiteral("C:\\TEXT");
    };
    explicit FakeDiscs(State* state) : state_(state) {}
    int EnsureProductDisc(uint8_t disc) override {
        state_->productDiscsAsked << disc;
        return state_->productDiscAnswer;
    }
    bool IsDataAvailable(uint8_t) override { return state_->dataAvailable; }
    QString TextPath() override { return state_->textPath; }
    int EnsureDisc(uint8_t disc) override {
        state_->discsAsked << disc;
        return state_->discAnswers.isEmpty() ? int(kDiscPresent) : state_->discAnswers.takeFirst();
    }

private:
    State* state_;
};

// The main frame as lower code sees it.
class RecordingShell : public ShellLink {
public:
    RecordingShell() { SetShell(this); }
    ~RecordingShell() override { SetShell(nullptr); }
    QWidget* FrameWindow() override { return &frame; }
    void EnableToolbar(int) override {}
    void ShowOwnedPopups(bool) override {}
    void PostFrameCommand(unsigned command) override { commands << command; }
    void SetHelpContext(uint32_t) override {}
    void ShowHelp() override {}
    void SetPendingTitleIndex(int16_t index) override { pending << index; }
    void AddPendingTitleToViewed() override { ++viewed; }
    void SetTitleListSelection(int16_t index) override { selections << index; }
    void ShowFigureList() override { lists << QStringLiteral("figures"); }
    void ShowTableList() override { lists << QStringLiteral("tables"); }
    void ShowHeadingList() override { lists << QStringLiteral("headings"); }

    QWidget frame;
    QList<unsigned> commands;
    QList<int> pending;
    QList<int> selections;
    QStringList lists;  // the list buttons' calls, in order
    int viewed = 0;
};

class ArticleFixture : public testing::Test {
protected:
    void SetUp() override {
        home = testing_support::Home();
        QDir(home + "/c").removeRecursively();
        for (const char* folder : {"/c/ZOV", "/c/WORK", "/c/HOST", "/c/TEXT", "/c/WINDOWS"})
            QDir().mkpath(home + folder);
        ASSERT_TRUE(testing_support::WriteFile(home + "/machine.ini", "[Drives]\r\nC=c\r\n"));
        platform::Machine::reload();
        platform::FlushProfileCache();
        ASSERT_TRUE(platform::SetCurrentDirectory("C:\\"));
        ASSERT_TRUE(testing_support::WriteFile(home + "/c/ZOV/WBTRCALL.DLL", "library"));
        platform::SetProgramDirectory("C:\\ZOV");
        SetBtrieveApi(&api);
        ASSERT_EQ(api.Load(QString(), QString()), 0);
        SetWorkstationDirectory("C:\\WORK");
        SetHostDirectory("C:\\HOST");
        g_nDataSetMask = kDomesticDataSet;
        g_nVehicleDataSets = uint8_t(kDomesticDataSet);
        platform::MessageBoxScript::begin();
    }
    void TearDown() override {
        platform::MessageBoxScript::end();
        api.Unload();
        SetBtrieveApi(nullptr);
    }

    std::unique_ptr<ArticleDiscs> Discs() { return std::make_unique<FakeDiscs>(&discs); }

    // The real folder of an article's files under the text path.
    QString ArticleFolder(const QString& stem) const {
        return home + "/c/TEXT/" + stem.right(1) + "/" + stem.mid(stem.size() - 2, 1) + "/";
    }
    void PutPlain(const QString& stem, const ArticleBuilder& article) {
        ASSERT_TRUE(article.Write(ArticleFolder(stem) + stem + ".vy2"));
    }
    void PutCompressed(const QString& stem, const ArticleBuilder& article) {
        QByteArray packed;
        ASSERT_EQ(platform::Implode(article.Bytes(), &packed, {}), platform::CompressionStatus::kOk);
        ASSERT_TRUE(testing_support::WriteFile(ArticleFolder(stem) + stem + ".vyz", packed));
    }
    // An article of that many lines whose lines read "<tag> <number>".
    static ArticleBuilder Lines(int count, const QByteArray& tag) {
        ArticleBuilder article;
        article.AddLines(count, tag + " ");
        return article;
    }
    QStringList WorkFiles() const { return QDir(home + "/c/WORK").entryList(QDir::Files, QDir::Name); }
    static QStringList Boxes() {
        QStringList texts;
        for (const auto& box : platform::MessageBoxScript::shown())
            texts << box.text;
        return texts;
    }

    QString home;
    CBtrieveApi api;
    FakeDiscs::State discs;
    RecordingShell shell;
};
