// What every step of one setup procedure works with: the host directory, the product's keys and
// code, the open installation of the install library and the window that owns the reports.
// Ownership: the main frame owns the installation and the session; the session only points at them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {
class Installation;
}

namespace setup {

struct SetupSession {
    QString hostDirectory;  // DOS path, no trailing backslash
    QStringList productKeys;
    int productCode = 0;
    platform::Installation* installation = nullptr;
    QWidget* owner = nullptr;
};

// The shared INI's path (the Windows directory and install-library item 103); empty after reporting
// 25319 when the item is not available.
QString GetProductIniPath(const SetupSession& session);

}  // namespace setup
