#include "shared/dialog_style.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>

namespace {

constexpr double kTemplateDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

}  // namespace

QFont TemplatePixelFont(const QFont& font) {
    if (font.pixelSize() > 0) return font;
    QFont result = font;
    result.setPixelSize(std::max(1, qRound(font.pointSizeF() * kTemplateDpi / kPointsPerInch)));
    return result;
}

void ApplyTemplateFont(QWidget* dialog) {
    if (dialog) dialog->setFont(TemplatePixelFont(dialog->font()));
}

void FixTemplateDialog(QWidget* dialog) {
    if (!dialog) return;
    ApplyTemplateFont(dialog);
    dialog->setFixedSize(dialog->size());
}

namespace {

// Two chevrons pointing right (or down), in the palette's button text colour.
class ExtensionArrowEngine : public QIconEngine {
public:
    explicit ExtensionArrowEngine(bool down) : down_(down) {}

    QIconEngine* clone() const override { return new ExtensionArrowEngine(down_); }
    QString key() const override { return QStringLiteral("zov_extension_arrow"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const qreal side = std::min(rect.width(), rect.height());
        if (side < 4) return;
        const QPalette palette = QGuiApplication::palette();
        const QColor colour = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                            QPalette::ButtonText);
        // In a unit box: the chevrons 0.3 wide and 0.6 high, side by side.
        QPainterPath arrows;
        for (const qreal left : {0.18, 0.50}) {
            arrows.moveTo(left, 0.2);
            arrows.lineTo(left + 0.3, 0.5);
            arrows.lineTo(left, 0.8);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect).center();
        painter->translate(centre.x() - side / 2, centre.y() - side / 2);
        painter->scale(side, side);
        if (down_) {
            // Mirrored about the diagonal: the same chevrons pointing down.
            painter->setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
        }
        painter->setPen(
            QPen(colour, std::max(1.5, side / 8) / side, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(arrows);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

private:
    bool down_;
};

// Fusion, with check box and radio button marks that grow with a scaled font as the text does.
class DialogStyle : public QProxyStyle {
public:
    DialogStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: {
                const int pixels = widget ? widget->font().pixelSize() : 0;
                return pixels > kTemplateFontPixels ? base * pixels / kTemplateFontPixels : base;
            }
            default:
                return base;
        }
    }

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget) const override {
        const QIcon arrows = ExtensionArrowIcon(pixmap);
        return arrows.isNull() ? QProxyStyle::standardIcon(pixmap, option, widget) : arrows;
    }

    // Message boxes and button boxes order their buttons as the dialog templates do (OK, Cancel, Help)
    // and show them as plain text buttons, whatever layout or button icons a desktop theme would choose.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        switch (hint) {
            case SH_DialogButtonLayout:
                return QDialogButtonBox::WinLayout;
            case SH_DialogButtonBox_ButtonsHaveIcons:
                return 0;
            default:
                return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }
};

}  // namespace

QIcon ExtensionArrowIcon(QStyle::StandardPixmap pixmap) {
    if (pixmap == QStyle::SP_ToolBarHorizontalExtensionButton) return QIcon(new ExtensionArrowEngine(false));
    if (pixmap == QStyle::SP_ToolBarVerticalExtensionButton) return QIcon(new ExtensionArrowEngine(true));
    return {};
}

void ApplyDialogStyle() {
    // Fusion draws every control from the palette, so a dark desktop palette stays legible.
    QApplication::setStyle(new DialogStyle);
}
