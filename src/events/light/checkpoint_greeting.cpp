#include "facility/level_object.h"
#include "interface/achievements.h"
#include "platform/animation/animator.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kWavingSeconds = 3;
constexpr float kFadeSeconds = 1;
constexpr float kLingeringSeconds = 4;

}  // namespace

/// 1048 has found its way into the checkpoint's booth, and waves to the first one who comes through. Once it is out
/// of sight, it is gone.
class checkpoint1 : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("zrn1048", zrn1048);
    fields.Required("lo", lo);
    fields.Required("idle", idle);
    fields.Required("hi", hi);
    fields.State("playedAnim", playedAnim);
  }

 private:
  static constexpr int kSeen = 1;  ///< The room's `EventState`.

  void Start() override {
    // Only the checkpoints near the player are switched on, so the toy may wave again at a distant one.
    for (const Ref<GameObject>& room : FindAllWithTag(lo->Owner().Tag())) {
      const Ref<LevelObject> other = room->GetComponent<LevelObject>();
      if (other && other.Get() != lo.Get() && other->EventState > 0) lo->EventState = kSeen;
    }
    if (lo->EventState != 0) {
      Leave();
      return;
    }
    playedAnim = false;
    GrantAchievement("1048");
    zrn1048->GetComponent<Animator>()->Play(hi);
    Invoke(&checkpoint1::Wait, kWavingSeconds);
    lo->EventState = kSeen;
  }

  void Wait() {
    zrn1048->GetComponent<Animator>()->CrossFade(idle, kFadeSeconds);
    Invoke(&checkpoint1::Wait2, kLingeringSeconds);
  }

  void Wait2() { playedAnim = true; }

  void Update() override {
    if (playedAnim && !zrn1048->GetComponentInChildren<SkinnedMeshRenderer>()->IsVisible()) Leave();
  }

  void Leave() {
    Destroy(zrn1048);
    Destroy(this);
  }

  Ref<GameObject> zrn1048;
  Ref<LevelObject> lo;
  std::string idle, hi;  ///< Its clips.
  bool playedAnim = false;
};

KESSFALL_COMPONENT(checkpoint1);

}  // namespace kessfall
