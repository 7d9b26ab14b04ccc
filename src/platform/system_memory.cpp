/*
 * Asks sysconf for page counts and page size, and derives free bytes and a percentage from them.
 */
#include "platform/system_memory.h"

#include <malloc.h>
#include <unistd.h>

namespace platform {

namespace {

uint64_t Pages(int name) {
    const long pages = sysconf(name);
    // sysconf gives -1 for an unknown value, which the cast would turn into a huge count.
    return pages > 0 ? static_cast<uint64_t>(pages) : 0;
}

uint64_t PageSize() {
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<uint64_t>(size) : 0;
}

}  // namespace

uint64_t FreeMemoryBytes() {
    return Pages(_SC_AVPHYS_PAGES) * PageSize();
}

int FreeMemoryPercent() {
    constexpr uint64_t kWhole = 100;
    const uint64_t total = Pages(_SC_PHYS_PAGES);
    if (total == 0) return 0;
    // Multiplied before dividing, since integer division would lose the fraction: 250 of 1000
    // pages gives 25.
    return static_cast<int>(Pages(_SC_AVPHYS_PAGES) * kWhole / total);
}

void GlobalFreeMem(int pages) {
    if (pages > 0) malloc_trim(0);
}

}  // namespace platform
