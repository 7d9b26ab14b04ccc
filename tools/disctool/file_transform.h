// Streams one file through a compression step into another. The output file is written as a
// temporary and only replaces OUT when the step succeeded, so a failure leaves no half file.
#pragma once

#include <QString>
#include <functional>

#include "platform/compression.h"

namespace disctool {

using Transform =
    std::function<platform::CompressionStatus(const platform::StreamRead&, const platform::StreamWrite&)>;

// Returns the exit code; a failure has printed its one line.
int TransformFile(const QString& inPath, const QString& outPath, const Transform& transform);

}  // namespace disctool
