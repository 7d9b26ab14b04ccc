// The figure window on a real article: drive C with the program, host and workstation directories,
// the record manager and the raster library loaded, an article whose figure lines name figure files
// under the figure root C:\FIG, an article view on it inside a main window with a menu, and the
// figure template of the run. The disc checks answer as the test says; message boxes are scripted.
#pragma once

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <memory>

#include "article_builder.h"
#include "data/btrieve_api.h"
#include "documents/article/article_discs.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_view.h"
#include "documents/figure/figure_discs.h"
#include "documents/figure/figure_document.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_template.h"
#include "documents/figure/figure_view_raster.h"
#include "figure_file_writer.h"
#include "figure_fixture.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/string_table.h"
#include "shared/shell_link.h"

class TestFigureDiscs : public FigureDiscs {
public:
    struct State {
        int forAnswer = 1;
        int ensureAnswer = 1;
        QString root = QStringLiteral("C:\\FIG");
    };
    explicit TestFigureDiscs(State* state) : state_(state) {}
    int EnsureDiscFor(uint8_t) override { return state_->forAnswer; }
    int EnsureDisc(uint8_t) override { return state_->ensureAnswer; }
    QString FigureRoot() override { return state_->root; }

private:
    State* state_;
};

class TestArticleDiscs : public ArticleDiscs {
public:
    int EnsureProductDisc(uint8_t) override { return kDiscPresent; }
    bool IsDataAvailable(uint8_t) override { return true; }
    QString TextPath() override { return QStringLiteral("C:\\TEXT"); }
    int EnsureDisc(uint8_t) override { return kDiscPresent; }
};

class TestShell : public ShellLink {
public:
    TestShell() {
        main.setMenuBar(new QMenuBar(&main));
        main.menuBar()->addMenu(QStringLiteral("&File"));
        SetShell(this);
    }
    ~TestShell() override { SetShell(nullptr); }
    QWidget* FrameWindow() override { return &main; }
    void EnableToolbar(int) override {}
    void ShowOwnedPopups(bool) override {}
    void PostFrameCommand(unsigned command) override { commands << command; }
    void SetHelpContext(uint32_t context) override { help = context; }
    void ShowHelp() override {}

    QMainWindow main;
    QList<unsigned> commands;
    uint32_t help = 0;
};

class FigureWindowFixture : public FigureFixture {
protected:
    // Figure files in the figure root, by name (A123.VY4 lies in C:\FIG\3\2).
    void PutFigure(const QByteArray& name, const QImage& mono) {
        QString error;
        const QByteArray bytes = samplekit::EncodeTiff(mono, 200, &error);
        ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
        put(FigureFolder(name) + QString::fromLatin1(name), bytes);
    }
    static QString FigureFolder(const QByteArray& name) {
        const QByteArray stem = name.left(name.indexOf('.'));
        return QStringLiteral("FIG/%1/%2/").arg(QChar(stem.back())).arg(QChar(stem.at(stem.size() - 2)));
    }
    // A figure line's text: caption, then the figure number as its link.
    static QByteArray FigureText(const QByteArray& caption, const QByteArray& number) {
        return caption +
               QByteArray(
                   "\xF5\x01"
                   "3",
                   3) +
               number +
               QByteArray(
                   "\xF5\x01"
                   "4",
                   3);
    }

    void SetUp() override {
        FigureFixture::SetUp();
        put(QStringLiteral("ZOV/WBTRCALL.DLL"), "library");
        QDir().mkpath(real(QStringLiteral("WINDOWS")));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(ZOV_BIN_DIR "/RVKRES.DLL"), real(QStringLiteral("ZOV/RVKRES.DLL"))));
        SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\RVKRES.DLL")));
        ASSERT_NE(ProductLibrary(), nullptr);
        SetBtrieveApi(&api);
        ASSERT_EQ(api.Load(QString(), QString()), 0);
        figures = std::make_unique<CFigureTemplate>(
            library, [this] { return std::make_unique<TestFigureDiscs>(&discs); });
        SetFigureTemplate(figures.get());
    }
    void TearDown() override {
        view.reset();
        document.reset();
        figures.reset();
        SetFigureTemplate(nullptr);
        api.Unload();
        SetBtrieveApi(nullptr);
        SetProductLibrary(nullptr);
        FigureFixture::TearDown();
    }

    // Writes the article and opens it in a view of 600 by 400 pixels.
    void OpenArticle(const ArticleBuilder& article) {
        ASSERT_TRUE(article.Write(real(QStringLiteral("TEXT/1/0/ART00001.VY2"))));
        document = std::make_unique<CArticleDoc>(QStringLiteral("ART00001.VY2"),
                                                 std::make_unique<TestArticleDiscs>());
        ASSERT_EQ(document->OpenState(), kArticleOpen) << boxes().join(u'|').toStdString();
        view = std::make_unique<CArticleView>(document.get(), &shell.main);
        view->resize(600, 400);
        view->show();
        document->UpdateAllViews();
    }

    // Opens the figure of a figure line and lets the deferred reports run.
    int Open(int line) {
        const int answer = view->OpenFigureAtLine(uint16_t(line));
        Settle();
        return answer;
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        platform::IdleUpdates::RunNow();
    }
    CFigureFrame* Frame() const { return GetFigureFrame(); }
    CFigureView_Raster* Raster() const { return Frame() ? Frame()->RasterView() : nullptr; }

    TestShell shell;
    CBtrieveApi api;
    TestFigureDiscs::State discs;
    std::unique_ptr<CFigureTemplate> figures;
    std::unique_ptr<CArticleDoc> document;
    std::unique_ptr<CArticleView> view;
};
