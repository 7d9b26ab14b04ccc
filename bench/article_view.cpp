// Speed rows of the article view, on the large sample set's articles:
//   open_article: from the open command to the first painted page of the 10,000-line compressed
//     article, against a QPlainTextEdit that loads and shows the same text from a file;
//   page_down: a page down near the end of the 65,000-line article against one at the top of a
//     500-line article, each painted at once.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "article_workstation.h"
#include "bench_util.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_view.h"
#include "large_sample_set.h"

namespace {

constexpr int kRuns = 9;
constexpr int kPageRuns = 101;
constexpr double kOpenLimit = 1.0;
constexpr double kPageDownLimit = 1.2;
constexpr QSize kWindow(800, 600);
constexpr int kLinesFromTheEnd = 100;

const QByteArray kLongStem = "LONG1000";
const QByteArray kLongestStem = "LONG6500";
const QByteArray kSectionStem = "LSEC0001";

// Writes the set's article of that stem; for the reference, its shown text goes to a plain text file
// as well.
bool PutArticle(const samplekit::SampleSet& set, const QString& root, const QByteArray& stem,
                QString* textFile) {
    for (const samplekit::ArticleFile& file : set.files) {
        if (file.stem() != stem) continue;
        if (!workstation::PutArticleFile(file, root)) return false;
        if (!textFile) return true;
        *textFile = root + "/" + QString::fromLatin1(stem) + ".txt";
        return workstation::WriteFile(*textFile, workstation::ShownText(file).toUtf8());
    }
    return false;
}

CArticleLocator Locator(const QByteArray& stem) {
    return CArticleLocator(QString::fromLatin1(stem + ".A"), 0, 0, QStringLiteral("Sample"), 0, {}, 0, false);
}

struct Screen {
    std::unique_ptr<CArticleDoc> document;
    std::unique_ptr<CArticleView> view;
};

// The frame's open: the document, the view, the article placed and its first page painted.
Screen OpenAndPaint(const QByteArray& stem) {
    Screen screen;
    screen.document = std::make_unique<CArticleDoc>(QString::fromLatin1(stem + ".A"),
                                                    std::make_unique<workstation::FolderDiscs>());
    if (screen.document->OpenState() != kArticleOpen) return {};
    screen.view = std::make_unique<CArticleView>(screen.document.get());
    screen.view->resize(kWindow);
    screen.view->show();
    screen.view->OpenArticle(Locator(stem), false);
    screen.view->viewport()->grab();
    return screen;
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Median time of a page down and its painting, starting each time from the same top line.
double PageDownSeconds(Screen& screen, uint16_t top) {
    std::vector<double> times;
    for (int i = 0; i < kPageRuns; ++i) {
        screen.view->GoToLine(top, false);
        screen.view->viewport()->grab();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        const auto start = std::chrono::steady_clock::now();
        QApplication::sendEvent(screen.view.get(), &key);
        screen.view->viewport()->grab();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(times);
}

}  // namespace

int main(int argc, char** argv) {
    workstation::Installation installation;
    QApplication app(argc, argv);
    if (!installation.LayOut() || !installation.Start()) return 2;
    const QString root = installation.root();

    const samplekit::SampleSet set = samplekit::LargeSampleSet();
    QString textFile;
    if (!PutArticle(set, root, kLongStem, &textFile) || !PutArticle(set, root, kLongestStem, nullptr) ||
        !PutArticle(set, root, kSectionStem, nullptr))
        return 2;

    bool opened = true;
    const double ours = bench::MedianSeconds(kRuns, [&] {
        Screen screen = OpenAndPaint(kLongStem);
        opened = opened && screen.view && screen.document->LineCount() > 10000;
    });
    const double reference = bench::MedianSeconds(kRuns, [&] {
        QFile file(textFile);
        if (!file.open(QIODevice::ReadOnly)) return;
        QPlainTextEdit edit;
        edit.resize(kWindow);
        edit.setPlainText(QString::fromUtf8(file.readAll()));
        edit.show();
        edit.viewport()->grab();
    });
    if (!opened) return 2;
    bench::PrintRow("open_article", ours, reference, kOpenLimit);

    Screen longest = OpenAndPaint(kLongestStem);
    Screen section = OpenAndPaint(kSectionStem);
    if (!longest.view || !section.view || longest.document->LineCount() < 65000) return 2;
    const uint16_t nearTheEnd = uint16_t(longest.view->layout().maxTopLine() - kLinesFromTheEnd);
    const double deep = PageDownSeconds(longest, nearTheEnd);
    const double top = PageDownSeconds(section, 1);
    bench::PrintRow("page_down", deep, top, kPageDownLimit);

    longest = {};
    section = {};
    return 0;
}
