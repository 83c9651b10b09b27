#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/core/ref.h"
#include "platform/time/scheduler.h"

namespace kessfall {

/// A sequence that waits between its steps. Write it as a coroutine and hand it to `Behaviour::StartRoutine`, or
/// `co_await` it from another routine:
///
///   Routine DoorScript::CanOpen() {
///     en = false;
///     co_await Seconds(1.5f);
///     en = true;
///   }
///
/// Take parameters by value, and keep only `Ref`s across a wait. A routine that is a method of a component ends when
/// that component is destroyed, whichever behaviour runs it.
///
/// g++ 12 miscompiles a `co_await` whose operand holds a temporary lambda, a temporary aggregate that owns a string,
/// or a `?:`. Give such a routine a name first, then await that.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    // Unconstrained, since g++ 12 passes over any narrower constructor for a method's object.
    template <class First, class... Rest>
    explicit promise_type(First&& first, const Rest&...) {
      if constexpr (std::is_convertible_v<decltype(&first), const Referable*>) subject.emplace(&first);
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::optional<Ref<const Referable>> subject;  ///< The `this` of a routine that is a method.
    Moment wakeUp;
    Handle inner;  ///< The routine that this one is waiting for.
    std::exception_ptr failure;
  };

  struct Awaiter {
    bool await_ready() const { return inner.done(); }
    void await_suspend(Handle outer) const { outer.promise().inner = inner; }
    void await_resume() const;

    Handle inner;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  Awaiter operator co_await() const { return {handle_}; }

  /// Runs up to the next wait and gives its end, or nothing if the routine is over. Rethrows what it threw.
  std::optional<Moment> Resume();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a routine awaits to let time pass.
struct [[nodiscard]] Wait {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const { routine.promise().wakeUp = until; }
  void await_resume() const {}

  Moment until;
};

Wait Seconds(float gameSeconds);
/// Goes on while the game is paused.
Wait RealSeconds(float seconds);
/// Goes on while the game is paused.
Wait NextFrame();
/// The end of this frame, or of the next when already there.
Wait EndOfFrame();

}  // namespace kessfall
