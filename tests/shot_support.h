// What the screenshot programs under tests/shots* share: a dark desktop palette, the forced screen size and
// the picture of the whole screen. Header only; these programs are looked at by eye, not run by CTest.
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>

#include "shared/screen_scaler.h"

namespace shots {

// A dark desktop palette, as a dark desktop theme would hand the programs.
inline QPalette DarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(60, 60, 64));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(90, 90, 96));
    p.setColor(QPalette::Dark, QColor(30, 30, 32));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    return p;
}

// "WxH": the size the screen scaler takes as the screen; anything else leaves the real one.
inline void ForceScreenSize(const QString& spec) {
    const QStringList size = spec.split('x');
    if (size.size() == 2) CScreenScaler::SetScreenSizeOverride(QSize(size[0].toInt(), size[1].toInt()));
}

// The whole screen as a PNG file; false when it cannot be written.
inline bool SaveScreen(const QString& file) {
    return QGuiApplication::primaryScreen()->grabWindow(0).save(file, "PNG");
}

}  // namespace shots
