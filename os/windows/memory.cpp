// Windows' heap takes no such hints: it hands big blocks back by itself.
#include "os/memory.h"

namespace os {

void give_big_blocks_own_pages(size_t) {}

void hand_back_free_pages() {}

}  // namespace os
