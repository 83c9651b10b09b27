/*
 * Starts the test in two steps, each set off by the player's presence once another party is ready.
 * The guard calls Admit, TriggerDoor then begins the event, and BlastDoorTrigger enters it.
 */
#include "events/opening/chamber_triggers.h"

#include "events/opening/chamber_scene.h"
#include "events/opening/script.h"
#include "events/opening/wake_up.h"
#include "facility/tags.h"
#include "platform/scene/scene.h"
#include "player/player.h"

namespace kessfall {

KESSFALL_COMPONENT(TriggerDoor);
KESSFALL_COMPONENT(BlastDoorTrigger);

void TriggerDoor::Describe(Fields& fields) {
  fields.Required("door", door);
  fields.Required("zrnevent", zrnevent);
  fields.Required("cast", cast);
  fields.Required("escort", escort);
  fields.State("guardhere", guardhere);
}

void TriggerDoor::Admit() {
  guardhere = true;
  cast->SetActive(true);
  door->Force(true);
}

void TriggerDoor::OnTriggerStay(Collider& other) {
  // The tag is tested first, so that another collider can't use up `guardhere`.
  if (!other.HasTag(tags::kPlayer) || !std::exchange(guardhere, false)) return;
  PlayAtPlayer(IntroClip("See173"));
  GetComponentInParent<WakeUp>()->PlayTrack(IntroClip("173Chamber"));
  door->Force(false);
  escort->SetActive(false);
  zrnevent->Begin();
  Destroy(this);
}

void BlastDoorTrigger::Describe(Fields& fields) { fields.Required("eventzrn", eventzrn); }

void BlastDoorTrigger::OnTriggerStay(Collider& other) {
  // Asked again for as long as the player stays, so one who went in early is counted when the
  // others arrive.
  if (!other.HasTag(tags::kPlayer) || !eventzrn->AwaitsPlayer()) return;
  eventzrn->Enter();
  Destroy(Owner());
}

}  // namespace kessfall
