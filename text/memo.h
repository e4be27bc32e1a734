// A small cache of rasterised text, shared by the desktop's and the page's
// text systems.
#pragma once

#include <map>
#include <utility>

namespace text {

// Remembers results per key and forgets them all when it has seen too many:
// the screens show a few dozen captions, but the status line keeps changing.
template <typename Key, typename Value>
class Memo {
 public:
  template <typename Make>
  const Value& get(const Key& key, Make&& make) {
    if (const Value* kept = find(key)) return *kept;
    return put(key, make());
  }
  // The value remembered for `key`, or nullptr.
  const Value* find(const Key& key) const {
    const auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second;
  }
  const Value& put(const Key& key, Value value) {
    if (map_.size() >= 1024) map_.clear();
    return map_.emplace(key, std::move(value)).first->second;
  }
  void clear() { map_.clear(); }

 private:
  std::map<Key, Value> map_;
};

}  // namespace text
