// A workstation installation for the programs that open articles outside the running viewer (the
// speed rows and the screenshot programs): drive C in a temporary folder (or in one that a parent
// process laid out), the program's directories, the record manager loaded and the article markers
// read; and sample articles written there in their disc form. Header only.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>

#include "article_file_writer.h"
#include "data/btrieve_api.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_markers.h"
#include "documents/article/inline_codes.h"
#include "documents/figure/figure_discs.h"
#include "platform/code_page.h"
#include "platform/dos_path.h"
#include "platform/machine.h"
#include "platform/module_table.h"
#include "sample_set.h"
#include "shared/app_paths.h"
#include "shared/shell_link.h"

namespace workstation {

// Every article lies in C:\TEXT, on a disc that is always there.
class FolderDiscs : public ArticleDiscs {
public:
    int EnsureProductDisc(uint8_t) override { return kDiscPresent; }
    bool IsDataAvailable(uint8_t) override { return true; }
    QString TextPath() override { return QStringLiteral("C:\\TEXT"); }
    int EnsureDisc(uint8_t) override { return kDiscPresent; }
};

// Every figure lies in C:\FIG, on a disc that is always there.
class FolderFigureDiscs : public FigureDiscs {
public:
    int EnsureDiscFor(uint8_t) override { return 1; }
    int EnsureDisc(uint8_t) override { return 1; }
    QString FigureRoot() override { return QStringLiteral("C:\\FIG"); }
};

// The shell that the figure window asks for its frame: a plain main window, commands dropped.
class StandInShell : public ShellLink {
public:
    explicit StandInShell(QMainWindow& main) : main_(main) { SetShell(this); }
    ~StandInShell() override { SetShell(nullptr); }
    StandInShell(const StandInShell&) = delete;
    StandInShell& operator=(const StandInShell&) = delete;
    QWidget* FrameWindow() override { return &main_; }
    void EnableToolbar(int) override {}
    void ShowOwnedPopups(bool) override {}
    void PostFrameCommand(unsigned) override {}
    void SetHelpContext(uint32_t) override {}
    void ShowHelp() override {}

private:
    QMainWindow& main_;
};

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The folder below `base` that holds a file of that stem: its last character, then the one before.
inline QString StemFolder(const QString& base, const QString& stem) {
    return base + "/" + stem.right(1) + "/" + stem.mid(stem.size() - 2, 1) + "/";
}

// Writes the article under C:\TEXT of the installation at `root`, compressed or plain as the set has it.
inline bool PutArticleFile(const samplekit::ArticleFile& file, const QString& root) {
    QString error;
    const samplekit::ArticleFileBytes plain = samplekit::WriteArticleFile(file.body, &error);
    const QByteArray bytes =
        file.compressed ? samplekit::CompressArticleFile(plain.bytes, &error) : plain.bytes;
    const QString name = QString::fromLatin1(file.stem());
    return !bytes.isEmpty() &&
           WriteFile(StemFolder(root + "/c/TEXT", name) + name + (file.compressed ? ".vyz" : ".vy2"), bytes);
}

// The article's text as the view shows it, one line each, for a reference to load.
inline QString ShownText(const samplekit::ArticleFile& file) {
    QString text;
    for (const samplekit::ArticleLine& line : file.body.lines)
        text += platform::FromCp437(ShownArticleText(line.text)) + u'\n';
    return text;
}

class Installation {
public:
    // Takes the folder a parent laid out, or makes a temporary one; names it in ZOV_HOME, which the
    // application object reads, so this comes first.
    explicit Installation(const QString& existing = {}) : root_(existing) {
        if (root_.isEmpty()) {
            made_ = std::make_unique<QTemporaryDir>();
            if (made_->isValid()) root_ = made_->path();
        }
        if (!root_.isEmpty()) qputenv("ZOV_HOME", root_.toLocal8Bit());
    }
    ~Installation() {
        if (started_) FreeArticleMarkers();
        api.Unload();
        SetBtrieveApi(nullptr);
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    const QString& root() const { return root_; }
    bool valid() const { return !root_.isEmpty(); }

    // Drive C with the program, workstation, host, text and Windows directories and any others
    // given, the record manager's library, and machine.ini with any further lines.
    bool LayOut(std::initializer_list<const char*> moreFolders = {},
                const QByteArray& moreMachineLines = {}) const {
        if (!valid()) return false;
        for (const char* folder : {"/c/ZOV", "/c/WORK", "/c/HOST", "/c/TEXT", "/c/WINDOWS"})
            QDir().mkpath(root_ + folder);
        for (const char* folder : moreFolders)
            QDir().mkpath(root_ + folder);
        return WriteFile(root_ + "/machine.ini", "[Drives]\r\nC=c\r\n" + moreMachineLines) &&
               WriteFile(root_ + "/c/ZOV/WBTRCALL.DLL", "library");
    }

    // Points the program at the installation, loads the record manager and reads the markers.
    bool Start() {
        if (!valid()) return false;
        platform::Machine::reload();
        platform::SetCurrentDirectory("C:\\");
        platform::SetProgramDirectory("C:\\ZOV");
        SetWorkstationDirectory("C:\\WORK");
        SetHostDirectory("C:\\HOST");
        SetBtrieveApi(&api);
        if (api.Load(QString(), QString()) != 0) return false;
        GetArticleMarkers();
        started_ = true;
        return true;
    }

    CBtrieveApi api;

private:
    std::unique_ptr<QTemporaryDir> made_;
    QString root_;
    bool started_ = false;
};

}  // namespace workstation
