// What the screenshot programs under tests/shots* share: a fresh installation folder, a dark desktop palette,
// the forced screen size, and the picture of the whole screen taken once what it shows has settled. Header
// only; these programs are looked at by eye, not run by CTest.
#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "shared/screen_scaler.h"

namespace shots {

// A fresh installation folder, named in ZOV_HOME before the application object reads it.
class FreshHome {
public:
    FreshHome() {
        if (dir_.isValid()) qputenv("ZOV_HOME", dir_.path().toLocal8Bit());
    }
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Writes the file, making its folder; what cannot be written shows in the picture.
inline void WriteText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text);
}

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

// Takes the picture into `out` and ends the event loop: 0 when it is written, 1 when not.
inline void SaveAndQuit(const QString& out) {
    const bool saved = SaveScreen(out);
    if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
    QCoreApplication::exit(saved ? 0 : 1);
}

// Runs the event loop: `show` once the frame behind the dialog has settled after `showMs`, the
// picture after `saveMs`; the loop's result.
inline int ShowThenSave(int showMs, const std::function<void()>& show, int saveMs, const QString& out) {
    QTimer::singleShot(showMs, show);
    QTimer::singleShot(saveMs, [out] { SaveAndQuit(out); });
    return QCoreApplication::exec();
}

}  // namespace shots
