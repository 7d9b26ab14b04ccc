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

bool FindResResource(const QString& name) {
    const platform::ResourceLibrary* library = ProductLibrary();
    return library && platform::IsPlainFileName(name) && library->hasBitmap(name);
}

QImage LoadResResource(const QString& name, const QSize& size) {
    if (!FindResResource(name)) return {};
    return ProductLibrary()->bitmap(name, size);
}

QImage LoadResIcon(const QString& name, const QSize& size) {
    const QImage icon = LoadResResource(name, size);
    return icon.isNull() ? LoadBitmapResource(name) : icon;
}

QImage LoadBitmapResource(const QString& name) {
    if (!platform::IsPlainFileName(name)) return {};
    if (QImage image = LoadResResource(name); !image.isNull()) return image;
    const QString base = QStringLiteral(":/zov/pictures/") + name;
    if (QFile::exists(base + QStringLiteral(".svg"))) return RenderSvg(base + QStringLiteral(".svg"));
    if (QFile::exists(base + QStringLiteral(".png"))) return QImage(base + QStringLiteral(".png"));
    return {};
}

QIcon LoadIconResource(const QString& name) {
    if (!platform::IsPlainFileName(name)) return {};
    if (const QImage image = LoadResResource(name); !image.isNull()) {
        QIcon icon(QPixmap::fromImage(image));
        const QImage twice = LoadResResource(name, image.size() * 2);
        if (!twice.isNull()) icon.addPixmap(QPixmap::fromImage(twice));
        return icon;
    }
    const QString base = QStringLiteral(":/zov/pictures/") + name;
    for (const QString& file : {base + QStringLiteral(".svg"), base + QStringLiteral(".png")}) {
        if (QFile::exists(file)) return QIcon(file);
    }
    return {};
}
