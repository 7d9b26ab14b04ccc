// Speed row of the article search, on the large sample set's section of 300 articles of 500 lines:
//   search_all: Search Next for a phrase that no article holds, across the whole title list, from
//     the command to the end of the search, against one `zcat | grep -i` over the same articles'
//     texts as 300 gzip files.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "article_file_writer.h"
#include "bench_util.h"
#include "data/btrieve_api.h"
#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_markers.h"
#include "documents/article/article_set.h"
#include "documents/article/article_view.h"
#include "documents/article/inline_codes.h"
#include "large_sample_set.h"
#include "platform/code_page.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/module_table.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"

namespace {

constexpr int kRuns = 5;
constexpr double kLimit = 4.0;
constexpr int kIndexRecordLength = 64;
constexpr int kProcessTimeoutMs = 60000;
const QByteArray kStemPrefix = "LSEC";
const QString kAbsentPhrase = QStringLiteral("no such phrase anywhere");

class FolderDiscs : public ArticleDiscs {
public:
    int EnsureProductDisc(uint8_t) override { return kDiscPresent; }
    bool IsDataAvailable(uint8_t) override { return true; }
    QString TextPath() override { return QStringLiteral("C:\\TEXT"); }
    int EnsureDisc(uint8_t) override { return kDiscPresent; }
};

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every section article goes under C:\TEXT in its form, its shown text to a file for the reference;
// the title list of the navigation state and its index file name them in order.
bool PutSection(const QString& root, QStringList* texts) {
    const samplekit::SampleSet set = samplekit::LargeSampleSet();
    QByteArray index;
    for (const samplekit::ArticleFile& file : set.files) {
        if (!file.stem().startsWith(kStemPrefix)) continue;
        QString error;
        const samplekit::ArticleFileBytes plain = samplekit::WriteArticleFile(file.body, &error);
        const QByteArray bytes =
            file.compressed ? samplekit::CompressArticleFile(plain.bytes, &error) : plain.bytes;
        const QString name = QString::fromLatin1(file.stem());
        const QString folder = root + "/c/TEXT/" + name.right(1) + "/" + name.mid(name.size() - 2, 1) + "/";
        if (bytes.isEmpty() || !WriteFile(folder + name + (file.compressed ? ".vyz" : ".vy2"), bytes))
            return false;
        QByteArray text;
        for (const samplekit::ArticleLine& line : file.body.lines)
            text += platform::FromCp437(ShownArticleText(line.text)).toUtf8() + '\n';
        const QString textFile = root + "/texts/" + name + ".txt";
        if (!WriteFile(textFile, text)) return false;
        *texts << textFile;

        ArticleTitleEntry entry;
        const QByteArray title = "SECTION ARTICLE " + file.stem().mid(kStemPrefix.size());
        std::memcpy(entry.title.data(), title.constData(), size_t(title.size()));
        entry.articleNumber = uint32_t(g_pArticleList.size() + 1);
        g_pArticleList.push_back(entry);
        index += (file.stem() + ".A").leftJustified(kIndexRecordLength, '\0');
    }
    g_navigationState.titleCount = uint16_t(g_pArticleList.size());
    g_navigationState.listMode = kListArticles;
    return WriteFile(root + "/c/DATA/INDEX3A.IDX", index);
}

bool Gzip(const QStringList& files) {
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), QStringList{QStringLiteral("-f")} + files);
    return gzip.waitForFinished(kProcessTimeoutMs) && gzip.exitCode() == 0;
}

// zcat FILES | grep -i PHRASE, two processes joined by a pipe.
bool ZcatGrep(const QStringList& files) {
    QProcess zcat;
    QProcess grep;
    zcat.setStandardOutputProcess(&grep);
    zcat.start(QStringLiteral("zcat"), files);
    grep.start(QStringLiteral("grep"), {QStringLiteral("-i"), kAbsentPhrase});
    const bool done = zcat.waitForFinished(kProcessTimeoutMs) && grep.waitForFinished(kProcessTimeoutMs);
    return done && zcat.exitCode() == 0 && grep.exitCode() == 1;  // 1: nothing found
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("ZOV_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString root = home.path();
    WriteFile(root + "/machine.ini", "[Drives]\r\nC=c\r\n");
    for (const char* folder : {"/c/ZOV", "/c/WORK", "/c/HOST", "/c/TEXT", "/c/WINDOWS", "/c/DATA"})
        QDir().mkpath(root + folder);
    WriteFile(root + "/c/ZOV/WBTRCALL.DLL", "library");
    if (!QFile::copy(QStringLiteral(ZOV_BIN_DIR "/RVKRES.DLL"), root + "/c/ZOV/RVKRES.DLL")) return 2;
    platform::Machine::reload();
    platform::SetCurrentDirectory("C:\\");
    platform::SetProgramDirectory("C:\\ZOV");
    SetWorkstationDirectory("C:\\WORK");
    SetHostDirectory("C:\\HOST");
    SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\RVKRES.DLL")));
    SetVehicleDataDir("C:\\DATA");
    g_nDataSetMask = kDomesticDataSet;
    g_nVehicleDataSets = uint8_t(kDomesticDataSet);
    CBtrieveApi api;
    SetBtrieveApi(&api);
    if (!ProductLibrary() || api.Load(QString(), QString()) != 0) return 2;
    GetArticleMarkers();
    platform::MessageBoxScript::begin();

    QStringList texts;
    if (!PutSection(root, &texts) || texts.size() != samplekit::large_set::kSectionArticles) return 2;
    if (!platform::WriteProfileString(GetSharedIniPath(), "ArticleSearch", "phrase0", kAbsentPhrase))
        return 2;

    const QString first = QStringLiteral("LSEC0001.A");
    CArticleDoc document(first, std::make_unique<FolderDiscs>());
    if (document.OpenState() != kArticleOpen) return 2;
    CArticleView view(&document);
    view.resize(800, 600);
    view.show();
    bool searched = true;
    const double ours = bench::MedianSeconds(kRuns, [&] {
        SetCurrentArticleIndex(0);
        document.DeleteContents();
        document.OnOpenDocument(first);
        view.OpenArticle(
            CArticleLocator(first, 0, 0, QStringLiteral("SECTION ARTICLE 0001"), 0, {}, 0, false), false);
        view.GetArticleSet()->SetSearchAll(true);
        view.OnSearchAgain();
        while (view.IsSearching())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        searched = searched && platform::MessageBoxScript::shown().size() == 1;
        platform::MessageBoxScript::begin();
    });

    if (!Gzip(texts)) return 2;
    QStringList packed;
    for (const QString& text : texts)
        packed << text + ".gz";
    bool grepped = true;
    const double reference = bench::MedianSeconds(kRuns, [&] { grepped = ZcatGrep(packed) && grepped; });
    if (!searched || !grepped) return 2;
    bench::PrintRow("search_all", ours, reference, kLimit);

    platform::MessageBoxScript::end();
    api.Unload();
    SetBtrieveApi(nullptr);
    FreeArticleMarkers();
    SetProductLibrary(nullptr);
    return 0;
}
