// The rooms that keep more than their `EventState`, and the devices that a restore has to set.
#include "devices/elevator.h"
#include "devices/forest_door.h"
#include "devices/lever.h"
#include "events/heavy/infection_chamber.h"
#include "events/heavy/lure_chamber.h"
#include "events/heavy/mask_chamber.h"
#include "events/heavy/ward_049.h"
#include "events/heavy/warhead_room.h"
#include "facility/level_hub.h"
#include "persistence/subjects/subjects.h"

namespace kessfall {
namespace {

void KeepAngle(float& angle, Lever& lever, Transfer keep) {
  keep(angle, lever.rotationX);
  // Writing `rotationX` alone is not enough for a restore; the lever is also told to take up the
  // angle.
  if (keep.IsRestoring()) lever.SetAngle(angle);
}

void KeepLevers(LevelSaveable& save, Transfer keep) {
  // A facility may lack the room that switches it off.
  if (keep.IsRestoring()) RoomTemplates::instance->RDCEnabled = true;
  // One pass serves two kinds of lever, told apart by `ccont` and `zrn895`; other levers are left
  // alone.
  for (const Ref<Lever>& lever : FindComponents<Lever>(Inactive::kInclude)) {
    if (lever->ccont) KeepAngle(save.RDC_rotation, *lever, keep);
    // This lever's angle isn't saved. It follows from `zrn895video`: true puts it at
    // `maxRotation`, false at `minRotation`.
    if (lever->zrn895 && keep.IsRestoring())
      lever->SetAngle(save.zrn895video ? lever->maxRotation : lever->minRotation);
  }
}

void KeepInfectionChamber(LevelSaveable& save, Transfer keep) {
  // Inactive rooms are included here and in the lookups below, because most rooms are switched off
  // during a save. Without that, their state would be left out and the members would keep their
  // defaults.
  const Ref<ZRN008> chamber = FindComponent<ZRN008>(Inactive::kInclude);
  if (!chamber) return;
  keep(save.zrn008_closed, chamber->closed);
  keep(save.zrn008_infection, chamber->infection);
  keep(save.zrn008_teleported1, chamber->zrn173Teleported);
  keep(save.zrn008_teleported2, chamber->zrn173Teleported2);
}

void KeepLureChamber(LevelSaveable& save, Transfer keep) {
  const Ref<ZRN106Room> chamber = FindComponent<ZRN106Room>(Inactive::kInclude);
  if (!chamber) return;
  // Both levers are dereferenced unchecked, so a chamber that exists must have its `magnet` and
  // `sound` set.
  KeepAngle(save.room106_magnet, *chamber->magnet, keep);
  KeepAngle(save.room106_sound, *chamber->sound, keep);
  keep(save.room106_cantrun, chamber->cantrun);
}

void KeepMaskChamber(LevelSaveable& save, Transfer keep) {
  const Ref<room035> chamber = FindComponent<room035>(Inactive::kInclude);
  if (!chamber) return;
  keep(save.zrn035_gasTimes, chamber->gasTimes);
  keep(save.zrn035_walk, chamber->walk);
  keep(save.zrn035_walk2, chamber->walk2);
}

void KeepWard(LevelSaveable& save, Transfer keep) {
  const Ref<room049> ward = FindComponent<room049>(Inactive::kInclude);
  if (!ward) return;
  keep(save.zrn049_first, ward->first);
  if (keep.IsRestoring()) {
    // The two power flags are handed over in one call, so the ward sets its levers from them.
    // Saving reads the ward's flags directly.
    ward->setLevers(save.zrn049_generator, save.zrn049_elevators);
  } else {
    keep(save.zrn049_generator, ward->generatorsEnabled);
    keep(save.zrn049_elevators, ward->elevatorsPowerEnabled);
  }
  // This is copied after `setLevers`, so the saved value stands whatever that call does.
  keep(save.zrn049_spawned, ward->zrn049Spawned);
}

void KeepWarheadRoom(LevelSaveable& save, Transfer keep) {
  const Ref<room2nuclear> room = FindComponent<room2nuclear>(Inactive::kInclude);
  if (!room) return;
  // Its flags lag behind its levers.
  room->Check();
  // `Check` has just run, so a save records flags that agree with the levers.
  keep(save.AWEnabled, room->AWEnabled);
  keep(save.OWEnabled, room->OWEnabled);
  // In a restore the copies above replace what `Check` worked out, and `ChangeState` then passes
  // the saved pair on to the room.
  if (keep.IsRestoring()) room->ChangeState(save.AWEnabled, save.OWEnabled);
}

}  // namespace

void KeepRooms(LevelSaveable& save, Transfer keep) {
  KeepLevers(save, keep);
  KeepInfectionChamber(save, keep);
  KeepLureChamber(save, keep);
  KeepMaskChamber(save, keep);
  KeepWard(save, keep);
  KeepWarheadRoom(save, keep);
  if (!keep.IsRestoring()) return;
  // The forest and the elevators have no members copied here; they are only brought into line,
  // after the rooms have their state back.
  ResumeInForest();
  for (const Ref<Elevator>& elevator : FindComponents<Elevator>()) elevator->SetFloor();
}

}  // namespace kessfall
