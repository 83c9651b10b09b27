#include "events/heavy/infection_chamber.h"

#include "devices/door.h"
#include "devices/lever.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kLidSpeed = 0.7f;

}  // namespace

KESSFALL_COMPONENT(ZRN008);

void ZRN008::Describe(Fields& fields) {
  fields.Required("zrn008lever", zrn008lever);
  fields.Required("door", door);
  fields.Required("particle", particle);
  fields.Required("alarm", alarm);
  fields.Required("lid", lid_);
  fields.Required("mouth", mouth_);
  fields.State("infection", infection);
  fields.State("closed", closed);
  fields.State("zrn173Teleported", zrn173Teleported);
  fields.State("zrn173Teleported2", zrn173Teleported2);
  fields.Action("Seal", this, &ZRN008::Seal);
}

void ZRN008::Start() {
  ShowSeal();
  if (!closed) return;
  zrn008lever->SetAngle(zrn008lever->minRotation);
  lid_->SetPosition(mouth_->Position());
}

void ZRN008::Update() {
  if (closed) lid_->SetPosition(MoveTowards(lid_->Position(), mouth_->Position(), kLidSpeed * Time::Delta()));
}

void ZRN008::Seal() {
  closed = true;
  ShowSeal();
}

void ZRN008::ShowSeal() const {
  door->ConnectButtons(closed);
  zrn008lever->SetInPlay(!closed);
  particle->SetActive(!closed);
  alarm->Owner().SetActive(!closed);
}

}  // namespace kessfall
