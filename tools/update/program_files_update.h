// The new program files of an update disc and their way into the program directory. The update
// directory (the one UPDATE.EXE lies in) holds UPDATE.INI:
//   [Update]         Program = the program that the update brings, started when it is done (ZOV.EXE)
//   [Program Files]  NumberOfFiles, File1, File2, ...: the files to install, the program among them
// Names are plain file names (one that could lead out of a directory is refused) and are found
// without regard to case, in the update directory and in the program directory alike.
//
// Each file is first copied whole to a temporary name beside its target. Only when every copy is
// there does each replace its target by rename, the old file kept under a second temporary name
// until all are in. A failure at any step puts the old files back and removes the temporary ones:
// the installation is either the old one, whole, or the new one.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace update {

struct UpdateList {
    QString program;
    QStringList files;
};

// The list of the update directory (a real path).
std::optional<UpdateList> ReadUpdateList(const QString& updateDirectory, QString* error);

// The version "major.minor.build" of a program file's version resource; empty when it has none.
QString ProgramFileVersion(const QString& realPath);

class ProgramFilesUpdate {
public:
    // Both directories are real paths.
    ProgramFilesUpdate(const QString& sourceDirectory, const QString& targetDirectory,
                       const QStringList& files);
    // Whatever is not finished is undone.
    ~ProgramFilesUpdate();

    // The source file of a listed name; empty when the update directory has none.
    QString SourceOf(const QString& name) const;

    // Copies one more file to its temporary name; false when it cannot (the reason given). Done when
    // staged() equals the number of files.
    bool StageNext(QString* error);
    int staged() const { return staged_; }
    int count() const { return int(files_.size()); }

    // Puts every staged file in place of its target; on failure all are put back.
    bool Replace(QString* error);
    // Puts the old files back after Replace (a later step failed).
    void Restore();
    // Keeps the new files: the old ones are removed.
    void Finish();

private:
    struct File {
        QString source;
        QString target;
        bool hadTarget = false;
        bool replaced = false;
    };
    static QString NewName(const File& file) { return file.target + QStringLiteral(".upd-new"); }
    static QString OldName(const File& file) { return file.target + QStringLiteral(".upd-old"); }
    void RemoveTemporaries();

    QString sourceDirectory_;
    std::vector<File> files_;
    int staged_ = 0;
    bool finished_ = false;
};

}  // namespace update
