// Stage steps allocate nothing: the runtime keeps its timer table from load
// to unload and the game's handlers keep their texts in place. Counted
// through a replacement of the global allocation functions, which is why this
// test is an executable of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/harness.h"

namespace {
// The count has to be global: operator new has no other place to keep it.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t n) {
  if (counting) ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* allocate_aligned(std::size_t n, std::align_val_t a) {
  if (counting) ++allocations;
  const auto align = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) { return allocate_aligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate_aligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

struct Play : Harness {
  Play() : Harness(0, 7) {}

  // Allocations made while `steps` more gated ticks play, with a key press
  // (0: none) before every `every`-th of them.
  long allocations_over(uint64_t steps, int key = 0, uint64_t every = 1000) {
    allocations = 0;
    counting = true;
    for (uint64_t done = 0; done < steps; done += every) {
      if (key) game.rt.key_down(key);
      EXPECT_TRUE(driver.ticks(every));
    }
    counting = false;
    return allocations;
  }
};

}  // namespace

TEST(NoAllocation, CountsWhatItShould) {
  // The counter itself works: a vector's first element allocates.
  allocations = 0;
  counting = true;
  std::vector<int> v;
  v.push_back(1);
  counting = false;
  EXPECT_EQ(allocations, 1);
}

void to_hard_stage(Play& r) {
  r.game.rt.key_down(forms::key::tab);  // the hard button
  r.game.rt.key_down(forms::key::space);
  r.game.rt.click(r.game.form1, {"Command1"});
  r.driver.ticks(1);
  r.driver.wait(307);
  r.driver.ticks(20);  // past the opening scroll
}

TEST(NoAllocation, TenThousandStageSteps) {
  // Nine enemies walk past a man hidden in a stall, room after room.
  Play run;
  to_hard_stage(run);
  run.game.rt.key_down(forms::key::x);  // into the stall
  run.driver.ticks(10);
  ASSERT_EQ(run.game.form2.Act / 2, 1);  // hidden
  const uint64_t before = run.game.rt.gated_ticks();
  EXPECT_EQ(run.allocations_over(10000), 0);
  EXPECT_EQ(run.game.rt.gated_ticks() - before, 10000u);
  EXPECT_EQ(run.game.rt.on_view(), &run.game.form2);
}

TEST(NoAllocation, StepsWithLungesHitsAndTheBanner) {
  // He stands his ground and lunges every eighth step: enemies are knocked
  // away, the banner slides, the status line changes.
  Play run;
  to_hard_stage(run);
  const int32_t score = run.game.m.Score;
  EXPECT_EQ(run.allocations_over(160, 90, 8), 0);
  EXPECT_GT(run.game.m.Score, score);
  EXPECT_EQ(run.game.rt.on_view(), &run.game.form2);
}
