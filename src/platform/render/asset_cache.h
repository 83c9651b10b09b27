#pragma once

#include <memory>
#include <unordered_map>

#include "platform/content/asset.h"

namespace kessfall {

/// A value worked out once for each asset, and kept for as long as that lives.
template <class T, class Value>
class AssetCache {
 public:
  /// `make` is given the asset's `T` the first time.
  template <class Make>
  Value& Get(const Asset<T>& asset, const Make& make) {
    const T* key = &*asset;
    auto found = entries_.find(key);
    // A new asset may have the address of one that has gone.
    if (found == entries_.end() || found->second.lifetime.expired()) {
      found = entries_.insert_or_assign(key, Entry{asset.Lifetime(), make(*key)}).first;
    }
    return found->second.value;
  }

  size_t Size() const { return entries_.size(); }

  void DropExpired() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.lifetime.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const void> lifetime;
    Value value;
  };

  std::unordered_map<const T*, Entry> entries_;
};

}  // namespace kessfall
