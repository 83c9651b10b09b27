#include "events/heavy/warhead_room.h"

#include "devices/lever.h"

namespace kessfall {
namespace {

constexpr float kFirstCheck = 5;
constexpr float kCheckPeriod = 10;

void Throw(Lever& lever, bool up) { lever.SetAngle(up ? lever.maxRotation : lever.minRotation); }

}  // namespace

KESSFALL_COMPONENT(room2nuclear);

void room2nuclear::Describe(Fields& fields) {
  fields.Required("AWLever", AWLever);
  fields.Required("OWLever", OWLever);
  fields.State("AWEnabled", AWEnabled);
  fields.State("OWEnabled", OWEnabled);
  // The levers call it too, so that a save made just after a pull has that pull.
  fields.Action("Check", this, &room2nuclear::Check);
}

void room2nuclear::Start() { InvokeRepeating(&room2nuclear::Check, kFirstCheck, kCheckPeriod); }

void room2nuclear::ChangeState(bool AW, bool OW) {
  Throw(*AWLever, AW);
  Throw(*OWLever, OW);
  Check();
}

void room2nuclear::Check() {
  AWEnabled = AWLever->IsUp();
  OWEnabled = OWLever->IsUp();
}

}  // namespace kessfall
