#include "creatures/task_force/task_force.h"
#include "events/kit/triggers.h"
#include "facility/level_object.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

/// The progress of the 035 chamber from which its prisoner is loose.
constexpr int kMaskHasLeft = 2;

/// The mask's way out of the facility leads through the offices, and it leaves its mark on them.
void ReleaseOfficeEvents() {
  const Ref<GameObject> chamber = FindWithTag("room035", Inactive::kInclude);
  if (!chamber || chamber->GetComponent<LevelObject>()->EventState < kMaskHasLeft) return;
  for (const Ref<GameObject>& office : FindAllWithTag("room2offices", Inactive::kInclude)) {
    if (const Ref<Events> trigger = office->GetComponentInChildren<Events>(Inactive::kInclude)) trigger->Activate();
  }
}

}  // namespace

/// The lock between the heavy zone and the entrance zone. Whatever passes its scanner calls the task force in.
class checkpoint2 : public Behaviour {
  void OnTriggerEnter(Collider&) override {
    BringInTaskForce();
    ReleaseOfficeEvents();
  }
};

KESSFALL_COMPONENT(checkpoint2);

}  // namespace kessfall
