// libFuzzer target: the recording reader and replayer over a whole game. An
// input is the text of a recording, replayed exactly as `zappolo-sim
// --replay` replays a file; its seeds are the recordings in tests/recordings.
#include <cstdint>
#include <string_view>

#include "play/record/replayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  record::Replayer replayer(std::string_view(reinterpret_cast<const char*>(data), size));
  replayer.run();
  return 0;
}
