/*
 * Plays the abduction as one routine, in which the janitor walks in, the figure of 106 follows,
 * and both sink through the floor. `EventState` moves on with each stage, which lets a restarted
 * room skip ahead and other copies see that the scene has been used. When it ends, Clear removes
 * the props and the component.
 */
#include <algorithm>

#include "creatures/senses.h"
#include "creatures/zrn106.h"
#include "events/kit/level_routine.h"
#include "events/kit/staging.h"
#include "facility/level_object.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kPace = 3;
constexpr float kArrivalDistance = 1;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSeethingSeconds = 5;

}  // namespace

/// The dead end at the freight gate, where 106 comes through the steel for a janitor. It happens once in a facility.
class endroom : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lo", lo);
    fields.Required("Janitor", Janitor);
    fields.Required("zrn106", zrn106);
    fields.Required("points", points);
    fields.Required("sound", sound);
    fields.Required("Trigger", Trigger);
  }

 private:
  /// The room's `EventState`.
  enum Progress : int { kWaiting, kJanitorWalks, kFigureComes, kSinking, kSeething, kOver };
  enum Point : size_t { kJanitorGoal, kFigureGoal, kUnderTheFloor };

  void Start() override {
    // Once the walk has begun it isn't replayed: any later state goes straight to the unsafe
    // floor.
    if (lo->EventState != kWaiting) {
      StartLevelRoutine(waitState());
    } else if (std::ranges::any_of(ProgressOfOtherCopies(*lo), [](int progress) { return progress >= kSeething; })) {
      Clear();
    } else if (FindWaiting106()) {
      // While 106 is out or captured nothing starts, and the state stays at `kWaiting`.
      StartLevelRoutine(Abduct());
    }
  }

  Routine Abduct() {
    lo->EventState = kJanitorWalks;
    sound->Play();
    SetOff(*Janitor, kJanitorGoal);
    while (!Advance(*Janitor, kJanitorGoal)) co_await NextFrame();

    lo->EventState = kFigureComes;
    Janitor->CrossFade("talk", kFadeSeconds);
    SetOff(*zrn106, kFigureGoal);
    while (!Advance(*zrn106, kFigureGoal)) co_await NextFrame();

    lo->EventState = kSinking;
    Janitor->CrossFade("fall", kFadeSeconds);
    // The condition itself moves the janitor and the body moves the figure, so both sink together;
    // the janitor's arrival alone ends the loop.
    while (!Advance(*Janitor, kUnderTheFloor)) {
      Advance(*zrn106, kUnderTheFloor);
      co_await NextFrame();
    }
    co_await waitState();
  }

  Routine waitState() {
    // From here on, copies that are still waiting clear themselves away when they start.
    lo->EventState = kSeething;
    Trigger->SetActive(true);
    co_await Seconds(kSeethingSeconds);
    Clear();
  }

  void SetOff(Animator& figure, Point goal) const {
    figure.Owner().SetActive(true);
    // Done once, as Advance moves a figure without turning it.
    figure.Owner().FaceHorizontally(points.at(goal)->Position());
    KeepStep(figure, "walk", kPace);
  }

  /// True once it is there.
  bool Advance(Animator& figure, Point goal) const {
    // Within 1 unit counts as there: from 7 units off, at 3 a second, that takes 2 seconds.
    return Approach(figure.Owner(), *points.at(goal), kPace) <= kArrivalDistance;
  }

  void Clear() {
    lo->EventState = kOver;
    Destroy(Janitor->Owner());
    Destroy(zrn106->Owner());
    Destroy(sound);
    Destroy(Trigger);
    Destroy(this);
  }

  Ref<LevelObject> lo;
  Ref<Animator> Janitor;
  Ref<Animator> zrn106;                 ///< Only a figure of it.
  std::vector<Ref<GameObject>> points;  ///< By `Point`.
  Ref<AudioSource> sound;
  Ref<GameObject> Trigger;  ///< The floor where they went under, which is unsafe for a while.
};

KESSFALL_COMPONENT(endroom);

}  // namespace kessfall
