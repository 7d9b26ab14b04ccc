// A second process for tests of share modes and locks: the test program runs itself again with
// ZOV_TEST_CHILD set, and the child acts on a file (by DOS path, on this program's machine)
// before main() starts. Each child is bounded by a timeout and ends when its parent lets go.
#pragma once

#include <QProcess>
#include <QStringList>

namespace child_process {

// Runs one action in a child and returns its exit code (0: it succeeded; -1: no child).
//   open FLAGS PATH             open the file
//   lock OFFSET LENGTH FLAGS PATH   open it and lock the range
//   short-write LIMIT PATH      with a file-size limit of LIMIT bytes, write past it through
//                               FileHandle and CDosFile; 0 when both report the failure
int Run(const QStringList& action);

// A child that does "open" or "lock" and holds the file until released (or destroyed).
class Holder {
public:
    ~Holder() { release(); }
    // True when the child's open (and lock) succeeded and it now holds the file.
    bool start(const QStringList& action);
    void release();

private:
    QProcess process_;
};

}  // namespace child_process
