#include "platform/desktop/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace quorral::platform {
namespace {

constexpr std::size_t LargePage = 2 << 20;
/// Only addresses: what is never touched takes no memory.
constexpr int Reserved = 192 << 20;

}

void PrepareHeap() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * Reserved);
    // The advice stays with the addresses, which the heap then hands out again.
    void* reserve = std::aligned_alloc(LargePage, Reserved);
    if (reserve) madvise(reserve, Reserved, MADV_HUGEPAGE);
    std::free(reserve);
}

}
