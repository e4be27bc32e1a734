// The standard streams the program was started with.
#pragma once

namespace os {

// 0 while standard output is an open file; otherwise the system's error
// number for it (a closed one would be handed to the next file opened).
int standard_output_error();

}  // namespace os
