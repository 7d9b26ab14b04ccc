// Speed row of article printing, on the large sample set's 10,000-line article:
//   print_article: the entire article printed to the PDF printer, against QTextDocument::print of
//     the same text to a PDF at the same resolution and paper.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>

#include "article_file_writer.h"
#include "bench_util.h"
#include "data/btrieve_api.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_markers.h"
#include "documents/article/article_view.h"
#include "documents/article/inline_codes.h"
#include "documents/print/article_print_request.h"
#include "documents/print/printer_helpers.h"
#include "large_sample_set.h"
#include "platform/code_page.h"
#include "platform/dos_path.h"
#include "platform/machine.h"
#include "platform/module_table.h"
#include "shared/app_paths.h"

namespace {

constexpr int kRuns = 3;
constexpr double kLimit = 1.0;
const QByteArray kLongStem = "LONG1000";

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

// The article under C:\TEXT, and its shown text for the reference.
bool PutArticle(const samplekit::SampleSet& set, const QString& home, QString* text) {
    for (const samplekit::ArticleFile& file : set.files) {
        if (file.stem() != kLongStem) continue;
        QString error;
        const samplekit::ArticleFileBytes plain = samplekit::WriteArticleFile(file.body, &error);
        const QByteArray bytes =
            file.compressed ? samplekit::CompressArticleFile(plain.bytes, &error) : plain.bytes;
        const QString name = QString::fromLatin1(kLongStem);
        const QString folder = home + "/c/TEXT/" + name.right(1) + "/" + name.mid(name.size() - 2, 1) + "/";
        if (bytes.isEmpty() || !WriteFile(folder + name + (file.compressed ? ".vyz" : ".vy2"), bytes))
            return false;
        for (const samplekit::ArticleLine& line : file.body.lines)
            *text += platform::FromCp437(ShownArticleText(line.text)) + u'\n';
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("ZOV_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString root = home.path();
    const QString printed = root + "/printed";
    WriteFile(root + "/machine.ini",
              "[Drives]\r\nC=c\r\n[Printers]\r\nPdfFolder=" + printed.toUtf8() + "\r\n");
    for (const char* folder : {"/c/ZOV", "/c/WORK", "/c/HOST", "/c/TEXT", "/c/WINDOWS"})
        QDir().mkpath(root + folder);
    WriteFile(root + "/c/ZOV/WBTRCALL.DLL", "library");
    platform::Machine::reload();
    platform::SetCurrentDirectory("C:\\");
    platform::SetProgramDirectory("C:\\ZOV");
    SetWorkstationDirectory("C:\\WORK");
    SetHostDirectory("C:\\HOST");
    CBtrieveApi api;
    SetBtrieveApi(&api);
    if (api.Load(QString(), QString()) != 0) return 2;
    GetArticleMarkers();

    QString text;
    if (!PutArticle(samplekit::LargeSampleSet(), root, &text)) return 2;
    CArticleDoc document(QString::fromLatin1(kLongStem + ".A"), std::make_unique<FolderDiscs>());
    if (document.OpenState() != kArticleOpen || document.LineCount() < 10000) return 2;
    CArticleView view(&document);
    view.resize(800, 600);
    view.show();
    view.OpenArticle(CArticleLocator(QString::fromLatin1(kLongStem + ".A"), 0, 0, "Long", 0, {}, 0, false),
                     false);

    bool printedAll = true;
    const double ours = bench::MedianSeconds(kRuns, [&] {
        QDir(printed).removeRecursively();
        ArticlePrintRequest request;
        request.view = &view;
        request.content = kContentTextWithoutFigures;
        SetPrintInProgress(true);
        view.PrintArticle(request);
        printedAll = printedAll && QDir(printed).entryList({"*.pdf"}, QDir::Files).size() == 1;
    });
    const double reference = bench::MedianSeconds(kRuns, [&] {
        QTextDocument plain;
        plain.setDefaultFont(QFont(QStringLiteral("DejaVu Sans Mono"), 12));
        plain.setPlainText(text);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(platform::kPrinterDpi);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setOutputFileName(root + "/reference.pdf");
        plain.print(&printer);
    });
    if (!printedAll) return 2;
    bench::PrintRow("print_article", ours, reference, kLimit);

    api.Unload();
    SetBtrieveApi(nullptr);
    FreeArticleMarkers();
    return 0;
}
