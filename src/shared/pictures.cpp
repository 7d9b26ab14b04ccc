#include "shared/pictures.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "platform/dos_path.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"

namespace {

QImage RenderSvg(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace

QImage LoadBitmapResource(const QString& name) {
    if (!platform::IsPlainFileName(name)) return {};
    if (const platform::ResourceLibrary* library = ProductLibrary(); library && library->hasBitmap(name)) {
        QImage image = library->bitmap(name);
        if (!image.isNull()) return image;
    }
    const QString base = QStringLiteral(":/zov/pictures/") + name;
    if (QFile::exists(base + QStringLiteral(".svg"))) return RenderSvg(base + QStringLiteral(".svg"));
    if (QFile::exists(base + QStringLiteral(".png"))) return QImage(base + QStringLiteral(".png"));
    return {};
}

QIcon LoadIconResource(const QString& name) {
    if (!platform::IsPlainFileName(name)) return {};
    if (const platform::ResourceLibrary* library = ProductLibrary(); library && library->hasBitmap(name)) {
        const QImage image = library->bitmap(name);
        if (!image.isNull()) {
            QIcon icon(QPixmap::fromImage(image));
            const QImage twice = library->bitmap(name, image.size() * 2);
            if (!twice.isNull()) icon.addPixmap(QPixmap::fromImage(twice));
            return icon;
        }
    }
    const QString base = QStringLiteral(":/zov/pictures/") + name;
    for (const QString& file : {base + QStringLiteral(".svg"), base + QStringLiteral(".png")}) {
        if (QFile::exists(file)) return QIcon(file);
    }
    return {};
}
