// The standard streams the program was started with.
#pragma once

namespace os {

// 0 while standard output is an open file; otherwise the system's error
// number for it (a closed one would be handed to the next file opened).
int standard_output_error();

// Standard output and standard error carry exactly the bytes written (on
// Windows they would turn each "\n" into "\r\n"): the runner's output is a
// byte-exact contract on every system.
void binary_output_streams();

}  // namespace os
