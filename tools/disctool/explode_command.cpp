// disctool explode IN OUT: expands an imploded file.
#include "commands.h"
#include "file_transform.h"

namespace disctool {

namespace {
// Far above any article, low enough that a hostile file cannot fill the disk.
constexpr int64_t kOutputLimit = int64_t{1} << 30;
}  // namespace

int ExplodeCommand(const QStringList& arguments) {
    if (arguments.size() != 2) return Fail("usage: disctool explode IN OUT");
    return TransformFile(arguments[0], arguments[1],
                         [](const platform::StreamRead& read, const platform::StreamWrite& write) {
                             return platform::Explode(read, write, kOutputLimit);
                         });
}

}  // namespace disctool
