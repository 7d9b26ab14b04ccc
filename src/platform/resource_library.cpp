/*
 * Loads a compiled Qt resource file as a library of strings, data files and pictures. Load reads
 * the file into memory, has its structure checked, registers the bytes with QResource under a map
 * root of its own and lists the two picture folders once. Afterwards data() looks its path up in
 * the registered tree, while the picture methods search those lists through FindPicture. The
 * registration points into rccData_, so the bytes must stay unchanged until the destructor
 * unregisters them.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtDebug>
#include <atomic>

#include "platform/dos_path.h"
#include "platform/resource_file_check.h"
#include "platform/string_table.h"

namespace platform {

namespace {

constexpr int kErrorFileNotFound = 2;
constexpr int kErrorNotALibrary = 11;
constexpr qint64 kMaxLibrarySize = 256ll << 20;

// Numbers the map roots, so that libraries loaded side by side, even from the same file, get
// separate paths.
std::atomic<int> g_nextMapRoot{0};

// The entry that a name matches: the same name, or else the first that differs only in case.
qsizetype MatchEntry(const QStringList& entries, const QString& name) {
    // With Open.png and open.png listed in that order, open.png gives 1 and OPEN.PNG gives 0.
    qsizetype match = -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i] == name) return i;
        if (match < 0 && entries[i].compare(name, Qt::CaseInsensitive) == 0) match = i;
    }
    return match;
}

// The resource path of a relative path inside the library, each component matched without regard
// to case; empty when a component is missing or could lead elsewhere.
QString FindInside(const QString& root, const QString& relativePath) {
    QString path = root;
    // Icons\Open.svg under :/zov_library_0 becomes :/zov_library_0/icons/open.svg if the library
    // spells it so. Doubled or leading separators add no component.
    const QStringList parts = QString(relativePath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    for (const QString& part : parts) {
        if (part == u"." || part == u"..") return {};
        const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        const qsizetype match = MatchEntry(entries, part);
        if (match < 0) return {};
        path += u'/' + entries[match];
    }
    return path;
}

QImage RenderSvg(const QByteArray& bytes, const QSize& size) {
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) return {};
    // An invalid size, such as a default QSize, selects the drawing's own size; 0 x 0 is valid but
    // empty and gives a null image.
    const QSize target = size.isValid() ? size : renderer.defaultSize();
    if (target.isEmpty()) return {};
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace

ResourceLibrary::~ResourceLibrary() {
    // The root is still empty when Load fails before or at registration, and then there is nothing
    // to unregister.
    if (!mapRoot_.isEmpty())
        QResource::unregisterResource(reinterpret_cast<const uchar*>(rccData_.constData()), mapRoot_);
}

std::unique_ptr<ResourceLibrary> ResourceLibrary::Load(const QString& dosPath, int* error) {
    auto fail = [error](int code) {
        if (error) *error = code;
        return nullptr;
    };
    const QString real = RealPath(dosPath);
    if (real.isEmpty() || !QFileInfo(real).isFile()) return fail(kErrorFileNotFound);
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly)) return fail(kErrorFileNotFound);
    // Checked before readAll, so that an oversized file is not read into memory; exactly 256 MiB
    // still passes.
    if (file.size() > kMaxLibrarySize) return fail(kErrorNotALibrary);

    std::unique_ptr<ResourceLibrary> library(new ResourceLibrary());
    library->rccData_ = file.readAll();
    if (!IsWellFormedResourceFile(library->rccData_)) return fail(kErrorNotALibrary);
    const QString mapRoot = QStringLiteral("/zov_library_%1").arg(g_nextMapRoot++);
    if (!QResource::registerResource(reinterpret_cast<const uchar*>(library->rccData_.constData()), mapRoot))
        return fail(kErrorNotALibrary);
    // Set only once registration has succeeded, for the destructor's sake, and before the call to
    // data() below, which builds its path from it.
    library->mapRoot_ = mapRoot;
    for (const QString& folder : {QStringLiteral("bitmaps"), QStringLiteral("icons")}) {
        PictureFolder pictures;
        pictures.path = FindInside(u':' + mapRoot, folder);
        if (!pictures.path.isEmpty()) {
            for (const QFileInfo& entry :
                 QDir(pictures.path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
                pictures.names.append(entry.fileName());
                pictures.files.append(entry.isFile());
            }
        }
        // A missing folder is added too, with empty lists that match nothing.
        library->pictureFolders_.push_back(std::move(pictures));
    }
    library->dosPath_ = FullDosPath(dosPath);
    library->realPath_ = real;
    const QByteArray strings = library->data(QStringLiteral("strings.txt"));
    // Malformed lines are only logged, and the load still succeeds.
    if (!strings.isEmpty() && !library->strings_.addText(strings))
        qWarning("resource library %s: malformed string lines", qPrintable(dosPath));
    if (error) *error = 0;
    return library;
}

std::optional<QString> ResourceLibrary::string(unsigned id) const {
    return strings_.get(id);
}

QByteArray ResourceLibrary::data(const QString& path) const {
    const QString found = FindInside(u':' + mapRoot_, path);
    if (found.isEmpty()) return {};
    QFile file(found);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture by name in bitmaps/ or icons/, with or without its extension.
QString ResourceLibrary::FindPicture(const QString& name) const {
    if (!IsPlainFileName(name)) return {};
    for (const PictureFolder& folder : pictureFolders_) {
        // All three spellings are tried in bitmaps before icons: for "open", bitmaps/open.png wins
        // over icons/open.svg, but within one folder the .svg wins.
        for (const QString& candidate :
             {name, name + QStringLiteral(".svg"), name + QStringLiteral(".png")}) {
            const qsizetype at = MatchEntry(folder.names, candidate);
            if (at >= 0 && folder.files[at]) return folder.path + u'/' + folder.names[at];
        }
    }
    return {};
}

bool ResourceLibrary::hasBitmap(const QString& name) const {
    return !FindPicture(name).isEmpty();
}

QByteArray ResourceLibrary::vectorSource(const QString& name) const {
    const QString found = FindPicture(name);
    if (!found.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return {};
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QImage ResourceLibrary::bitmap(const QString& name, const QSize& size) const {
    const QString found = FindPicture(name);
    if (found.isEmpty()) return {};
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (found.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return RenderSvg(bytes, size);
    QImage image = QImage::fromData(bytes);
    // Raster pictures are stretched without keeping their proportions: 32 x 16 asked for as 16 x
    // 16 is squeezed to half its width. An invalid size keeps the stored one.
    if (!image.isNull() && size.isValid() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace platform
