#include "shared/dialog_style.h"

#include <QApplication>
#include <QDialogButtonBox>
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

void ApplyDialogStyle() {
    // Fusion draws every control from the palette, so a dark desktop palette stays legible.
    QApplication::setStyle(new DialogStyle);
}
