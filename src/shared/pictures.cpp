/*
 * Finds a picture by name, first in the product library, then among the embedded SVG files, then
 * the PNG files, and returns a null image or icon when none has it. Names must pass
 * IsPlainFileName before they become part of a resource path. Images are rendered at once at the
 * SVG's default size, while icons get an engine that waits until a size is asked for and then
 * caches each drawn pixmap by size and mode.
 */
#include "shared/pictures.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <utility>

#include "platform/dos_path.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"

namespace {

// A picture file of the program's own, read and drawn the first time a size of it is asked for,
// the way Qt's SVG icons draw (the same pixels, the style's look for the other modes): tool bars and
// buttons are laid out long before any of their pictures is drawn.
class SvgFileIconEngine : public QIconEngine {
public:
    explicit SvgFileIconEngine(QString path) : path_(std::move(path)) {}

    // The copy shares just the path; it parses the file again and starts with an empty cache.
    QIconEngine* clone() const override { return new SvgFileIconEngine(path_); }
    QString key() const override { return QStringLiteral("zov_svg_file"); }

    // Fits the default size into the request and keeps its proportions: a 32 by 16 picture asked
    // for at 48 by 48 gives 48 by 24. An unreadable file has an empty default size, which pixmap()
    // turns into a null pixmap.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = Renderer().defaultSize();
        if (!actual.isNull()) actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The on/off state is left out of the key because it does not change the drawing.
        const auto key = std::pair(std::pair(size.width(), size.height()), int(mode));
        if (const auto it = drawn_.find(key); it != drawn_.end()) return it->second;
        const QSize actual = actualSize(size, mode, state);
        if (!Renderer().isValid() || actual.isEmpty()) return {};
        QPixmap picture(actual);
        picture.fill(Qt::transparent);
        {
            // The painter must end before the picture is handed to the style or copied into the
            // cache, hence the inner scope.
            QPainter painter(&picture);
            Renderer().render(&painter);
        }
        // Widget styles exist only under a QApplication; with any other application object the
        // plain drawing is used for every mode.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!styled.isNull()) picture = styled;
        }
        drawn_.emplace(key, picture);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        QSize size = rect.size();
        // Asks for device pixels: a 16 by 16 rectangle at ratio 2 draws a 32 by 32 pixmap into the
        // same logical rectangle, which keeps it sharp.
        if (painter->device()) size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

private:
    QSvgRenderer& Renderer() {
        if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(path_);
        return *renderer_;
    }

    QString path_;
    std::unique_ptr<QSvgRenderer> renderer_;
    std::map<std::pair<std::pair<int, int>, int>, QPixmap> drawn_;
};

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
    // The library pointer needs no test here, since FindResResource returns true only when there
    // is a library.
    return ProductLibrary()->bitmap(name, size);
}

QImage LoadResIcon(const QString& name, const QSize& size) {
    const QImage icon = LoadResResource(name, size);
    // The size applies to the library's picture alone; the fallback comes at its own size.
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
        // The second pixmap serves screens with a pixel ratio of 2; if the library cannot give it,
        // the icon keeps the single size.
        const QImage twice = LoadResResource(name, image.size() * 2);
        if (!twice.isNull()) icon.addPixmap(QPixmap::fromImage(twice));
        return icon;
    }
    const QString base = QStringLiteral(":/zov/pictures/") + name;
    if (const QString svg = base + QStringLiteral(".svg"); QFile::exists(svg))
        return QIcon(new SvgFileIconEngine(svg));
    if (const QString png = base + QStringLiteral(".png"); QFile::exists(png)) return QIcon(png);
    return {};
}
