// The drawing faults of a dialog as it is laid out on the screen: a control outside the dialog, a
// control half on a group frame, two controls over each other, a text that does not fit its control.
// The dialogs lay their controls out as direct children of the dialog, a group frame behind the
// controls it groups (shared/scaling_dialog.h), so only the direct children are looked at. Header only.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

#include "shared/dialog_style.h"
#include "shared/screen_scaler.h"

namespace dialog_layout {

// A button's or label's text as drawn: mnemonic ampersands dropped, a doubled one kept single.
inline QString ShownText(const QString& text) {
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

inline QString Name(const QWidget* widget) {
    const QString name = widget->objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

// The widest line of a text in a font.
inline int TextWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A frame drawn behind controls: a group box, or a plain QFrame with a visible frame.
inline bool IsGroupFrame(const QWidget* widget) {
    if (qobject_cast<const QGroupBox*>(widget)) return true;
    const auto* frame = qobject_cast<const QFrame*>(widget);
    return frame && QString::fromLatin1(widget->metaObject()->className()) == QLatin1String("QFrame") &&
           frame->frameShape() != QFrame::NoFrame && frame->frameShape() != QFrame::HLine &&
           frame->frameShape() != QFrame::VLine;
}

// Where the text of one control does not fit it; empty when it does or the control shows no text.
inline QString TextFault(const QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    const QSize size = widget->size();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()) ||
            label->textFormat() == Qt::RichText)
            return {};
        const QRect inside = label->contentsRect();
        const QString text = label->buddy() ? ShownText(label->text()) : label->text();
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(size.width());
            if (needed > size.height())
                return QStringLiteral("needs %1 pixels of height for its text, has %2")
                    .arg(needed)
                    .arg(size.height());
            return {};
        }
        const int width = TextWidth(metrics, text) + 2 * label->margin() + std::max(0, label->indent());
        if (width > inside.width())
            return QStringLiteral("needs %1 pixels of width for \"%2\", has %3")
                .arg(width)
                .arg(text)
                .arg(inside.width());
        const int height = metrics.height() * int(text.count(QLatin1Char('\n')) + 1);
        if (height > inside.height() + 1)
            return QStringLiteral("needs %1 pixels of height for \"%2\", has %3")
                .arg(height)
                .arg(text)
                .arg(inside.height());
        return {};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        const QString title = ShownText(box->title());
        if (!title.isEmpty() && metrics.horizontalAdvance(title) + 8 > size.width())
            return QStringLiteral("title \"%1\" wider than the frame").arg(title);
        return {};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const QString text = ShownText(button->text());
        if (text.isEmpty()) return {};
        // The room the style leaves the text, as it draws the control.
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents;
        int needed = TextWidth(metrics, text);
        if (qobject_cast<const QCheckBox*>(widget)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<const QRadioButton*>(widget)) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (qobject_cast<const QPushButton*>(widget)) {
            contents = QStyle::SE_PushButtonContents;
            if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
        } else {
            return {};
        }
        const QRect room = button->style()->subElementRect(contents, &option, button);
        if (needed > room.width())
            return QStringLiteral("needs %1 pixels of width for \"%2\", has %3")
                .arg(needed)
                .arg(text)
                .arg(room.width());
        if (metrics.height() > room.height() + 1)
            return QStringLiteral("needs %1 pixels of height for \"%2\", has %3")
                .arg(metrics.height())
                .arg(text)
                .arg(room.height());
        return {};
    }
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)) {
        if (metrics.height() + 2 > size.height())
            return QStringLiteral("%1 pixels high, its font %2").arg(size.height()).arg(metrics.height());
    }
    return {};
}

// Every fault of the dialog's layout, one line each; empty when it is sound.
inline QStringList Faults(const QWidget& dialog) {
    QStringList faults;
    QList<const QWidget*> shown;
    for (const QObject* child : dialog.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisibleTo(&dialog)) continue;
        if (widget->objectName().startsWith(QLatin1String("qt_"))) continue;
        shown << widget;
    }
    const QRect area = dialog.rect();
    for (const QWidget* widget : shown) {
        if (!area.contains(widget->geometry()))
            faults << QStringLiteral("%1 at (%2,%3 %4x%5) lies outside the dialog (%6x%7)")
                          .arg(Name(widget))
                          .arg(widget->x())
                          .arg(widget->y())
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(area.width())
                          .arg(area.height());
        if (const QString fault = TextFault(widget); !fault.isEmpty())
            faults << QStringLiteral("%1 %2").arg(Name(widget), fault);
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            const QWidget* a = shown[i];
            const QWidget* b = shown[j];
            const QRect overlap = a->geometry() & b->geometry();
            if (overlap.isEmpty()) continue;
            const bool aFrame = IsGroupFrame(a);
            const bool bFrame = IsGroupFrame(b);
            if (aFrame != bFrame) {
                const QWidget* frame = aFrame ? a : b;
                const QWidget* control = aFrame ? b : a;
                if (!frame->geometry().contains(control->geometry()))
                    faults << QStringLiteral("%1 lies half on the frame %2").arg(Name(control), Name(frame));
            } else if (!aFrame) {
                faults << QStringLiteral("%1 and %2 overlap").arg(Name(a), Name(b));
            }
        }
    }
    return faults;
}

// A screen of one size for the dialogs made while it lives: the programs' dialog style, a scaler of
// that size, scaling on, as the program's, and a frame window covering the screen to be their parent.
class ScreenOfSize {
public:
    explicit ScreenOfSize(const QSize& size) : previous_(g_pScreenScaler) {
        ApplyDialogStyle();
        CScreenScaler::SetScreenSizeOverride(size);
        scaler_ = std::make_unique<CScreenScaler>(true);
        g_pScreenScaler = scaler_.get();
        frame_.setGeometry(QRect(QPoint(0, 0), size));
        frame_.show();
    }
    ~ScreenOfSize() {
        g_pScreenScaler = previous_;
        CScreenScaler::SetScreenSizeOverride(QSize());
    }
    ScreenOfSize(const ScreenOfSize&) = delete;
    ScreenOfSize& operator=(const ScreenOfSize&) = delete;

    QWidget* frame() { return &frame_; }

private:
    CScreenScaler* previous_;
    std::unique_ptr<CScreenScaler> scaler_;
    QWidget frame_;
};

// The screens the dialogs are looked at on: the smallest usual one and the one whose factors differ.
inline const QSize kScreenSizes[] = {{800, 600}, {1280, 1024}};

// The faults of a dialog made over the frame of a screen of each size and shown there, each fault
// with the size it was seen at.
inline QStringList FaultsOnScreens(const std::function<QDialog*(QWidget* frame)>& make) {
    QStringList faults;
    for (const QSize& size : kScreenSizes) {
        ScreenOfSize screen(size);
        std::unique_ptr<QDialog> dialog(make(screen.frame()));
        dialog->show();
        dialog->grab();  // as drawn: a dialog can narrow its font as it first paints
        for (const QString& fault : Faults(*dialog))
            faults << QStringLiteral("%1x%2: %3").arg(size.width()).arg(size.height()).arg(fault);
    }
    return faults;
}

// A dialog of a layout table: its name in a failure, and how it is made over a screen's frame.
struct NamedDialog {
    const char* name;
    std::function<QDialog*(QWidget* frame)> make;
};

// Expects every dialog of the table to show no fault on any of the screens.
inline void ExpectNoFaultsOnScreens(std::initializer_list<NamedDialog> dialogs) {
    for (const NamedDialog& dialog : dialogs) {
        const QStringList faults = FaultsOnScreens(dialog.make);
        EXPECT_TRUE(faults.isEmpty()) << dialog.name << ":\n" << faults.join('\n').toStdString();
    }
}

}  // namespace dialog_layout
