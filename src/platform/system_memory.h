// What the machine has left: memory that programs can still take, and that memory as a share of all.
#pragma once

#include <cstdint>

namespace platform {

// Bytes of memory available to programs now; 0 when the system does not say.
uint64_t FreeMemoryBytes();
// The available memory in per cent of the machine's memory (0 to 100).
int FreeMemoryPercent();

// The memory-freeing library's entry (GLFREE.DLL, GlobalFreeMem): gives the heap's unused memory
// back to the system. `pages` is what the caller asks to free; all unused memory goes, which covers
// that count whenever the heap holds it. Nothing happens for a count of 0 or less.
void GlobalFreeMem(int pages);

}  // namespace platform
