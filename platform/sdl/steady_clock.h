// The live game's clock: the machine's steady milliseconds. The frame gate
// reads the low 32 bits, which wrap about every 49 days just as the original
// multimedia timer did.
#pragma once

#include <chrono>
#include <cstdint>

#include "core/forms/clock.h"

namespace live {

class SteadyClock final : public forms::Clock {
 public:
  uint64_t now_ms() const override {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }
  uint32_t timeGetTime() const override { return reading_at(now_ms()); }
  uint32_t reading_at(uint64_t t) const override { return static_cast<uint32_t>(t); }
};

}  // namespace live
