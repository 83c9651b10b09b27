/*
 * Keeps running behaviours in three lists ordered by serial: one for those that wait for `Start`,
 * and one for each kind of step. `Refresh` is the only place that edits the lists, so it must be
 * called whenever a flag that it reads has changed.
 */
#include "platform/scene/stepper.h"

#include <functional>

#include "platform/scene/behaviour.h"

namespace kessfall {

void Stepper::Refresh(Behaviour& behaviour) {
  const auto keepOn = [&](List& list, bool belongs) {
    if (belongs && behaviour.IsRunning()) {
      list.emplace(behaviour.Serial(), &behaviour);
    } else {
      list.erase(behaviour.Serial());
    }
  };
  keepOn(unstarted_, !behaviour.started_);
  keepOn(updated_, behaviour.started_ && behaviour.hasUpdate_);
  keepOn(fixedUpdated_, behaviour.started_ && behaviour.hasFixedUpdate_);
}

void Stepper::RunStarts() {
  while (!unstarted_.empty()) {
    Behaviour& behaviour = *unstarted_.begin()->second;
    // Set before `Start` runs, so that `Refresh` takes the behaviour off the list. This loop takes
    // the first entry each time and would otherwise never get past it.
    behaviour.started_ = true;
    Refresh(behaviour);
    behaviour.Guard([&] { behaviour.Start(); });
  }
}

void Stepper::RunUpdates() { Run(updated_, &Behaviour::Update, &Behaviour::hasUpdate_); }

void Stepper::RunFixedUpdates() { Run(fixedUpdated_, &Behaviour::FixedUpdate, &Behaviour::hasFixedUpdate_); }

void Stepper::Run(List& list, void (Behaviour::*step)(), bool Behaviour::*hasStep) {
  // A step may add to the list and take from it, so the next entry is looked up afresh.
  for (auto next = list.begin(); next != list.end();) {
    Behaviour& behaviour = *next->second;
    behaviour.Guard([&] { std::invoke(step, behaviour); });
    if (!(behaviour.*hasStep)) Refresh(behaviour);
    // The search goes by serial, so it works even if the entry is gone. After 5, a newly added 7
    // still runs in this pass, but a 4 waits for the next. The behaviour itself must outlive its
    // step.
    next = list.upper_bound(behaviour.Serial());
  }
}

}  // namespace kessfall
