#include <algorithm>

#include "creatures/senses.h"
#include "devices/tesla_gate.h"
#include "facility/level_object.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kRunSpeed = 7.5f;
constexpr float kRunPlayback = 2;
constexpr float kSeenFrom = 5;   ///< Within this of `detectPoint`, the player is at the end that he runs towards.
constexpr float kGateWakes = 4;  ///< The gate fires for him this far off.
constexpr float kStruck = 0.2f;
constexpr float kFallSeconds = 0.5f;

/// Along the floor: the gate's behaviour sits halfway up its coils.
float FloorDistance(const Vec3& a, const Vec3& b) { return Distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

}  // namespace

/// A clerk runs for his life through the first tesla bay that the player comes to, towards the player, and into the
/// gate. He stays where he fell.
class room2tesla : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("clerk", clerk);
    fields.Required("point", point);
    fields.Required("tesla", tesla);
    fields.Required("lo", lo);
    fields.Required("detectPoint", detectPoint);
    fields.State("activated", activated);
    fields.State("teslaActivated", teslaActivated);
  }

 private:
  /// The room's `EventState`.
  enum Progress : int { kNotStarted = 0, kClerkRun = 1, kSkipped = 2 };

  void Start() override {
    int& progress = lo->EventState;
    if (progress == kClerkRun) {
      LieDead();
      return;
    }
    if (progress != kNotStarted) {
      Destroy(this);
      return;
    }
    const auto all = FindComponents<room2tesla>(Inactive::kInclude);
    if (std::ranges::any_of(all, [](const Ref<room2tesla>& bay) { return bay->lo->EventState > kNotStarted; })) {
      progress = kSkipped;
      Destroy(this);
      return;
    }
    progress = kClerkRun;
    clerk->SetActive(true);
    Animator& figure = *clerk->GetComponent<Animator>();
    figure.State("run").speed = kRunPlayback;
    figure.Play("run");
    if (DistanceToPlayer(detectPoint->Position()) > kSeenFrom) Owner().Rotate({0, 180, 0});
    activated = true;
  }

  void Update() override {
    if (!activated) return;
    clerk->SetPosition(MoveTowards(clerk->Position(), point->Position(), kRunSpeed * Time::Delta()));
    const float left = FloorDistance(clerk->Position(), tesla->Position());
    if (left < kGateWakes && !teslaActivated) {
      teslaActivated = true;
      tesla->Activate();
    }
    if (left < kStruck) {
      clerk->GetComponent<Animator>()->CrossFade("death", kFallSeconds);
      clerk->SetPosition(point->Position());
      activated = false;
    }
  }

  /// As a restore finds him: at the end of his fall.
  void LieDead() {
    clerk->SetActive(true);
    clerk->SetPosition(point->Position());
    clerk->GetComponent<Animator>()->PlayState("death", 1);
  }

  Ref<GameObject> clerk;
  Ref<GameObject> point;  ///< His goal, at the gate.
  Ref<Tesla> tesla;
  Ref<LevelObject> lo;
  Ref<GameObject> detectPoint;
  bool activated = false;  ///< He runs.
  bool teslaActivated = false;
};

KESSFALL_COMPONENT(room2tesla);

}  // namespace kessfall
