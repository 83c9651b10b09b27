#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace kessfall {

class Collider;

/// A component that the engine calls: when it starts, every frame, at triggers, and when its own timers are due.
class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;

  /// Calls `method` after `delay` game seconds. Calls go on while the object is inactive or this is disabled.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    AddCall(static_cast<Method>(method), delay, 0);
  }
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float period) {
    AddCall(static_cast<Method>(method), delay, period);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    CancelCalls(static_cast<Method>(method));
  }
  void CancelInvoke();
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return HasCall(static_cast<Method>(method));
  }

  /// Names one run of a routine, to stop it by.
  using RoutineId = std::weak_ptr<const Task>;

  /// Runs `routine` up to its first wait. It goes on while this is disabled, and ends when the object is deactivated
  /// or destroyed; on an inactive object it does not start.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(const RoutineId& routine);
  void StopAllRoutines();

  /// Sent to every behaviour on the objects of both colliders, disabled ones too.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

 protected:
  /// Once, before the first step, and only while running. Whoever created the object has set its fields by then.
  virtual void Start() {}
  /// Every frame, also while the game is paused.
  virtual void Update();
  /// Every `Time::kFixedStep` of game time, before physics.
  virtual void FixedUpdate();

 private:
  friend class Stepper;
  class DelayedCall;
  class RoutineRun;
  using Method = void (Behaviour::*)();

  void RunningChanged() final;
  void OwnerDeactivated() final { StopAllRoutines(); }

  void AddCall(Method method, float delay, float period);
  void CancelCalls(Method method);
  bool HasCall(Method method) const;

  std::vector<std::shared_ptr<DelayedCall>> calls_;
  std::vector<std::shared_ptr<RoutineRun>> routines_;
  bool started_ = false;
  // Cleared by the default `Update` and `FixedUpdate`, so that a behaviour without one costs nothing each frame.
  bool hasUpdate_ = true;
  bool hasFixedUpdate_ = true;
};

}  // namespace kessfall
