// The byte-array forms of explode and implode: a stream coder run with the input array as its read
// callback and the output array as its write callback. Shared by the two, not meant for other callers.
#pragma once

#include <algorithm>
#include <cstring>

#include "platform/compression.h"

namespace platform::compression {

// code(read, write) runs the coder; the output is emptied first, and again unless it ends in kOk.
template <typename Code>
CompressionStatus CodeArray(QByteArrayView input, QByteArray* output, Code code) {
    output->clear();
    qsizetype offset = 0;
    const StreamRead read = [&](char* buffer, int64_t capacity) -> int64_t {
        const int64_t n = std::min<int64_t>(capacity, input.size() - offset);
        if (n > 0) std::memcpy(buffer, input.data() + offset, n);
        offset += n;
        return n;
    };
    const StreamWrite write = [&](const char* data, int64_t n) {
        output->append(data, static_cast<qsizetype>(n));
        return true;
    };
    const CompressionStatus status = code(read, write);
    if (status != CompressionStatus::kOk) output->clear();
    return status;
}

}  // namespace platform::compression
