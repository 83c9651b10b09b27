// Two passages of the heavy zone that 106 haunts. Neither keeps any progress.
#include "creatures/senses.h"
#include "creatures/zrn106.h"
#include "events/kit/level_routine.h"
#include "events/kit/staging.h"
#include "events/kit/triggers.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr int kWalkOdds = 20;
constexpr float kWalkSpeed = 3.5f;
constexpr float kNoticeRange = 4;
constexpr float kArrivalDistance = 0.2f;
const Vec3 kOutOfTheWorld{-999};

}  // namespace

/// The pipe gallery, where 106 now and then walks by behind the risers. It turns on a player who stands too near.
class room2pipes : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override {
    fields.Required("decals", decals);
    fields.Required("points", points);
    fields.State("move", move);
    fields.Action("Spawn106", this, &room2pipes::Spawn106);
  }

 private:
  void OnPlayerEnter() override {
    if (Random::Range(0, kWalkOdds) == 1) Spawn106();
  }

  void Spawn106() {
    const Ref<ZRN106AI> zrn106ai = FindWaiting106();
    if (!zrn106ai) return;
    zrn106ai->Owner().SetPosition(points.at(0)->Position());
    zrn106ai->Owner().FaceHorizontally(points.at(1)->Position());
    KeepStep(*zrn106ai->ani, zrn106ai->walk, kWalkSpeed);
    decals->SetActive(true);
    PlayAtPlayer("SFX/Horror/Horror10.ogg");
    if (!std::exchange(move, true)) StartLevelRoutine(WalkBy(zrn106ai));
  }

  Routine WalkBy(Ref<ZRN106AI> walker) {
    while (walker && !walker->gotoplayer) {
      const float left = Approach(walker->Owner(), *points.at(1), kWalkSpeed);
      if (DistanceToPlayer(walker->Position()) <= kNoticeRange) {
        walker->towalk = 0;
        walker->gotoplayer = true;
      } else if (left <= kArrivalDistance) {
        walker->Owner().SetPosition(kOutOfTheWorld);
        Destroy(this);
        break;
      }
      co_await NextFrame();
    }
    move = false;
  }

  Ref<GameObject> decals;               ///< The stains on the walls that it passes through.
  std::vector<Ref<GameObject>> points;  ///< Where it comes out, and where it leaves.
  bool move = false;                    ///< It is on its way.
};

/// The storm drain, or any other floor that calls 106 up under whoever steps on it.
class room2tunnel2 : public PlayerTrigger {
  void OnPlayerEnter() override {
    const Ref<ZRN106AI> creature = FindWaiting106();
    if (!creature) return;
    creature->aud2->SetEnabled(true);
    creature->Summon();
  }
};

KESSFALL_COMPONENT(room2pipes);
KESSFALL_COMPONENT(room2tunnel2);

}  // namespace kessfall
