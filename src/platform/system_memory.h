// What the machine has left: memory that programs can still take, and that memory as a share of all.
#pragma once

#include <cstdint>

namespace platform {

// Bytes of memory available to programs now; 0 when the system does not say.
uint64_t FreeMemoryBytes();
// The available memory in per cent of the machine's memory (0 to 100).
int FreeMemoryPercent();

}  // namespace platform
