// Compressed streams: expanding arbitrary bytes ends with a status, within the output limit.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/compression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int64_t kLimit = int64_t(1) << 22;
    QByteArray out;
    platform::Explode(fuzz::Bytes(data, size), &out, kLimit);
    if (out.size() > kLimit) std::abort();
    return 0;
}
