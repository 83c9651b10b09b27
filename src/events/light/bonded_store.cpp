/*
 * Opening the store forces its door and then takes every lever out of play, whether a lever or the
 * named action asked for it.
 */
#include "events/light/bonded_store.h"

#include "devices/door.h"
#include "devices/lever.h"

namespace kessfall {

KESSFALL_COMPONENT(room3storage);

void room3storage::Describe(Fields& fields) {
  fields.Required("door", door);
  fields.Required("levers", levers);
  fields.Action("OpenDoor", this, &room3storage::OpenDoor);
}

void room3storage::OpenDoor() {
  door->Force(true);
  for (const Ref<Lever>& lever : levers) lever->SetInPlay(false);
}

}  // namespace kessfall
