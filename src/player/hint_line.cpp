#include "facility/level_hub.h"
#include "platform/ui/label.h"

namespace kessfall {
namespace {

/// Shows the level hub's hint on its object's label.
class HintLine : public Behaviour {
  void Update() override {
    if (RoomTemplates::instance) GetComponent<Label>()->text = RoomTemplates::instance->Hint();
  }
};

KESSFALL_COMPONENT(HintLine);

}  // namespace
}  // namespace kessfall
