/*
 * Plays a timed scene once: a guard and a scientist retreat to a point while the statue is set at
 * two marked spots and finally sent to a point in some nearby room. The routine `Play` keeps the
 * time and advances `state`, which `Update` reads to turn or move the figures. `Update` also kills
 * a player who comes too near the guard. `EventState` is written only at the end, so a room
 * started before that plays the scene from its first step.
 */
#include <algorithm>

#include "creatures/senses.h"
#include "creatures/statue/statue.h"
#include "devices/door.h"
#include "events/kit/level_routine.h"
#include "events/kit/staging.h"
#include "facility/level_object.h"
#include "facility/room.h"
#include "facility/tags.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/health.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr int kOver = 1;

constexpr float kTurningSeconds = 2;
constexpr float kSecondsToLeap = 3;
constexpr float kSecondsToVanish = 5;
constexpr float kTurnRate = 2.5f;
constexpr float kRetreatSpeed = 2;

// Counted from the statue, whereas the deadly range is counted from the guard.
constexpr float kLungeRange = 5;
constexpr float kDeadlyRange = 8;
/// A player who is more than this above the guard only watches.
constexpr float kSafeHeight = 2;
constexpr float kFarthestHaunt = 55;

/// Each room's first point for the statue that is near enough to `origin`.
std::vector<Vec3> HauntsAround(const Vec3& origin) {
  std::vector<Vec3> haunts;
  for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
    const std::vector<GameObject*> objects = room->Owner().Subtree(Inactive::kInclude);
    // Takes the first match in the subtree, not the nearest. A room adds at most one entry however
    // many points it has, so the later random pick does not favour rooms with many.
    const auto point = std::ranges::find_if(objects, [&](const GameObject* object) {
      return object->HasTag(tags::kStatuePoint) && Distance(object->Position(), origin) <= kFarthestHaunt;
    });
    if (point != objects.end()) haunts.push_back((*point)->Position());
  }
  return haunts;
}

}  // namespace

/// The trench under the start room's bridge, where a guard and a scientist back away from the statue. When the lights
/// fail for the second time it is gone, and loose in the facility.
class room_173new2dark : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lv", lv);
    fields.Required("Guard", Guard);
    fields.Required("Scientist", Scientist);
    fields.Required("Audio", Audio);
    fields.Required("Door", Door);
    fields.Required("ZRN173Points", ZRN173Points);
    fields.Required("PointToMove", PointToMove);
  }

 private:
  enum class Phase { kTurning, kRetreating };

  void Start() override {
    if (lv->EventState == kOver) {
      Clear();
      return;
    }
    ZRN173 = FindComponent<ZRN173AI>();
    StartLevelRoutine(Play());
  }

  void Update() override {
    // `Play` records the end before it destroys the figures, so an update that still follows
    // leaves them alone.
    if (lv->EventState == kOver) return;
    if (state == Phase::kTurning) {
      TurnTowards(Guard->Owner(), ZRN173Points.at(0)->Position() - Guard->Position(), kTurnRate);
    } else {
      BackAway(*Guard);
      BackAway(*Scientist);
      Approach(Audio->Owner(), *PointToMove, kRetreatSpeed);
    }
    if (PlayerHasComeDown()) KillIntruder();
  }

  // Counted from the start, the retreat begins at 2 seconds, the lights first fail at 2 + 3 = 5,
  // and all is over at 5 + 5 = 10.
  Routine Play() {
    Door->Force(true);
    PutStatueAt(*ZRN173Points.at(0));
    Audio->Play();
    co_await Seconds(kTurningSeconds);

    state = Phase::kRetreating;
    co_await Seconds(kSecondsToLeap);

    // `FailLights` measures the player's distance from where the statue stands, so it has to come
    // before the statue is moved on. The same holds for the second failure below.
    FailLights();
    PutStatueAt(*ZRN173Points.at(1));
    co_await Seconds(kSecondsToVanish);

    lv->EventState = kOver;
    Door->Force(false);
    FailLights();
    SendStatueAway();
    Clear();
  }

  void BackAway(Animator& person) const {
    if (Approach(person.Owner(), *PointToMove, kRetreatSpeed) > 0) {
      // The speed is negative because the figure walks backwards.
      KeepStep(person, "walk", -kRetreatSpeed);
    } else {
      // The fade takes 1 / 2.5 = 0.4 seconds.
      person.CrossFade("idle", 1 / kTurnRate);
    }
  }

  void PutStatueAt(const GameObject& point) const {
    if (!ZRN173) return;
    ZRN173->Warp(point.Position(), false);
    ZRN173->Owner().SetRotation(point.Rotation());
  }

  // Needs a statue, so callers check for one first. A captured statue gets its agent back but
  // still may not move.
  void ReleaseStatue() const {
    ZRN173->agent->SetEnabled(true);
    ZRN173->canMove = !ZRN173->captured;
  }

  void FailLights() const {
    FlickerLights();
    if (!ZRN173 || DistanceToPlayer(ZRN173->Position()) > kLungeRange) return;
    ReleaseStatue();
    ZRN173->BlinkMoveZRN173();
  }

  void SendStatueAway() const {
    if (!ZRN173) return;
    const std::vector<Vec3> haunts = HauntsAround(Position());
    // With no haunt in range the statue stays at its second spot, but is released all the same.
    if (!haunts.empty()) ZRN173->Warp(Random::Pick(haunts), false);
    ReleaseStatue();
  }

  // With the guard at height 10, a player at 12 is within reach and one at 12.5 is not, however
  // close. Leaving out the dead keeps the kill from repeating every frame.
  bool PlayerHasComeDown() const {
    return DistanceToPlayer(Guard->Position()) <= kDeadlyRange &&
           PlayerObject().Position().y <= Guard->Position().y + kSafeHeight && !Health::instance->IsDead();
  }

  void KillIntruder() const {
    FlickerLights();
    if (ZRN173) {
      ReleaseStatue();
      ZRN173->Warp(PlayerObject().Position(), true);
    }
    Health::instance->ChangeHealth(Health::kLethal, "");
  }

  // Also runs straight from `Start` when the scene was already over, before any statue has been
  // looked up. It removes this component but not the object that carries it.
  void Clear() {
    Destroy(Guard->Owner());
    Destroy(Scientist->Owner());
    Destroy(Audio->Owner());
    Destroy(PointToMove);
    Destroy(this);
  }

  Ref<LevelObject> lv;
  Ref<Animator> Guard, Scientist;
  Ref<AudioSource> Audio;                     ///< Their voices.
  Ref<DoorScript> Door;                       ///< Their way out.
  Ref<GameObject> PointToMove;                ///< Behind it.
  std::vector<Ref<GameObject>> ZRN173Points;  ///< Where the statue stands first, and where it leaps to.
  Ref<ZRN173AI> ZRN173;
  Phase state = Phase::kTurning;
};

KESSFALL_COMPONENT(room_173new2dark);

}  // namespace kessfall
