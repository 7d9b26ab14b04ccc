// Cases that need a file system of their own (a small one that runs full, or a folder mounted
// read-only) run in a child run of this test program that has a mount namespace of its own: as root
// directly, otherwise inside a user namespace in which the user is root. Whatever the child mounts
// goes when it ends, and nothing it does is seen outside it.
//
// The child cases belong to fixtures whose names end in "Child" (CTest never lists them) and skip
// themselves in a plain run.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace own_volume {

enum class ChildRun {
    kPassed,
    kFailed,       // the output says why
    kNoNamespace,  // neither root nor user namespaces: the cases cannot run here
};

// Runs the child cases that the gtest filter selects; their output is kept.
ChildRun RunChild(const QString& filter, QByteArray* output);

// True in a child run.
bool InChild();

// A file system of that many bytes on the (existing) real folder.
bool MountSmall(const QString& realFolder, qint64 bytes);
// The real folder as it is, read-only from now on.
bool MountReadOnly(const QString& realFolder);
bool Unmount(const QString& realFolder);

// Grows the file until the file system that holds it has no more than `leave` bytes free.
bool FillUpTo(const QString& fillerPath, qint64 leave);

}  // namespace own_volume
