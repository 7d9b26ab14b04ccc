/*
 * Takes article names apart and turns them into disc letters and file paths. Stem, disc letter and
 * base path all depend on the same check of the name in Extension, so a name refused there yields
 * an empty result from each of them. The base path carries no extension; FindArticleFile tries the
 * two possible ones on it.
 */
#include "documents/article/article_name.h"

#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "shared/dos_file.h"

namespace {

constexpr uint16_t kImportOnlyMask = 0x40;
constexpr uint8_t kDomesticAndImport = 0xC0;
constexpr int kImportLetterIndex = 2;
constexpr char16_t kFirstDisc = u'A';
constexpr char16_t kLastDisc = u'Z';

const QString kCompressedExtension = QStringLiteral(".vyz");
const QString kPlainExtension = QStringLiteral(".vy2");

// Cuts only trailing blanks; a blank inside the stem stays and is refused later by IsSafeStem.
QString TrimmedName(const QString& name) {
    qsizetype end = name.size();
    while (end > 0 && name[end - 1] == u' ')
        --end;
    return name.first(end);
}

// Characters that a DOS file name may hold; wildcards, quotes and controls are refused as well.
bool IsSafeStem(const QString& stem) {
    if (!platform::IsPlainFileName(stem)) return false;
    for (QChar c : stem) {
        if (c.unicode() <= u' ' || c.unicode() > u'~') return false;
        if (QStringView(u"*?\"<>|:\\/").contains(c)) return false;
    }
    return true;
}

// The extension of a usable name; empty when the name is not usable.
QString Extension(const QString& name) {
    const QString trimmed = TrimmedName(name);
    // The first full stop divides the name, so a stem never holds one: "ABC.D.E" has the stem
    // "ABC" and the extension "D.E". "AB.A01" is refused because its stop is at index 2.
    const qsizetype dot = trimmed.indexOf(u'.');
    if (dot < kMinArticleStemLength || dot + 1 >= trimmed.size()) return {};
    if (!IsSafeStem(trimmed.first(dot))) return {};
    return trimmed.sliced(dot + 1);
}

}  // namespace

QString ArticleStem(const QString& name) {
    const QString trimmed = TrimmedName(name);
    if (Extension(trimmed).isEmpty()) return {};
    return trimmed.first(trimmed.indexOf(u'.'));
}

QChar ArticleDiscLetter(const QString& name, uint16_t dataSetMask, uint8_t vehicleDataSets) {
    const QString extension = Extension(name);
    if (extension.isEmpty()) return {};
    // The mask must equal 0x40 exactly, whereas the vehicle's flags may hold other bits besides
    // 0xC0. With both met, "ABC12345.A0B" gives 'B'; otherwise it gives 'A'.
    const bool importLetter = dataSetMask == kImportOnlyMask &&
                              (vehicleDataSets & kDomesticAndImport) == kDomesticAndImport &&
                              extension.size() > kImportLetterIndex;
    const QChar letter = extension[importLetter ? kImportLetterIndex : 0].toUpper();
    // A digit or other character outside 'A' to 'Z' has disc number 0 and is answered as a null
    // QChar.
    return ArticleDiscNumber(letter) ? letter : QChar();
}

uint8_t ArticleDiscNumber(QChar discLetter) {
    const char16_t code = discLetter.unicode();
    if (code < kFirstDisc || code > kLastDisc) return 0;
    return uint8_t(code - kFirstDisc + 1);
}

QString ArticleBasePath(const QString& textPath, const QString& name) {
    const QString stem = ArticleStem(name);
    if (stem.isEmpty() || textPath.isEmpty()) return {};
    QString path = textPath;
    AppendPathComponent(path, stem.right(1));
    // A usable stem has at least three characters, so the index size - 2 is in range.
    AppendPathComponent(path, stem.sliced(stem.size() - 2, 1));
    AppendPathComponent(path, stem);
    return path;
}

std::optional<ArticleFileChoice> FindArticleFile(const QString& basePath) {
    if (basePath.isEmpty()) return std::nullopt;
    // Compressed comes first and wins when both files exist. A directory bearing the file's name
    // does not count as the article.
    for (bool compressed : {true, false}) {
        const QString path = basePath + (compressed ? kCompressedExtension : kPlainExtension);
        if (platform::FileExists(path) && !platform::DirectoryExists(path))
            return ArticleFileChoice{path, compressed};
    }
    return std::nullopt;
}

QString MissingArticleMessage(const QString& basePath) {
    return basePath + kPlainExtension + QStringLiteral(" or .vyz");
}
