// Small helpers shared by the test programs.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>

namespace testing_support {

// The temporary installation folder of this test program ($ZOV_HOME).
QString Home();

// Writes bytes to a real path, creating its folders. Returns false on failure.
bool WriteFile(const QString& realPath, const QByteArray& bytes);

// The whole content of a real file; empty when it cannot be read.
QByteArray ReadFile(const QString& realPath);

// Every file and folder below a real folder, by its path below it, with a digest of each file's bytes:
// two calls compare equal when nothing below the folder changed.
QMap<QString, QByteArray> TreeDigests(const QString& realFolder);

// Runs the event loop until the condition holds or the time is up; true when it held.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

}  // namespace testing_support
