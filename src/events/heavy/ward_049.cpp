/*
 * Runs the ward's black-out, its two levers and the arrival of 049. The first entry lays out the
 * dead and starts the fade to dark; each pull then goes through useLever, which reads both levers
 * into flags and sets doors, lights and elevators from them. The fades are chains of Invoke that
 * share `color` and `DLight`, one step a call. Once both flags are set, a trigger before an
 * elevator can bring 049 through TriggerDetect, which works a single time.
 */
#include "events/heavy/ward_049.h"

#include "creatures/zombie.h"
#include "creatures/zrn049.h"
#include "devices/door.h"
#include "devices/elevator.h"
#include "devices/lever.h"
#include "events/kit/prop_animators.h"
#include "facility/level_object.h"
#include "facility/registry.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/lens_flare.h"
#include "platform/scene/scene.h"
#include "player/player.h"
#include "shell/settings/settings.h"

namespace kessfall {
namespace {

constexpr int kFullLight = 255;
/// Where a black-out leaves the light.
constexpr int kDarkest = 16;
/// The grey of the ward with the generator off, and how much darker than the ward its halos are.
constexpr int kUnpoweredGrey = 30;
// A full fade-out takes `color` from 255 to 15 in 240 steps, so at least 1.44 seconds.
constexpr float kFadeStepSeconds = 0.006f;
constexpr float kFadeRetrySeconds = 0.5f;
constexpr float kBlackoutDelay = 0.8f;
constexpr float kCallRideSeconds = 0.1f;

constexpr float Grey(int level) { return static_cast<float>(level) / kFullLight; }

}  // namespace

KESSFALL_COMPONENT(room049);
KESSFALL_COMPONENT(room049Trigger);

void room049::Describe(Fields& fields) {
  fields.Required("doors", doors);
  fields.Required("elevatorDoors", elevatorDoors);
  fields.Required("elevatorsPowerLever", elevatorsPowerLever);
  fields.Required("generatorLever", generatorLever);
  fields.Required("generatorSource", generatorSource);
  fields.Required("Lights", Lights);
  fields.Required("tint", tint);
  fields.Required("zombieSpawnPoints", zombieSpawnPoints);
  fields.Required("mtfDeath", mtfDeath);
  fields.Required("plySpawn", plySpawn);
  fields.Required("toMovePly", toMovePly);
  fields.Optional("movePlayerToMTF", movePlayerToMTF);
  fields.State("first", first);
  fields.State("generatorsEnabled", generatorsEnabled);
  fields.State("elevatorsPowerEnabled", elevatorsPowerEnabled);
  fields.State("zrn049Spawned", zrn049Spawned);
  fields.State("color", color);
  fields.State("DLight", DLight);
  fields.Action("useLever", this, &room049::useLever);
  fields.Action("plyDeath", this, &room049::plyDeath);
  fields.Action("EnableLights", this, &room049::EnableLights);
  fields.Action("DisableLights", this, &room049::DisableLights);
}

void room049::Start() {
  settings = Settings::instance;
  Tint(1);
}

void room049::OnPlayerEnter() {
  if (!first) {
    LayOutTheDead();
    PlayAtPlayer("SFX/Room/Blackout.ogg");
    Invoke(&room049::DisableLights, kBlackoutDelay);
    generatorSource->SetActive(false);
    LinkDoors(false);
    LinkElevators(false);
    first = true;
    return;
  }
  // On later visits everything is set again from the flags, with no fade.
  ShowFlares(generatorsEnabled ? 1 : 0);
  Tint(generatorsEnabled ? 1 : Grey(kUnpoweredGrey));
  generatorSource->SetActive(generatorsEnabled);
  LinkDoors(generatorsEnabled);
  LinkElevators(elevatorsPowerEnabled || generatorsEnabled);
}

void room049::LayOutTheDead() const {
  const Asset<Template> zombie = ResourcesManager::instance->GetObject("zrn0492");
  for (const Ref<GameObject>& point : zombieSpawnPoints) {
    const Ref<GameObject> body = Instantiate(zombie);
    const Ref<NavAgent> agent = body->GetComponent<NavAgent>();
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    // The mark by which StandUpTheDead knows these bodies again, so no list of them has to be
    // kept.
    body->GetComponent<LevelObject>()->RoomID = Zombie049AI::kLying;
    body->GetComponent<Zombie049AI>()->DeadPose();
    body->SetPosition(point->Position());
    body->SetRotation(point->Rotation());
    body->SetParent(point);
  }
}

void room049::StandUpTheDead() const {
  for (const Ref<Zombie049AI>& zombie : FindComponents<Zombie049AI>()) {
    LevelObject& identity = *zombie->GetComponent<LevelObject>();
    // Passes over zombies that are up already. Clearing the mark below makes each body rise only
    // once, though this runs at every pull.
    if (identity.RoomID != Zombie049AI::kLying) continue;
    identity.RoomID.clear();
    zombie->StandUp();
  }
}

void room049::useLever() {
  // Until the first entry there has been no black-out and no dead are laid out, so a pull does
  // nothing.
  if (!first) return;
  StandUpTheDead();
  // The two levers work in opposite directions: this one is on while down, the generator's while
  // up.
  elevatorsPowerEnabled = !elevatorsPowerLever->IsUp();
  generatorsEnabled = !generatorLever->IsDown();
  generatorSource->SetActive(generatorsEnabled);
  LinkDoors(generatorsEnabled);
  if (generatorsEnabled) {
    EnableLights();
    for (const Ref<DoorScript>& door : elevatorDoors) {
      // UseDoor reverses a door, so one that is already shut must be left out. TriggerDetect also
      // ignores a door that stands open.
      if (door->opened) door->UseDoor(false, false);
    }
  } else {
    DisableLights();
  }
  LinkElevators(elevatorsPowerEnabled && generatorsEnabled);
}

// The levers have to be turned first, because useLever takes the flags from their positions and
// not from the arguments. `first` must be set by then too, or useLever returns at once.
void room049::setLevers(bool generator, bool elevators) {
  elevatorsPowerLever->SetAngle(elevators ? elevatorsPowerLever->minRotation : elevatorsPowerLever->maxRotation);
  generatorLever->SetAngle(generator ? generatorLever->maxRotation : generatorLever->minRotation);
  Lights->SetActive(generator);
  if (generator) ShowFlares(1);
  Tint(1);
  useLever();
}

void room049::EnableLights() {
  Lights->SetActive(true);
  if (color >= kFullLight) return;
  // A fade-out owns `color` while it lasts. Without this wait the two chains would count against
  // each other.
  if (DLight) {
    Invoke(&room049::EnableLights, kFadeRetrySeconds);
    return;
  }
  // Halos stay black until `color` passes 30, then trail the ward by 30 steps: at 100 they get 70
  // / 255, about 0.27.
  if (RoomLightsAreOn()) ShowFlares(Grey(std::max(color, kUnpoweredGrey) - kUnpoweredGrey));
  Tint(Grey(color));
  ++color;
  Invoke(&room049::EnableLights, kFadeStepSeconds);
}

void room049::DisableLights() {
  Lights->SetActive(false);
  // Ends the chain and lets a waiting EnableLights go on. In a ward that is dark already the first
  // call stops here.
  if (color < kDarkest) {
    DLight = false;
    return;
  }
  Tint(Grey(color));
  DLight = true;
  --color;
  Invoke(&room049::DisableLights, kFadeStepSeconds);
}

void room049::ShowFlares(float grey) const {
  // An enabled LightFlares writes its own level of 0.7 or more over the halo's colour, so it must
  // be off for a halo to stay black.
  const bool flicker = grey > 0 && RoomLightsAreOn();
  for (const Ref<LensFlare>& halo : Lights->GetComponentsInChildren<LensFlare>(Inactive::kInclude)) {
    halo->color = {grey, grey, grey};
    if (const Ref<LightFlares> flickering = halo->GetComponent<LightFlares>()) flickering->SetEnabled(flicker);
  }
}

void room049::Tint(float grey) const { tint->SetLevel(grey); }

void room049::LinkDoors(bool linked) const {
  for (const Ref<DoorScript>& door : doors) door->ConnectButtons(linked);
}

void room049::LinkElevators(bool linked) const {
  for (const Ref<DoorScript>& door : elevatorDoors) door->ConnectButtons(linked);
}

bool room049::RoomLightsAreOn() const {
  // `settings` is filled by Start, so a call that comes earlier falls back on the instance. With
  // no settings at all, the lights count as on.
  const Ref<Settings> live = settings ? settings : Settings::instance;
  return !live || live->roomLights->IsOn();
}

void room049::TriggerDetect(int elevInt, GameObject& point) {
  if (!generatorsEnabled || !elevatorsPowerEnabled || zrn049Spawned) return;
  // An index outside the list, negative ones included, makes `at` throw.
  DoorScript& door = *elevatorDoors.at(static_cast<size_t>(elevInt));
  // Returns before `zrn049Spawned` is set, so a later pass can still bring 049.
  if (door.opened) return;
  Elevator& elevator = *door.elev;
  // It comes out of the cab at this door: one that is here already opens, and any other is fetched.
  const bool here = &door == elevator.door2.Get() ? elevator.i == 2 : elevator.i == 1;
  if (here) {
    door.Force(true);
  } else {
    door.UseDoor(false, false);
    elevator.timer = kCallRideSeconds;
  }
  // The cab's place on this door's side, the same whether the cab is here or still on its way.
  const Vec3 cab = (&door == elevator.door2.Get() ? elevator.point2 : elevator.point1)->Position();

  // An existing 049 is moved here instead of making a second one.
  if (const Ref<ZRN049AI> creature = FindComponent<ZRN049AI>()) {
    creature->agent->Warp(cab);
    creature->waypoint = &point;
  } else {
    const Ref<GameObject> body = Instantiate(ResourcesManager::instance->GetObject("049"), cab);
    body->SetName("049");
    const Ref<ZRN049AI> arrival = body->GetComponent<ZRN049AI>();
    arrival->waypoint = &point;
    arrival->canMove = true;
  }
  zrn049Spawned = true;
}

void room049Trigger::Describe(Fields& fields) {
  fields.Required("elevator", elevator);
  fields.Required("room", room);
}

// Any collider sets it off, not just the player's; TriggerDetect does the filtering. The volume
// itself becomes 049's waypoint.
void room049Trigger::OnTriggerEnter(Collider&) { room->TriggerDetect(elevator, Owner()); }

}  // namespace kessfall
