// Links and their back-stack. Selector 0: any bytes as an article file, opened as a document; every
// line is resolved as a link or figure line and each link's target text is looked for in the same
// article. Selector 1: any bytes as the back-stack file, popped until it refuses; a pop never leaves
// an entry longer than its fields.
#include <QDirIterator>
#include <QFileInfo>
#include <cstdlib>
#include <memory>

#include "data/current_vehicle.h"
#include "data/product_list.h"
#include "documents/article/article_discs.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_locator.h"
#include "documents/article/hyperlink_resolve.h"
#include "documents/article/link_history.h"
#include "fuzz_disc.h"
#include "platform/compression.h"
#include "shared/app_paths.h"

namespace {

// Names both the file written (LINK01.vy2) and the document opened (LINK01.A), so the two must
// stay in step.
const QString kStem = QStringLiteral("LINK01");
constexpr int kMostLines = 400;
// Ends the popping even when a file keeps yielding entries.
constexpr int kMostPops = 64;

// The one data source of the article, always present.
class FixedDiscs : public ArticleDiscs {
public:
    // The argument is ignored: whatever product or disc a link asks for, the answer is that it is
    // present.
    int EnsureProductDisc(uint8_t) override { return kDiscPresent; }
    bool IsDataAvailable(uint8_t) override { return true; }
    QString TextPath() override { return QStringLiteral("C:\\TEXT"); }
    int EnsureDisc(uint8_t) override { return kDiscPresent; }
};

// The scratch folder c stands for drive C, so this path lies below the C:\TEXT that
// FixedDiscs::TextPath() returns.
QString ArticlePath() {
    return QDir(fuzz::ScratchDir().path()).filePath(QStringLiteral("c/TEXT/1/0/") + kStem + ".vy2");
}

void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    fuzz::PrepareDiscDrive();
    QDir(fuzz::ScratchDir().path()).mkpath(QStringLiteral("c/TEXT/1/0"));
    SetWorkstationDirectory(QStringLiteral("C:\\WORK"));
    SetHostDirectory(QStringLiteral("C:\\HOST"));
    g_nDataSetMask = kDomesticDataSet;
    g_nVehicleDataSets = uint8_t(kDomesticDataSet);
}

// The articles of the sample disc, expanded.
void WriteSeedsWhenAsked() {
    // Without the variable this returns and fuzzing goes on; with it, the seeds are written and
    // the process ends.
    const QString seeds = qEnvironmentVariable("ZOV_FUZZ_SEEDS");
    if (seeds.isEmpty()) return;
    fuzz::EnsureApplication();
    QDir().mkpath(seeds);
    const QString text = fuzz::SampleDisc() + QStringLiteral("/TEXT");
    QDirIterator it(text, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QByteArray bytes = fuzz::ReadReal(path);
        if (path.endsWith(QStringLiteral(".vyz"), Qt::CaseInsensitive)) {
            QByteArray plain;
            // An article that does not expand is left out; files without the .vyz ending are taken
            // as they are.
            if (platform::Explode(bytes, &plain, 1 << 24) != platform::CompressionStatus::kOk) continue;
            bytes = plain;
        }
        // The leading 0 is the selector byte, which sends the seed to ReadArticle().
        fuzz::WriteReal(seeds + QStringLiteral("/article-") + QFileInfo(path).baseName(),
                        QByteArray(1, '\0') + bytes);
    }
    // A back-stack of two entries.
    Prepare();
    {
        CLinkHistory history;
        // The second pass, for example, pushes HBR20011.A with "Title 1" and stored position 512.
        for (int i = 0; i < 2; ++i)
            PushLinkHistory(CArticleLocator(QStringLiteral("HBR2001%1.A").arg(i), int16_t(i), 0,
                                            QStringLiteral("Title %1").arg(i), StoredPosition(i * 512),
                                            QString(), 'L', false),
                            history);
        // Read after both pushes so that the file holds both entries; the leading 1 selects
        // PopBackStack().
        fuzz::WriteReal(
            seeds + QStringLiteral("/back-stack"),
            QByteArray(1, '\1') +
                fuzz::ReadReal(
                    QDir(fuzz::ScratchDir().path()).filePath(QStringLiteral("c/WORK/HYPERLNK.FLE"))));
    }
    // Ends the process here, so a seed run never goes on to fuzz.
    std::exit(0);
}

// Overwrites the one article file with the input and opens it through the normal document path. A
// refused document is a valid outcome and ends the input quietly.
void ReadArticle(QByteArrayView bytes) {
    fuzz::WriteReal(ArticlePath(), bytes);
    CArticleDoc doc(std::make_unique<FixedDiscs>());
    if (!doc.OnOpenDocument(kStem + QStringLiteral(".A")) || !doc.ArticleFile()) return;
    const int lines = std::min<int>(doc.LineCount(), kMostLines);
    // Lines count from 1. The cap of 400 also keeps the casts to uint16_t and int16_t below within
    // range.
    for (int line = 1; line <= lines; ++line) {
        ResolvedLink link;
        if (ResolveHyperlink(*doc.ArticleFile(), doc.PositionFromLine(uint16_t(line)),
                             doc.CurrentDiscLetter(), QStringLiteral("C:\\FIG"), &link) != 0)
            continue;
        // A call that succeeds may still give kind 0; such a line has no target to look for.
        if (link.kind == 0) continue;
        const CArticleLocator target(link.targetName, int16_t(line), 0, QString::fromLatin1(link.title), 0,
                                     QString::fromLatin1(link.linkText), link.kind, false);
        // Starts outside the accepted range, so a search that leaves it untouched aborts below.
        uint16_t found = 0;
        (void)doc.FindLinkTarget(target, &found);
        if (found < 1 || found > std::max<int>(1, doc.LineCount())) std::abort();
    }
}

void PopBackStack(QByteArrayView bytes) {
    CLinkHistory history;  // deletes any file left by the last input
    // Must follow the construction of history, which would otherwise delete these bytes before the
    // first pop.
    fuzz::WriteReal(QDir(fuzz::ScratchDir().path()).filePath(QStringLiteral("c/WORK/HYPERLNK.FLE")), bytes);
    for (int i = 0; i < kMostPops; ++i) {
        CArticleLocator locator;
        if (!PopLinkHistory(&locator, history)) break;
        if (locator.GetFileName().size() > kLinkNameLength || locator.GetTitle().size() > kLinkTitleLength)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsWhenAsked();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no selector byte, and size - 1 would wrap round.
    if (size == 0) return 0;
    Prepare();
    const QByteArrayView bytes = fuzz::Bytes(data + 1, size - 1);
    // Only the parity counts: 0 and 2 read an article, 1 and 3 pop the back-stack.
    if (data[0] % 2 == 0)
        ReadArticle(bytes);
    else
        PopBackStack(bytes);
    platform::MessageBoxScript::begin();
    return 0;
}
