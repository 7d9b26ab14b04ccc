// Speed row of article printing, on the large sample set's 10,000-line article:
//   print_article: the entire article printed to the PDF printer, against QTextDocument::print of
//     the same text to a PDF at the same resolution and paper.
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

#include "article_workstation.h"
#include "bench_util.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/article_view.h"
#include "documents/print/article_print_request.h"
#include "documents/print/printer_helpers.h"
#include "large_sample_set.h"

namespace {

constexpr int kRuns = 3;
constexpr double kLimit = 1.0;
const QByteArray kLongStem = "LONG1000";

// The article under C:\TEXT, and its shown text for the reference.
bool PutArticle(const samplekit::SampleSet& set, const QString& root, QString* text) {
    // Takes the first file with the stem. The text is set before the file is written, so it counts
    // only when the result is true.
    for (const samplekit::ArticleFile& file : set.files) {
        if (file.stem() != kLongStem) continue;
        *text = workstation::ShownText(file);
        return workstation::PutArticleFile(file, root);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    workstation::Installation installation;
    QApplication app(argc, argv);
    const QString root = installation.root();
    const QString printed = root + "/printed";
    // The printer setting names the folder in which each run below looks for its PDF.
    if (!installation.LayOut({}, "[Printers]\r\nPdfFolder=" + printed.toUtf8() + "\r\n") ||
        !installation.Start())
        return 2;

    QString text;
    // The article must be on disk before the document is constructed, because its open state is
    // checked straight afterwards.
    if (!PutArticle(samplekit::LargeSampleSet(), root, &text)) return 2;
    CArticleDoc document(QString::fromLatin1(kLongStem + ".A"), std::make_unique<workstation::FolderDiscs>());
    if (document.OpenState() != kArticleOpen || document.LineCount() < 10000) return 2;
    // The view keeps to a document declared before it, so it is destroyed first.
    CArticleView view(&document);
    view.resize(800, 600);
    view.show();
    view.OpenArticle(CArticleLocator(QString::fromLatin1(kLongStem + ".A"), 0, 0, "Long", 0, {}, 0, false),
                     false);

    // Stays false after one failed run, and then no row is printed.
    bool printedAll = true;
    const double ours = bench::MedianSeconds(kRuns, [&] {
        // Emptied in each run, so that a PDF found afterwards comes from this run and not an
        // earlier one. The removal is part of the measured time.
        QDir(printed).removeRecursively();
        ArticlePrintRequest request;
        request.view = &view;
        request.content = kContentTextWithoutFigures;
        SetPrintInProgress(true);
        view.PrintArticle(request);
        // Exactly one PDF is expected as soon as PrintArticle returns; none or two fail the run.
        printedAll = printedAll && QDir(printed).entryList({"*.pdf"}, QDir::Files).size() == 1;
    });
    // Document and printer are built anew in each run, so setting the text and laying it out count
    // in the reference time.
    const double reference = bench::MedianSeconds(kRuns, [&] {
        QTextDocument plain;
        plain.setDefaultFont(QFont(QStringLiteral("DejaVu Sans Mono"), 12));
        plain.setPlainText(text);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Replaces the resolution that HighResolution chose, so that both sides print at the same
        // one.
        printer.setResolution(platform::kPrinterDpi);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // Lies beside the `printed` folder, not in it, so it is never counted as an article PDF.
        printer.setOutputFileName(root + "/reference.pdf");
        plain.print(&printer);
    });
    if (!printedAll) return 2;
    bench::PrintRow("print_article", ours, reference, kLimit);

    return 0;
}
