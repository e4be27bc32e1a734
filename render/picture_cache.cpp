#include "render/picture_cache.h"

#include <algorithm>
#include <utility>

namespace render {

size_t PictureCache::bytes_of(const Entry& e) {
  return e.rows.pixels.size() * sizeof(uint32_t) + e.rows.holes.size() + e.source.size();
}

void PictureCache::drop(size_t i) {
  bytes_ -= bytes_of(entries_[i]);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

const ScaledRows* PictureCache::rows(const forms::Picture& pic, int width) {
  ++uses_;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.pic != &pic || e.width != width) continue;
    if (e.source_width == pic.width && e.source == pic.pixels) {
      e.last_used = uses_;
      return &e.rows;
    }
    drop(i);
    break;
  }
  const size_t need = static_cast<size_t>(width) * static_cast<size_t>(pic.height) * sizeof(uint32_t) +
                      static_cast<size_t>(pic.height) + pic.pixels.size();
  // A large picture (the story's backdrop) would push out the sprites drawn
  // over it, and be converted again each step: it is drawn part by part as
  // each paint needs.
  if (width <= 0 || pic.height <= 0 || need > budget_ / 4) return nullptr;
  while (bytes_ + need > budget_) {
    const auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.last_used < b.last_used; });
    drop(static_cast<size_t>(oldest - entries_.begin()));
  }
  Entry e{&pic, width, pic.width, pic.pixels, {}, uses_};
  scale_across(pic, width, Rect{0, 0, width, pic.height}, e.rows);
  bytes_ += bytes_of(e);
  entries_.push_back(std::move(e));
  return &entries_.back().rows;
}

}  // namespace render
