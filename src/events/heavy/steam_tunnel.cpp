/*
 * Chooses between two events when the room starts, and removes itself once either is done. Only an
 * untouched room draws. A burst is written to `lv->EventState` and returns later as standing
 * smoke, while a failure of the lights runs as a timed routine that brings the statue to this
 * object's position.
 */
#include "creatures/statue/statue.h"
#include "facility/door_culling.h"
#include "facility/level_object.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/blink.h"

namespace kessfall {
namespace {

constexpr int kDraws = 9;
constexpr int kBurstDraws = 5;
constexpr float kSecondsToRattle = 2;
constexpr float kSecondsToAppear = 0.7f;

}  // namespace

/// The steam tunnel. Either a main bursts, or the lights fail and come back on the statue.
class tunnel2 : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lv", lv);
    fields.Required("smoke1", smoke1);
    fields.Required("smoke2", smoke2);
    fields.Required("LightSwitch", LightSwitch);
    fields.Required("ZRN173Rattle", ZRN173Rattle);
    fields.Required("TunnelBurst", TunnelBurst);
  }

 private:
  /// The room's `EventState`. A failure of the lights writes nothing; a saved 3 stands for one, and other numbers do
  /// nothing.
  enum Progress : int { kWhole, kBursting, kLeaking, kFailing };

  void Start() override {
    int& progress = lv->EventState;
    const bool failing = progress == kFailing || (progress == kWhole && !DrawsBurst());
    if (progress == kWhole && !failing) progress = kBursting;
    if (failing) {
      StartRoutine(zrn173move());
    } else if (progress == kBursting || progress == kLeaking) {
      // A new or saved kBursting plays the burst and becomes kLeaking, so a later Start brings
      // back the smoke without the sound.
      if (std::exchange(progress, kLeaking) == kBursting) TunnelBurst->Play();
      smoke1->SetActive(true);
      smoke2->SetActive(true);
      Destroy(this);
    }
  }

  static bool DrawsBurst() {
    const Ref<ZRN173AI> statue = FindComponent<ZRN173AI>();
    // Draws 0 to 4 out of 0 to 8 allow a burst, 5 chances in 9. If the statue is missing, captured
    // or unable to move, the answer is false whatever the draw, and the lights fail instead.
    return Random::Range(0, kDraws) < kBurstDraws && statue && statue->canMove && !statue->captured;
  }

  Routine zrn173move() {
    LightSwitch->Play();
    FindComponent<Blink>()->EnableBlackScreenForTime(LengthOf(LightSwitch->Clip()));
    co_await Seconds(kSecondsToRattle);
    ZRN173Rattle->Play();
    co_await Seconds(kSecondsToAppear);
    // Looked up only now, 2.7 seconds after the switch, because the statue may have been captured
    // or removed during the waits.
    if (const Ref<ZRN173AI> statue = FindComponent<ZRN173AI>(); statue && !statue->captured)
      statue->Warp(Position(), true);
    CullDoors();
    Destroy(this);
  }

  Ref<LevelObject> lv;
  Ref<GameObject> smoke1, smoke2;
  Ref<AudioSource> LightSwitch, ZRN173Rattle, TunnelBurst;
};

KESSFALL_COMPONENT(tunnel2);

}  // namespace kessfall
