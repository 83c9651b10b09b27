#include "events/light/surveillance_room.h"

#include "devices/lever.h"
#include "facility/level_hub.h"

namespace kessfall {

KESSFALL_COMPONENT(room2sl);

void room2sl::Describe(Fields& fields) {
  fields.Required("lever", lever);
  fields.Required("ray", ray);
  fields.Action("UseLever", this, &room2sl::UseLever);
}

void room2sl::Start() {
  if (!RoomTemplates::instance->lczlockdown) ShowLifted();
}

void room2sl::UseLever() {
  RoomTemplates::instance->lczlockdown = false;
  ShowLifted();
}

void room2sl::ShowLifted() const {
  ray->SetActive(true);
  if (lever->IsUp()) lever->SetAngle(lever->minRotation);
  lever->SetInPlay(false);
}

}  // namespace kessfall
