#pragma once

#include <stdexcept>
#include <utility>

namespace kessfall {

/// Base of a platform service that game code reaches without being handed it, like `Time` or `Physics`.
///
/// The `Engine` owns each service as a plain member, and the service is the live one for as long as it exists. What
/// game code may call is static and goes through `Live()`; what only the engine calls is not.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Live() {
    if (!live_) throw std::logic_error("a platform service was used while no engine is running");
    return static_cast<T&>(*live_);
  }

 protected:
  Service() : previous_(std::exchange(live_, this)) {}
  ~Service() { live_ = previous_; }

 private:
  static inline Service* live_ = nullptr;
  Service* previous_;
};

}  // namespace kessfall
