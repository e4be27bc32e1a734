// A small cache of rasterised text, shared by the desktop's and the page's
// text systems.
#pragma once

#include <map>

namespace text {

// Remembers results per key and forgets them all when it has seen too many:
// the screens show a few dozen captions, but the status line keeps changing.
template <typename Key, typename Value>
class Memo {
 public:
  template <typename Make>
  const Value& get(const Key& key, Make&& make) {
    if (auto it = map_.find(key); it != map_.end()) return it->second;
    if (map_.size() >= 1024) map_.clear();
    return map_.emplace(key, make()).first->second;
  }

 private:
  std::map<Key, Value> map_;
};

}  // namespace text
