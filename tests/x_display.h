// A display of a test's own for the programs it starts as they are: Xvfb on a free display number,
// openbox managing it, and the environment that puts a program on it; xprop and xdotool reach it.
// Header only.
#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

namespace x_display {

inline QString Tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The first tool of a display that is not installed; empty when all are.
inline QString MissingTool() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
        if (Tool(tool).isEmpty()) return QString::fromLatin1(tool);
    return {};
}

// Ends a program: asked first, killed when it does not go.
inline void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

class XDisplay {
public:
    static constexpr int kPollMs = 150;

    XDisplay() = default;
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay() { Stop(); }

    // Starts Xvfb with a screen of `screen` ("1280x1024x24") and openbox on it, the environment
    // holding `more` as well, and waits up to waitMs for each: a window shown before the window
    // manager has taken the screen may never be mapped as one.
    void Start(const QString& screen, int waitMs, const QProcessEnvironment& more = {}) {
        // Xvfb picks a free display itself and names it on the descriptor given.
        xvfb_.start(Tool("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(xvfb_.waitForStarted());
        QDeadlineTimer deadline(waitMs);
        QByteArray number;
        while (!number.endsWith('\n') && !deadline.hasExpired() && xvfb_.state() == QProcess::Running) {
            xvfb_.waitForReadyRead(200);
            number += xvfb_.readAllStandardOutput();
        }
        ASSERT_TRUE(number.endsWith('\n')) << "Xvfb named no display";
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(number.trimmed()));
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env_.insert(more);
        openbox_.setProcessEnvironment(env_);
        openbox_.start(Tool("openbox"), {});
        ASSERT_TRUE(openbox_.waitForStarted());
        // The window manager names itself on the root window (_NET_SUPPORTING_WM_CHECK) well before
        // it manages windows; a window mapped in between can stay unmapped for good (seen with
        // openbox: its Map request was lost). The client list comes once it manages them.
        QDeadlineTimer managed(waitMs);
        while (!Xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")}).contains("window id") &&
               !managed.hasExpired())
            QThread::msleep(kPollMs);
    }

    // Ends openbox and the display.
    void Stop() {
        x_display::Stop(openbox_);
        x_display::Stop(xvfb_);
    }

    const QProcessEnvironment& env() const { return env_; }

    QString Xprop(const QStringList& arguments) const { return Run("xprop", arguments); }
    QString Xdotool(const QStringList& arguments) const { return Run("xdotool", arguments).trimmed(); }

private:
    QString Run(const char* tool, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(env_);
        process.start(Tool(tool), arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    QProcessEnvironment env_;
    QProcess xvfb_;
    QProcess openbox_;
};

}  // namespace x_display
