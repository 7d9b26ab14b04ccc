// Speed row of the article search, on the large sample set's section of 300 articles of 500 lines:
//   search_all: Search Next for a phrase that no article holds, across the whole title list, from
//     the command to the end of the search, against one `zcat | grep -i` over the same articles'
//     texts as 300 gzip files.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <cstring>
#include <memory>

#include "article_workstation.h"
#include "bench_util.h"
#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "data/vehicle_lists.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_set.h"
#include "documents/article/article_view.h"
#include "large_sample_set.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"

namespace {

constexpr int kRuns = 5;
constexpr double kLimit = 4.0;
constexpr int kIndexRecordLength = 64;
constexpr int kProcessTimeoutMs = 60000;
const QByteArray kStemPrefix = "LSEC";
const QString kAbsentPhrase = QStringLiteral("no such phrase anywhere");

// Every section article goes under C:\TEXT in its form, its shown text to a file for the reference;
// the title list of the navigation state and its index file name them in order.
bool PutSection(const QString& root, QStringList* texts) {
    const samplekit::SampleSet set = samplekit::LargeSampleSet();
    QByteArray index;
    for (const samplekit::ArticleFile& file : set.files) {
        if (!file.stem().startsWith(kStemPrefix)) continue;
        if (!workstation::PutArticleFile(file, root)) return false;
        const QString textFile = root + "/texts/" + QString::fromLatin1(file.stem()) + ".txt";
        if (!workstation::WriteFile(textFile, workstation::ShownText(file).toUtf8())) return false;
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
    return workstation::WriteFile(root + "/c/DATA/INDEX3A.IDX", index);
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
    workstation::Installation installation;
    QApplication app(argc, argv);
    const QString root = installation.root();
    if (!installation.LayOut({"/c/DATA"}) ||
        !QFile::copy(QStringLiteral(ZOV_BIN_DIR "/RVKRES.DLL"), root + "/c/ZOV/RVKRES.DLL") ||
        !installation.Start())
        return 2;
    SetProductLibrary(platform::ResourceLibrary::Load(QStringLiteral("C:\\ZOV\\RVKRES.DLL")));
    SetVehicleDataDir("C:\\DATA");
    g_nDataSetMask = kDomesticDataSet;
    g_nVehicleDataSets = uint8_t(kDomesticDataSet);
    if (!ProductLibrary()) return 2;
    platform::MessageBoxScript::begin();

    QStringList texts;
    if (!PutSection(root, &texts) || texts.size() != samplekit::large_set::kSectionArticles) return 2;
    if (!platform::WriteProfileString(GetSharedIniPath(), "ArticleSearch", "phrase0", kAbsentPhrase))
        return 2;

    const QString first = QStringLiteral("LSEC0001.A");
    CArticleDoc document(first, std::make_unique<workstation::FolderDiscs>());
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
    SetProductLibrary(nullptr);
    return 0;
}
