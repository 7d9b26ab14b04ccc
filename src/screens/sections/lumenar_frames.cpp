/*
 * Turns a button type and its state into a picture name and resource path, reads and checks that
 * picture, and draws it. A loaded frame keeps the greys of its own text; the palette's colours go
 * into a copy at each drawing. So a frame can be kept and drawn again after the palette changes,
 * without reading it anew.
 */
#include "screens/sections/lumenar_frames.h"

#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

constexpr int kFrameFileLimit = 64 * 1024;

// The picture's text with its three button greys in the palette's colours, in one pass so that a
// colour put in is never swapped again.
QByteArray WithButtonColours(const QByteArray& svg, const QPalette& palette) {
    // The word boundary leaves a longer value such as #ffffff80 alone, and #C0C0C0 matches as well
    // as #c0c0c0.
    static const QRegularExpression greys(QStringLiteral("#(c0c0c0|808080|ffffff)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Match positions count UTF-16 units of this text, not bytes of svg, so the pieces below must
    // be cut from text.
    const QString text = QString::fromUtf8(svg);
    QString result;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = greys.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString grey = match.captured(1).toLower();
        const QPalette::ColorRole role = grey == QLatin1String("c0c0c0")   ? QPalette::Button
                                         : grey == QLatin1String("808080") ? QPalette::Dark
                                                                           : QPalette::Light;
        result += QStringView(text).mid(from, match.capturedStart() - from);
        result += palette.color(role).name(QColor::HexRgb);
        from = match.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result.toUtf8();
}

}  // namespace

// The pairs do not run the same way: pressed is the lower number for '1' and '3', but the higher
// one (8011) for other types.
QString LumenarFrameName(QChar type, bool pressed) {
    if (type == u'1') return pressed ? QStringLiteral("8008") : QStringLiteral("8009");
    if (type == u'3') return pressed ? QStringLiteral("275") : QStringLiteral("276");
    return pressed ? QStringLiteral("8011") : QStringLiteral("8010");
}

QString LumenarFramePath(const QString& name) {
    return QStringLiteral(":/zov/pictures/") + name + QStringLiteral(".svg");
}

// On success failure is left as it was, so callers must go by the returned value.
std::optional<LumenarFrame> LoadLumenarFrame(const QString& path, QString* failure) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *failure = QStringLiteral("LoadBitmap");
        return std::nullopt;
    }
    LumenarFrame frame;
    frame.svg = file.read(kFrameFileLimit);
    QSvgRenderer renderer(frame.svg);
    if (!renderer.isValid()) {
        *failure = QStringLiteral("GetObject");
        return std::nullopt;
    }
    frame.size = renderer.defaultSize();
    if (frame.size.width() <= 0 || frame.size.height() <= 0) {
        *failure = QStringLiteral("Bitmap width or height is zero");
        return std::nullopt;
    }
    return frame;
}

void DrawLumenarFrame(QPainter& painter, const LumenarFrame& frame, const QRectF& target,
                      const QPalette& palette) {
    QSvgRenderer renderer(WithButtonColours(frame.svg, palette));
    renderer.render(&painter, target);
}
