#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace kessfall {

/// Thrown by using an empty `Ref` or `Asset`. The engine catches it around every callback.
class NullReference : public std::runtime_error {
 public:
  NullReference() : std::runtime_error("used a reference to nothing") {}
};

/// Base of everything that a `Ref` can point at. It holds a slot, whose serial number changes when it dies.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  /// Never used twice, and larger for what was created later: this is the scene order.
  uint64_t Serial() const { return *slot_; }

 protected:
  Referable();
  ~Referable();

 private:
  template <class T>
  friend class Ref;

  uint64_t* slot_;
};

/// A reference that reads as null once its target is gone. Using a null one throws `NullReference`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Referable*>(target)->slot_;
    serial_ = *slot_;
  }
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
      : target_(other.Get()), slot_(other.slot_), serial_(other.serial_) {}

  /// The target, or null. Nothing is destroyed before the end of a frame, so the pointer holds until then.
  T* Get() const { return target_ && *slot_ == serial_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) throw NullReference();
    return *target;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class Other>
  friend class Ref;

  T* target_ = nullptr;
  const uint64_t* slot_ = nullptr;
  uint64_t serial_ = 0;
};

}  // namespace kessfall
