// Hints to the heap, so that the memory a closed screen used goes back to
// the system instead of staying resident. Where the heap takes no hints they
// do nothing.
#pragma once

#include <cstddef>

namespace os {

// Blocks of `bytes` or more (frames, window-sized text) get pages of their
// own, handed back when freed.
void give_big_blocks_own_pages(size_t bytes);

// Hands the pages the heap holds free back to the system.
void hand_back_free_pages();

}  // namespace os
