// The setup program's command line: blank-separated tokens, upper-cased first. "HWND=<n>" names the
// caller's window (required: without it the program only says how it must be started),
// "DATAUPDATE" asks for the unattended data update; everything else is ignored.
#pragma once

#include <QStringList>
#include <cstdint>

namespace setup {

struct SetupCommandLine {
    int64_t callerWindow = 0;  // 0 = none
    bool dataUpdate = false;
};

SetupCommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace setup
