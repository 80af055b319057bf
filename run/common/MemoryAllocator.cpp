#include "common/MemoryAllocator.h"

#include <malloc.h>

namespace {
// Blocks from this size on get pages of their own, given back to the system
// when freed. The allocator would otherwise raise this limit each time such
// a block is freed, until later pictures land in the shared heap and their
// pages stay taken when the frame that showed them is gone.
constexpr int kOwnPagesFromBytes = 256 * 1024;
// Two pools for all threads instead of one per thread: the sound and video
// threads each kept a pool of their own half used.
constexpr int kAllocatorPools = 2;
} // namespace

void TuneMemoryAllocator() {
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
    mallopt(M_ARENA_MAX, kAllocatorPools);
}
