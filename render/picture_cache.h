// Pictures kept converted to frame pixels and scaled across to the widths
// they are drawn at, so that drawing a sprite again is row copies with its
// mask. Each window's frame has one beside it (DamageTracker); a cache is a
// plain object with a budget, never shared state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "forms/picture.h"
#include "render/pictures.h"

namespace render {

class PictureCache {
 public:
  // Enough for the sprites and doors a stage step draws at scale 6; beyond
  // it the picture used longest ago goes.
  static constexpr size_t kBudgetBytes = size_t{1} << 20;

  explicit PictureCache(size_t budget_bytes = kBudgetBytes) : budget_(budget_bytes) {}

  // All rows of `pic` drawn `width` pixels wide, converted now unless kept
  // from an earlier draw of the same pixels; nullptr when they would take
  // more than a quarter of the budget. Valid until the next call.
  const ScaledRows* rows(const forms::Picture& pic, int width);
  // Bytes held now.
  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    const forms::Picture* pic;
    int width;
    // What was converted: a picture whose pixels changed since (or another
    // one in its place) is converted again.
    int source_width;
    std::vector<uint8_t> source;
    ScaledRows rows;
    uint64_t last_used;
  };
  static size_t bytes_of(const Entry& e);
  void drop(size_t i);

  size_t budget_;
  size_t bytes_ = 0;
  uint64_t uses_ = 0;
  std::vector<Entry> entries_;  // a screen's few dozen: looked through in turn
};

}  // namespace render
