/*
 * Tunes glibc's allocator and trims its heap; with other C libraries both functions do nothing.
 */
#include "platform/gl/FreedMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * Megabyte);
    mallopt(M_TOP_PAD, 32 * Megabyte);
    // Blocks of 512 KiB or more normally get their own mapping, which ends when they are freed.
    mallopt(M_MMAP_THRESHOLD, Megabyte / 2);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
