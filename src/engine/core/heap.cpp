/*
 * Adjusts glibc's malloc through mallopt and malloc_trim, and compiles to empty functions
 * elsewhere.
 */
#include "engine/core/heap.h"

#include <malloc.h>

namespace engine {

void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 8 * MEGABYTE);
#endif
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
