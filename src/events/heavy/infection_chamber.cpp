/*
 * Runs a chamber whose open canister can infect the player, from the first entry until the lever
 * seals it. Two one-way flags stage the statue twice, once on entry and once on a blink inside the
 * room, and the second time breaks the pane. `closed` ends the danger: it rules out both ways of
 * catching the disease here and drives the lid, door, lever and alarm.
 */
#include "events/heavy/infection_chamber.h"

#include "creatures/statue/statue.h"
#include "devices/door.h"
#include "devices/lever.h"
#include "facility/level_hub.h"
#include "interface/achievements.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kLidSpeed = 0.7f;

bool WearsSealedSuit() { return ItemsStatus::instance->s1 == 3 || ItemsStatus::instance->s1 == 10; }

}  // namespace

KESSFALL_COMPONENT(ZRN008);

void ZRN008::Describe(Fields& fields) {
  fields.Required("zrn008lever", zrn008lever);
  fields.Required("door", door);
  fields.Required("particle", particle);
  fields.Required("alarm", alarm);
  fields.Required("lid", lid_);
  fields.Required("mouth", mouth_);
  fields.Required("sealedNotice", sealedNotice_);
  fields.Required("window", window);
  fields.Required("pane", pane_);
  fields.Required("shards", shards_);
  fields.Required("zrn173points", zrn173points);
  fields.Required("teleportPoint", teleportPoint);
  fields.Required("scientist", scientist);
  fields.Required("throat", throat_);
  fields.State("in_room", in_room);
  fields.State("infection", infection);
  fields.State("closed", closed);
  fields.State("zrn173Teleported", zrn173Teleported);
  fields.State("zrn173Teleported2", zrn173Teleported2);
  fields.Action("Seal", this, &ZRN008::Seal);
}

// Not from `Start`: the disease doesn't wait for the room to be switched on.
void ZRN008::Awake() { InvokeRepeating(&ZRN008::UpdateInfect, 1, 1); }

// Redraws the room from its flags, which a restore may already have set. A sealed room gets its
// lid put straight on the mouth, or `Update` would slide it there at `kLidSpeed`.
void ZRN008::Start() {
  ShowPane();
  ShowSeal();
  if (!closed) return;
  zrn008lever->SetAngle(zrn008lever->minRotation);
  lid_->SetPosition(mouth_->Position());
}

void ZRN008::Update() {
  if (closed) lid_->SetPosition(MoveTowards(lid_->Position(), mouth_->Position(), kLidSpeed * Time::Delta()));
}

void ZRN008::OnPlayerEnter() {
  GrantAchievement("008");
  in_room = true;
  // The flag is spent even if `PutStatueAt` finds no statue it can move, so later visits don't try
  // again.
  if (!std::exchange(zrn173Teleported, true)) PutStatueAt(*zrn173points.at(0));
  if (!closed && Health::instance->Bloodloss > 0) Infect();
}

void ZRN008::Blink() {
  // `std::exchange` stands last so that a blink outside the room, or after sealing, leaves the
  // flag unspent. `ShowPane` reads the flag and so has to come after.
  if (!in_room || closed || std::exchange(zrn173Teleported2, true)) return;
  PutStatueAt(*zrn173points.at(1));
  window->Play();
  ShowPane();
  if (!WearsSealedSuit() && Infect()) ShowHint("game.zrn008.a4");
}

bool ZRN008::Infect() {
  // A running infection keeps its value: at 40, a second exposure leaves 40 and not 1, and `Blink`
  // shows no hint.
  if (infection > 0) return false;
  infection = 1;
  return true;
}

void ZRN008::PutStatueAt(const GameObject& point) const {
  const Ref<ZRN173AI> statue = FindComponent<ZRN173AI>();
  if (!statue || statue->captured) return;
  statue->Warp(point.Position(), true);
  statue->Owner().FaceHorizontally(PlayerObject().Position());
}

void ZRN008::ShowPane() const {
  pane_->SetActive(!zrn173Teleported2);
  shards_->SetActive(zrn173Teleported2);
}

void ZRN008::Seal() {
  // Set before `ShowSeal`, which reads it.
  closed = true;
  lid_->GetComponent<AudioSource>()->Play();
  ShowSeal();
}

void ZRN008::ShowSeal() const {
  door->ConnectButtons(closed);
  zrn008lever->SetInPlay(!closed);
  sealedNotice_->SetActive(closed);
  particle->SetActive(!closed);
  alarm->Owner().SetActive(!closed);
}

}  // namespace kessfall
