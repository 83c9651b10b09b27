#include <algorithm>

#include "events/kit/staging.h"
#include "facility/level_object.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace kessfall {

/// The guard who stayed at his post in a tunnel junction. Each junction draws for him until one of them has him.
class room3tunnel : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lo", lo);
    fields.Required("guard", guard);
  }

 private:
  /// The room's `EventState`.
  enum Progress : int { kUndecided = 0, kGuardShown = 1, kSkipped = 2 };
  static constexpr int kLuckyDraw = 1, kDraws = 3;

  void Start() override {
    int& progress = lo->EventState;
    if (progress == kGuardShown) {
      guard->SetActive(true);
      return;
    }
    if (progress != kUndecided) {
      Skip();
      return;
    }
    if (Random::Range(0, kDraws) != kLuckyDraw) return;
    if (std::ranges::count(ProgressOfOtherCopies(*lo), kGuardShown) > 0) {
      progress = kSkipped;
      Skip();
    } else {
      guard->SetActive(true);
      progress = kGuardShown;
    }
  }

  void Skip() {
    guard->SetActive(false);
    Destroy(this);
  }

  Ref<LevelObject> lo;
  Ref<GameObject> guard;
};

KESSFALL_COMPONENT(room3tunnel);

}  // namespace kessfall
