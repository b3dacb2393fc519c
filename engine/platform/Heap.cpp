/*
 * Asks glibc or Bionic to return free memory; elsewhere does nothing.
 */
#include "engine/platform/Heap.h"

#include <malloc.h>

namespace engine {

void releaseFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#elif defined(__BIONIC__) && defined(M_PURGE)
    mallopt(M_PURGE, 0);
#endif
}

} // namespace engine
