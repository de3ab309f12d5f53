#include "engine/core/free_memory.h"

#include <cstdlib>  // defines __GLIBC__ where it is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
constexpr int kOwnPagesFromBytes = 1 << 20;
constexpr int kKeepHeapTopBytes = 256 << 10;
}  // namespace

void useFixedHeapThresholds() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
    mallopt(M_TRIM_THRESHOLD, kKeepHeapTopBytes);
#endif
}

void returnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);  // every arena, also the ones decoder threads left behind
#endif
}

}  // namespace engine
