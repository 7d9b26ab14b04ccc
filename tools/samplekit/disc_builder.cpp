/*
 * Builds disc folders in two stages: BuildSetIndexFiles makes the index and PROM files once in
 * memory, then WriteDisc puts that shared result on a disc together with the articles, figures and
 * label chosen by its disc number. The files of a disc go to the file system through WriteBytes.
 * Steps report a fault as a false or empty result with a reason in the error string, and callers
 * stop there. Only the articles are written on several threads; the rest runs in order on the
 * calling thread.
 */
#include "disc_builder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <atomic>
#include <mutex>
#include <thread>

#include "article_file_writer.h"
#include "bulletin_files.h"
#include "figure_file_writer.h"
#include "lumenar_pictures.h"
#include "sample_set_check.h"
#include "service_index_files.h"
#include "vehicle_files.h"
#include "vehicle_index_files.h"

namespace samplekit {

namespace {

// Upper bound only: WriteArticles uses fewer threads when the machine or the number of articles
// gives less.
constexpr int kMostWorkers = 6;

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Fail(error, "cannot make the folder of " + path);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves a file already at this path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Fail(error, "cannot write " + path);
    return true;
}

// The order of the tests matters because the removal is recursive: a missing or empty folder
// passes, and any other must hold the label file before anything is deleted.
bool ClearDiscFolder(const QString& root, QString* error) {
    QDir dir(root);
    if (!dir.exists()) return true;
    if (dir.isEmpty()) return true;
    if (!QFile::exists(dir.filePath("QUENDRAL.TXT")))
        return Fail(error, root + " exists and is no sample disc; it is left as it is");
    if (!dir.removeRecursively()) return Fail(error, "cannot remove the old " + root);
    return true;
}

namespace {

// Drops the leading backslash of a label path, so "\INDEX" becomes "INDEX" and can be joined to
// the root with '/'.
QString Directory(const QByteArray& labelPath) {
    return QString::fromLatin1(labelPath.mid(1));
}

// Encodes, optionally compresses and then writes one article. Both coding steps signal failure by
// empty bytes, so an empty result is never written. It runs on several threads at once and must
// keep to its arguments and locals.
bool WriteArticle(const ArticleFile& file, const QString& textRoot, QString* error) {
    QString reason;
    ArticleFileBytes plain = WriteArticleFile(file.body, &reason);
    if (plain.bytes.isEmpty()) return Fail(error, file.origin + ": " + reason);
    QByteArray bytes = file.compressed ? CompressArticleFile(plain.bytes, &reason) : plain.bytes;
    if (bytes.isEmpty()) return Fail(error, file.origin + ": " + reason);
    const QByteArray stem = file.stem();
    return WriteBytes(textRoot + "/" + SpreadPath(stem, stem + (file.compressed ? ".vyz" : ".vy2")), bytes,
                      error);
}

// Writes the articles on a few threads; the first fault wins.
bool WriteArticles(const std::vector<const ArticleFile*>& files, const QString& textRoot, QString* error) {
    // Each increment hands out an index once, so no two threads take the same article and the list
    // itself needs no lock.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex reasonLock;
    QString reason;
    auto work = [&] {
        // After a fault no thread starts another article, but those already under way are
        // finished.
        for (size_t i = next++; i < files.size() && !failed; i = next++) {
            QString why;
            if (!WriteArticle(*files[i], textRoot, &why)) {
                // The exchange lets only the first failing thread store its reason; later faults
                // are dropped.
                std::lock_guard<std::mutex> lock(reasonLock);
                if (!failed.exchange(true)) reason = why;
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, which is raised to 1. With 100
    // articles, 4 hardware threads give 4 workers and 16 give 6; with 3 articles there are at most
    // 3.
    const size_t workers = std::min<size_t>(
        files.size(), std::max(1u, std::min<unsigned>(kMostWorkers, std::thread::hardware_concurrency())));
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread is a worker too. With no articles or one, no
    // thread is started.
    for (size_t w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    // All threads must be joined before the locals they capture go away; it also makes reading the
    // reason without the lock correct.
    for (std::thread& thread : threads)
        thread.join();
    return failed ? Fail(error, reason) : true;
}

}  // namespace

ProductDirectories SampleDiscDirectories() {
    return {"\\INDEX", "\\PROM", "\\TEXT", "\\FIGURES", "\\DATA", "\\LUMENAR"};
}

// For stem HB4101 and file HB4101.VY4 the result is 1/0/HB4101.VY4. A stem of one character gives
// one folder level, an empty stem none.
QString SpreadPath(const QByteArray& stem, const QByteArray& fileName) {
    QString path;
    if (!stem.isEmpty()) path += QChar(stem.back()) + QStringLiteral("/");
    if (stem.size() >= 2) path += QChar(stem[stem.size() - 2]) + QStringLiteral("/");
    return path + QString::fromLatin1(fileName);
}

// The first writer that fails ends the chain, and the partly filled lists are dropped with the
// local. The set is const here, so the vehicle indexes that the bulletin files need must be
// assigned before the call.
std::optional<SetIndexFiles> BuildSetIndexFiles(const SampleSet& set, QString* error) {
    SetIndexFiles files;
    if (!WriteVehicleFiles(set, &files.index, error) || !WriteVehicleIndexFiles(set, &files.index, error) ||
        !WriteBulletinFiles(set, &files.index, error) || !WriteCarburettorFile(set, &files.index, error) ||
        !WritePromFiles(set, &files.promIndex, error) ||
        !WriteBulletinLookupFile(set, &files.promIndex, error))
        return std::nullopt;
    return files;
}

bool WriteDisc(const SampleSet& set, const SetIndexFiles& indexFiles, int discNumber, const QString& root,
               QString* error) {
    if (!ClearDiscFolder(root, error)) return false;
    const ProductDirectories directories = SampleDiscDirectories();
    const QString indexRoot = root + "/" + Directory(directories.index);
    const QString promRoot = root + "/" + Directory(directories.promIndex);
    const QString textRoot = root + "/" + Directory(directories.text);
    const QString figureRoot = root + "/" + Directory(directories.graphics);
    // These two may receive no files, so they are made explicitly. The other folders come into
    // being with the first file that WriteBytes puts in them.
    for (const QByteArray& made : {directories.data, directories.lumenar})
        if (!QDir().mkpath(root + "/" + Directory(made)))
            return Fail(error, "cannot make the folders of " + root);
    const QString lumenarRoot = root + "/" + Directory(directories.lumenar);
    for (const LooseFile& file : set.lumenarFiles)
        if (!WriteBytes(lumenarRoot + "/" + file.name, file.bytes, error)) return false;
    // The pictures go along only with Lumenar files; a set without any leaves the folder empty.
    if (!set.lumenarFiles.empty()) {
        for (const NamedFile& picture : LumenarPictures())
            if (!WriteBytes(lumenarRoot + "/" + picture.name, picture.bytes, error)) return false;
    }
    for (const NamedFile& file : indexFiles.index)
        if (!WriteBytes(indexRoot + "/" + file.name, file.bytes, error)) return false;
    for (const NamedFile& file : indexFiles.promIndex)
        if (!WriteBytes(promRoot + "/" + file.name, file.bytes, error)) return false;

    std::vector<const ArticleFile*> articles;
    QSet<QByteArray> shown;  // figures that this disc's articles show
    // Figures shown by an article of any disc; needed to tell a figure that belongs to another
    // disc from one that no article shows.
    QSet<QByteArray> shownAnywhere;
    for (const ArticleFile& file : set.files) {
        for (const ArticleLine& line : file.body.lines) {
            if (line.type != kFigureLine) continue;
            shownAnywhere.insert(FigureFileName(line.fileName));
            if (file.onDisc(discNumber)) shown.insert(FigureFileName(line.fileName));
        }
        if (file.onDisc(discNumber)) articles.push_back(&file);
    }
    if (!WriteArticles(articles, textRoot, error)) return false;
    // A set that lists no discs is treated as having disc 1 first.
    const int firstDisc = set.discs.empty() ? 1 : set.discs.front().number;
    for (const Figure& figure : set.figures) {
        const QByteArray name = FigureFileName(figure.name);
        // A figure shown only by articles of disc 2 is skipped on disc 1 and written on disc 2;
        // one shown on both is written twice. A figure that no article shows goes to the first
        // disc alone. Both sides of the comparison pass through FigureFileName, so they have the
        // same form.
        if (!shown.contains(name) && (shownAnywhere.contains(name) || discNumber != firstDisc)) continue;
        QString reason;
        const QByteArray bytes = FigureFileBytes(figure, &reason);
        if (bytes.isEmpty()) return Fail(error, reason);
        const QByteArray stem = name.left(name.indexOf('.'));
        if (!WriteBytes(figureRoot + "/" + SpreadPath(stem, name), bytes, error)) return false;
    }
    // The label comes last, so a folder that holds a new label has been through every step above.
    return WriteBytes(root + "/QUENDRAL.TXT", WriteDiscLabel(set, discNumber, directories), error);
}

}  // namespace samplekit
