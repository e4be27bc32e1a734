#include "os/memory.h"

#include <malloc.h>

namespace os {

void give_big_blocks_own_pages(size_t bytes) {
  // Set once, glibc no longer raises this threshold after the first such
  // free, which would keep every later window's frame in the heap after its
  // window closed.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
}

void hand_back_free_pages() { malloc_trim(0); }

}  // namespace os
