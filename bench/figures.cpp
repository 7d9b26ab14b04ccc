// Speed rows of the figure window, on the large sample set's 3400 by 2200 thin-lined figure:
//   open_figure: from the click on the figure line to the painted figure with grey scale on,
//     against libtiff's decode of the same file plus QImage::scaled with smooth transformation;
//   pan_zoomed: a repaint at 7500 per cent against a repaint at 200 per cent;
//   memory: peak resident size of a process with the 65,000-line article and the figure open at
//     full zoom, against one that shows a bare Qt main window (each measured in a child process).
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdio>
#include <cstring>
#include <memory>

#include "article_file_writer.h"
#include "article_workstation.h"
#include "bench_util.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_view.h"
#include "documents/figure/figure_commands.h"
#include "documents/figure/figure_file.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_template.h"
#include "documents/figure/figure_view_raster.h"
#include "documents/figure/raster_library.h"
#include "figure_file_writer.h"
#include "large_sample_set.h"
#include "platform/messages.h"
#include "platform/raster_decode.h"

namespace {

constexpr int kRuns = 9;
constexpr int kPaintRuns = 41;
constexpr double kOpenLimit = 1.2;
constexpr double kPanLimit = 1.2;
constexpr double kMemoryLimit = 2.5;
constexpr QSize kWindow(900, 700);
constexpr uint16_t kLowZoom = 200;
const QByteArray kLongestStem = "LONG6500";

// Peak resident size of this process in kilobytes.
long PeakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The installation of the figure rows: the set's longest article and its figure, laid out in a
// temporary folder, or taken as the parent laid it out (the memory row's children).
struct Workstation {
    workstation::Installation installation;
    CRasterLibrary raster;
    bool layOut;

    explicit Workstation(const QString& existing = {}) : installation(existing), layOut(existing.isEmpty()) {}
    ~Workstation() { raster.Unload(); }
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;

    const QString& root() const { return installation.root(); }
    bool LayOut() const {
        if (!installation.LayOut({"/c/FIG"}) ||
            !workstation::WriteFile(root() + "/c/ZOV/GEAR16PW.DLL", "library"))
            return false;
        const samplekit::SampleSet set = samplekit::LargeSampleSet();
        QString error;
        for (const samplekit::ArticleFile& file : set.files) {
            if (file.stem() != kLongestStem) continue;
            const samplekit::ArticleFileBytes plain = samplekit::WriteArticleFile(file.body, &error);
            if (plain.bytes.isEmpty() ||
                !workstation::WriteFile(root() + "/c/TEXT/0/0/LONG6500.vy2", plain.bytes))
                return false;
        }
        for (const samplekit::Figure& figure : set.figures) {
            const QByteArray bytes = samplekit::FigureFileBytes(figure, &error);
            const QString name = QString::fromLatin1(figure.name);
            const QString path =
                workstation::StemFolder(root() + "/c/FIG", name.left(name.indexOf(u'.'))) + name;
            if (bytes.isEmpty() || !workstation::WriteFile(path, bytes)) return false;
        }
        return true;
    }
    bool SetUp() {
        if (!installation.valid() || (layOut && !LayOut())) return false;
        return installation.Start() && raster.Load(QString()) == -1;
    }
};

// The article screen with its figure window; the view is that of the figure once Open has run.
struct FigureScreen {
    QMainWindow main;
    workstation::StandInShell shell{main};
    std::unique_ptr<CArticleDoc> document;
    std::unique_ptr<CArticleView> view;
    std::unique_ptr<CFigureTemplate> figures;
    uint16_t figureLine = 0;

    explicit FigureScreen(CRasterLibrary& raster) {
        figures = std::make_unique<CFigureTemplate>(
            raster, [] { return std::make_unique<workstation::FolderFigureDiscs>(); });
        SetFigureTemplate(figures.get());
        document = std::make_unique<CArticleDoc>(QStringLiteral("LONG6500.A"),
                                                 std::make_unique<workstation::FolderDiscs>());
        if (document->OpenState() != kArticleOpen || document->FigureLines().empty()) return;
        figureLine = document->FigureLines().front();
        view = std::make_unique<CArticleView>(document.get(), &main);
        main.setCentralWidget(view.get());
        main.resize(800, 600);
        main.show();
        document->UpdateAllViews();
    }
    ~FigureScreen() {
        delete GetFigureFrame();
        SetFigureTemplate(nullptr);
        view.reset();
    }
    // Opens the figure and paints it; its view, or null.
    CFigureView_Raster* OpenAndPaint() {
        if (!view || view->OpenFigureAtLine(figureLine) != 1) return nullptr;
        CFigureFrame* frame = GetFigureFrame();
        CFigureView_Raster* raster = frame ? frame->RasterView() : nullptr;
        if (!raster) return nullptr;
        raster->viewport()->grab();
        return raster;
    }
};

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    platform::IdleUpdates::RunNow();
}

double RepaintSeconds(CFigureView_Raster& raster) {
    return bench::MedianSeconds(kPaintRuns, [&] { raster.viewport()->grab(); });
}

void SetZoomTo(CFigureView_Raster& raster, CFigureFrame& frame, uint16_t zoom) {
    platform::PostCommand(&frame, kFigCmdEntireFigure);
    Settle();
    while (raster.Zoom() < zoom && !raster.AtMaximum()) {
        platform::PostCommand(&frame, kFigCmdZoomIn);
        Settle();
    }
}

// The child of the memory row: "ours" or "bare"; prints its peak resident size.
int MemoryChild(const char* which, const char* root, int argc, char** argv) {
    Workstation workstation(QString::fromLocal8Bit(root));
    QApplication app(argc, argv);
    if (std::strcmp(which, "bare") == 0) {
        QMainWindow main;
        main.menuBar()->addMenu(QStringLiteral("&File"));
        main.resize(kWindow);
        main.show();
        main.grab();
        std::printf("%ld\n", PeakResidentKb());
        return 0;
    }
    if (!workstation.SetUp()) return 2;
    FigureScreen screen(workstation.raster);
    CFigureView_Raster* raster = screen.OpenAndPaint();
    if (!raster) return 2;
    GetFigureFrame()->resize(kWindow);
    Settle();
    SetZoomTo(*raster, *GetFigureFrame(), CFigureView_Raster::kMaximumZoom);
    raster->viewport()->grab();
    screen.view->viewport()->grab();
    std::printf("%ld\n", PeakResidentKb());
    return 0;
}

long RunChild(const char* self, const char* which, const QString& root) {
    const QByteArray rootBytes = root.toLocal8Bit();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 0;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execl(self, self, "--memory-child", which, rootBytes.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    QByteArray out;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, int(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out.trimmed().toLong() : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--memory-child") == 0)
        return MemoryChild(argv[2], argv[3], 1, argv);
    Workstation workstation;
    QApplication app(argc, argv);
    if (!workstation.SetUp()) return 2;

    // Reference: the figure decoded by libtiff and smoothly scaled to the same window.
    FigureScreen screen(workstation.raster);
    CFigureView_Raster* raster = screen.OpenAndPaint();
    if (!raster) return 2;
    CFigureFrame* frame = GetFigureFrame();
    frame->resize(kWindow);
    Settle();
    platform::PostCommand(frame, kFigCmdEnhanceImage);  // grey scale, the default type
    Settle();
    if (!raster->EnhanceFlag() || raster->EnhancementMode() != 2) return 2;
    const QSize shown = raster->viewport()->size();
    QByteArray tiff;
    {
        QFile temp(workstation.root() + "/c/WORK/VYGRAPH.TMP");
        if (!temp.open(QIODevice::ReadOnly)) return 2;
        tiff = temp.readAll();
    }
    bool opened = true;
    const double ours =
        bench::MedianSeconds(kRuns, [&] { opened = opened && screen.OpenAndPaint() == raster; });
    const double reference = bench::MedianSeconds(kRuns, [&] {
        const platform::DecodedRaster decoded = platform::DecodeTiff(tiff);
        const QImage scaled = decoded.image.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        opened = opened && !scaled.isNull();
    });
    if (!opened) return 2;
    bench::PrintRow("open_figure", ours, reference, kOpenLimit);

    SetZoomTo(*raster, *frame, kLowZoom);
    const double low = RepaintSeconds(*raster);
    SetZoomTo(*raster, *frame, CFigureView_Raster::kMaximumZoom);
    if (!raster->AtMaximum()) return 2;
    const double high = RepaintSeconds(*raster);
    bench::PrintRow("pan_zoomed", high, low, kPanLimit);

    const long oursKb = RunChild(argv[0], "ours", workstation.root());
    const long bareKb = RunChild(argv[0], "bare", workstation.root());
    if (oursKb <= 0 || bareKb <= 0) return 2;
    bench::PrintRow("memory", double(oursKb), double(bareKb), kMemoryLimit);
    return 0;
}
