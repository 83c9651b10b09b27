#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace kessfall {

/// What a control announces, with one value or none. Content binds a `Callback` to it, and code listens.
template <class... Value>
class Signal {
 public:
  /// For as long as `owner` exists.
  void Listen(Component& owner, std::function<void(Value...)> listener) {
    listeners_.emplace_back(owner, std::move(listener));
  }
  /// Leaves what content has bound.
  void ClearListeners() { listeners_.clear(); }

  void operator()(Value... value) const {
    bound_(Encode(value)...);
    // A copy, since a listener may change the list.
    for (const auto& listener : std::vector(listeners_)) {
      if (listener.first) listener.first->Guard([&] { listener.second(value...); });
    }
  }

 private:
  friend struct Codec<Signal>;

  Callback bound_;
  std::vector<std::pair<Ref<Component>, std::function<void(Value...)>>> listeners_;
};

template <class... Value>
struct Codec<Signal<Value...>> {
  static void Read(const Data& data, Signal<Value...>& signal, const LinkScope* links) {
    Codec<Callback>::Read(data, signal.bound_, links);
  }
  static Data Show(const Signal<Value...>& signal) { return Encode(signal.bound_); }
};

}  // namespace kessfall
