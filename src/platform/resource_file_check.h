// Structure check of a binary Qt resource file before it is handed to QResource, which trusts the
// offsets it finds: every tree node, name and payload must lie inside the file, each node is visited
// once, and a compressed payload may not promise more than a sane size. Payloads are plain or zlib-compressed
// (zov_resource_library builds them so).
#pragma once

#include <QByteArrayView>

namespace platform {

bool IsWellFormedResourceFile(QByteArrayView data);

}  // namespace platform
