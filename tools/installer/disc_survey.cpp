/*
 * Reads disc labels into a Survey, then regroups the result by product. SurveyDiscs fills one disc
 * at a time through ReadDisc, which checks codes, numbers and directories before they are stored,
 * and compares the disc with those accepted before it. The first refusal ends the survey with a
 * reason. ProductsOf expects a survey without an error and relies on those checks when it merges
 * discs by product code. Its result points into the survey, so the survey must outlive it and its
 * disc list must not be changed meanwhile.
 */
#include "disc_survey.h"

#include <QFileInfo>
#include <algorithm>

#include "data/disc_mediator.h"
#include "data/disc_text.h"
#include "platform/file_system.h"

namespace installer {

namespace {

constexpr int kFirstDisc = 1;
constexpr int kLastDisc = 26;
constexpr int kMaxCodeLength = 8;

QString NotADisc(const QString& folder, const QString& why) {
    return folder + QStringLiteral(": not a disc: ") + why;
}

// The product's directories, or the reason one of them is refused.
std::optional<QString> TakeDirectories(const LabelProduct& from, SurveyedProduct& to) {
    // Pairs each directory of the label with its place in the survey, so that all six pass through
    // the same check and a new directory needs just one more pair.
    const std::pair<const QString*, QString*> pairs[] = {
        {&from.textDirectory, &to.textDirectory},           {&from.graphicsDirectory, &to.graphicsDirectory},
        {&from.lumenarDirectory, &to.lumenarDirectory},     {&from.indexDirectory, &to.indexDirectory},
        {&from.promIndexDirectory, &to.promIndexDirectory}, {&from.dataDirectory, &to.dataDirectory},
    };
    for (const auto& [source, target] : pairs) {
        const QString directory = source->trimmed();
        // Blank and "none" in any case become the one spelling kNoneText, which lets later code
        // test for a missing directory with a plain comparison.
        if (directory.compare(QLatin1String(kNoneText), Qt::CaseInsensitive) == 0 || directory.isEmpty()) {
            *target = QLatin1String(kNoneText);
        } else if (!IsDiscRelative(directory)) {
            // Targets handled before this one are already filled in; the caller drops the whole
            // product on a refusal, so a half-filled one goes no further.
            return QStringLiteral("product %1 names a directory off the disc: %2").arg(from.code, directory);
        } else {
            *target = directory;
        }
    }
    return std::nullopt;
}

// One folder's label, or the reason it is no disc.
std::optional<QString> ReadDisc(SurveyedDisc& disc, const QString& softwareCode) {
    // This looks at the real folder, while everything after it goes through the drive letter. The
    // letter must therefore already lead to the folder when the survey runs.
    if (!QFileInfo(disc.folder).isDir()) return disc.folder + QStringLiteral(": no such folder");
    const QString root(disc.drive);
    if (!platform::FileExists(GetLabelFilePath(root)))
        return NotADisc(disc.folder, QStringLiteral("no label file %1").arg(QLatin1String(kLabelFileName)));

    CDiscMediator mediator;
    mediator.softwareCode = softwareCode;
    CDiscLabel label;
    // The quick read first, so that the full read never falls back to an old label.
    if (label.ReadBasic(root, mediator) != 1 || label.Read(root, nullptr, mediator) != kLabelTlve)
        return NotADisc(disc.folder, QStringLiteral("its label has no [TLVE] SetCode and SequenceNumber"));
    // The set code becomes part of section names in DISCINFO.TXT, so it is checked before anything
    // is built from it.
    if (!IsPlainCode(label.setCode))
        return NotADisc(disc.folder, QStringLiteral("unusable SetCode %1").arg(label.setCode));
    if (label.discNumber < kFirstDisc || label.discNumber > kLastDisc)
        return NotADisc(disc.folder, QStringLiteral("DiscID is not a disc number from 1 to 26"));
    disc.setCode = label.setCode;
    disc.sequenceNumber = label.sequenceNumber;
    disc.discNumber = label.discNumber;

    for (const LabelProduct& product : label.products) {
        if (product.section.isEmpty()) continue;  // not for this program
        if (!IsPlainCode(product.code))
            return NotADisc(disc.folder, QStringLiteral("unusable product code %1").arg(product.code));
        SurveyedProduct surveyed;
        surveyed.code = product.code;
        surveyed.description = product.description;
        if (auto refused = TakeDirectories(product, surveyed)) return NotADisc(disc.folder, *refused);
        // Numbers outside 1 to 26 and repeats are dropped without refusing the disc. On disc 2, a
        // label listing the bytes 3, 1, 3 and 40 ends up with 1, 2 and 3, the 2 being added below.
        for (char number : product.discNumbers) {
            const int n = static_cast<unsigned char>(number);
            if (n >= kFirstDisc && n <= kLastDisc && !surveyed.discNumbers.contains(char(n)))
                surveyed.discNumbers.append(char(n));
        }
        // The disc being read plainly holds the product, even if its own label leaves it out of
        // the list.
        if (!surveyed.discNumbers.contains(char(disc.discNumber)))
            surveyed.discNumbers.append(char(disc.discNumber));
        std::sort(surveyed.discNumbers.begin(), surveyed.discNumbers.end());
        disc.products.append(surveyed);
    }
    // This can be judged only after the loop, since products meant for other programs are skipped
    // there and a label full of them ends with an empty list.
    if (disc.products.isEmpty())
        return NotADisc(disc.folder, QStringLiteral("its label names no product for %1").arg(softwareCode));

    // All 26 numbers are tried, not just this disc's own, because a label can also describe the
    // other discs of its set.
    for (int n = kFirstDisc; n <= kLastDisc; ++n) {
        SilkScreenInfo info;
        if (CDiscLabel::ReadSilkScreenInfo(label.labelFilePath, n, info)) disc.silkScreens.append({n, info});
    }
    return std::nullopt;
}

// Two discs that cannot be installed together, or nothing.
std::optional<QString> Disagreement(const SurveyedDisc& a, const SurveyedDisc& b) {
    const QString pair = a.folder + QStringLiteral(" and ") + b.folder;
    // Tested before the releases, so that the same set and disc number given twice is reported as
    // one disc even if the sequence numbers differ.
    if (a.setCode == b.setCode && a.discNumber == b.discNumber)
        return pair + QStringLiteral(" are the same disc (set %1, disc %2)").arg(a.setCode).arg(a.discNumber);
    // Discs of one set must share a sequence number, because a merged product carries a single
    // one.
    if (a.setCode == b.setCode && a.sequenceNumber != b.sequenceNumber)
        return pair + QStringLiteral(" are different releases of set %1").arg(a.setCode);
    for (const SurveyedProduct& pa : a.products) {
        for (const SurveyedProduct& pb : b.products) {
            // ProductsOf merges by code and keeps the set code of the first disc, so one product
            // in two sets would lose one of them. The comparison ignores case just as the merge
            // does.
            if (pa.code.compare(pb.code, Qt::CaseInsensitive) == 0 && a.setCode != b.setCode)
                return pair + QStringLiteral(" hold product %1 in two disc sets").arg(pa.code);
        }
    }
    return std::nullopt;
}

}  // namespace

// Slashes are turned into backslashes first, so that both spellings meet the same tests.
// \DATA\TEXT and DATA/TEXT pass; D:\DATA, //HOST/SHARE and DATA\..\TEXT are refused, as is a lone
// backslash, which leaves no parts.
bool IsDiscRelative(const QString& directory) {
    QString path = directory.trimmed();
    path.replace(u'/', u'\\');
    if (path.isEmpty() || path.contains(u':') || path.startsWith(QStringLiteral("\\\\"))) return false;
    const QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    return !parts.isEmpty() && !parts.contains(QStringLiteral(".."));
}

// One to eight ASCII letters, digits or underscores. Dots, separators, brackets and blanks are
// thereby kept out of the section names and paths built from a code.
bool IsPlainCode(const QString& code) {
    if (code.isEmpty() || code.size() > kMaxCodeLength) return false;
    return std::all_of(code.begin(), code.end(),
                       [](QChar c) { return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_'); });
}

// Folders and letters run in parallel. After a refusal the discs accepted so far are still in the
// list, so a caller must look at the error before using them.
Survey SurveyDiscs(const QStringList& folders, const QList<QChar>& letters, const QString& softwareCode) {
    Survey survey;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        SurveyedDisc disc;
        disc.folder = folders[i];
        disc.drive = letters.value(i);
        if (auto refused = ReadDisc(disc, softwareCode)) {
            survey.error = *refused;
            return survey;
        }
        // Comparing each new disc with all earlier ones covers every pair once, so the list stays
        // free of disagreements as it grows.
        for (const SurveyedDisc& earlier : survey.discs) {
            if (auto refused = Disagreement(earlier, disc)) {
                survey.error = *refused;
                return survey;
            }
        }
        survey.discs.append(disc);
    }
    return survey;
}

QList<InstalledProduct> ProductsOf(const Survey& survey) {
    QList<const SurveyedDisc*> byNumber;
    for (const SurveyedDisc& disc : survey.discs)
        byNumber.append(&disc);
    // Sorts pointers and leaves the survey in its given order. Discs of different sets can share a
    // number; the stable sort keeps those in the order given, so the outcome does not vary.
    std::stable_sort(byNumber.begin(), byNumber.end(), [](const SurveyedDisc* a, const SurveyedDisc* b) {
        return a->discNumber < b->discNumber;
    });

    QList<InstalledProduct> products;
    for (const SurveyedDisc* disc : byNumber) {
        for (const SurveyedProduct& product : disc->products) {
            auto found = std::find_if(products.begin(), products.end(), [&](const InstalledProduct& p) {
                return p.product.code.compare(product.code, Qt::CaseInsensitive) == 0;
            });
            if (found == products.end()) {
                // The disc met first has the lowest number, and it supplies the description,
                // directories, set code and sequence number. Later discs add just themselves and
                // their disc numbers.
                products.append({product, disc->setCode, disc->sequenceNumber, {disc}});
                continue;
            }
            found->discs.append(disc);
            // Lists of 1, 3 and 2, 3 merge to 1, 2, 3. The sort afterwards restores the ascending
            // order that the survey gave each single list.
            for (char n : product.discNumbers) {
                if (!found->product.discNumbers.contains(n)) found->product.discNumbers.append(n);
            }
            std::sort(found->product.discNumbers.begin(), found->product.discNumbers.end());
        }
    }
    return products;
}

}  // namespace installer
