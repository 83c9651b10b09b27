#include "creatures/senses.h"
#include "devices/door.h"
#include "events/kit/level_routine.h"
#include "events/kit/staging.h"
#include "facility/level_object.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/player.h"
#include "player/view/screen_shake.h"

namespace kessfall {
namespace {

constexpr float kWaitingDistance = 2;
constexpr float kFadeSeconds = 0.3f;
constexpr float kOpeningSeconds = 1;
constexpr float kStruggleSeconds = 6.5f;
constexpr float kShakeDegrees = 6;
constexpr float kShakeSeconds = 2;
constexpr float kSettlingSeconds = 7;

}  // namespace

/// The lobby of the staff lift. Either a guard calls it and is taken by what has come up in it, or the player finds
/// what is left of others who tried.
class room2elevator : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lv", lv);
    fields.Required("killer", killer);
    fields.Required("Guard", Guard);
    fields.Required("GuardPoint", GuardPoint);
    fields.Required("GuardSpeed", GuardSpeed);
    fields.Required("Templates", Templates);
    fields.Required("door", door);
  }

 private:
  /// The room's `EventState`. The first three are the variants; the rest follow the guard's.
  enum Progress : int {
    kGuardWalks = 1,
    kFirstArrangement,
    kLastArrangement,
    kDoorOpens = 5,
    kGuardTaken,
    kFirstBlow,
    kSecondBlow,
    kDoorCloses,
    kOver
  };

  void Start() override {
    int& progress = lv->EventState;
    if (progress == 0) progress = Random::Range(kGuardWalks, kLastArrangement + 1);
    if (progress == kFirstArrangement || progress == kLastArrangement) {
      Finish(static_cast<size_t>(progress - kGuardWalks));
    } else if (progress == kGuardWalks || (progress >= kDoorOpens && progress <= kOver)) {
      StartLevelRoutine(Play());
    }
  }

  Routine Play() {
    int& progress = lv->EventState;
    if (progress <= kDoorOpens) {
      Guard->SetActive(true);
      Guard->FaceHorizontally(GuardPoint->Position());
    }
    if (progress == kGuardWalks) {
      KeepStep(*Guard->GetComponent<Animator>(), "walk", GuardSpeed);
      while (Approach(*Guard, *GuardPoint, GuardSpeed) >= kWaitingDistance) co_await NextFrame();
      progress = kDoorOpens;
    } else if (progress == kDoorOpens) {
      Guard->SetPosition(MoveTowards(GuardPoint->Position(), Guard->Position(), kWaitingDistance));
    }

    if (progress < kDoorCloses) door->Force(true);
    for (; progress < kDoorCloses; ++progress) co_await Seconds(InitState(progress));
    if (progress == kDoorCloses) {
      FlickerLights();
      door->Force(false);
    }
    progress = kOver;
    Finish(0);
  }

  /// Begins a step, and gives the seconds that it lasts.
  float InitState(int step) const {
    switch (step) {
      case kDoorOpens:
        Guard->GetComponent<Animator>()->CrossFade("idle", kFadeSeconds);
        return kOpeningSeconds;
      case kGuardTaken:
        FlickerLights();
        Destroy(Guard);
        killer->Play();
        return kStruggleSeconds;
      default:
        PlayerObject().GetComponentInChildren<ScreenShake>()->ShakeCamera(kShakeDegrees, kShakeSeconds);
        return step == kFirstBlow ? kShakeSeconds : kSettlingSeconds;
    }
  }

  void Finish(size_t arrangement) {
    Templates.at(arrangement)->SetActive(true);
    Destroy(GuardPoint);
    Destroy(killer->Owner());
    Destroy(this);
  }

  Ref<LevelObject> lv;
  Ref<AudioSource> killer;
  Ref<GameObject> Guard, GuardPoint;
  float GuardSpeed = 0;
  std::vector<Ref<GameObject>> Templates;  ///< What each variant leaves in the room.
  Ref<DoorScript> door;
};

KESSFALL_COMPONENT(room2elevator);

}  // namespace kessfall
