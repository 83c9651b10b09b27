/*
 * Keeps a door's leaf, sounds, blocking and timers in step with one flag, `opened`. Whoever works
 * the door changes the flag first and then calls UpdateDoorState, which starts the leaf, plays the
 * sound for the new position and holds `en` false while the door moves. Doors that close by
 * themselves also start a countdown, which ends by clearing the flag and taking the same path. A
 * repeating miniFix catches a leaf that is not where the flag says.
 */
#include "devices/door.h"

#include <optional>

#include "devices/door_button.h"
#include "devices/elevator.h"
#include "platform/core/random.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kUseLockSeconds = 1.5f;
constexpr float kBlockingDelay = 0.7f;
constexpr float kFirstFixSeconds = 1;
constexpr float kFixPeriod = 5;
constexpr float kSirenAfterSeconds = 5;
constexpr float kClosingSeconds = 2;
constexpr float kAlmostThere = 0.99f;
constexpr int kTwinNumberLimit = 999'999'999;

/// In the door's own units.
struct Box {
  Vec3 center;
  Vec3 size;
};

struct Blocking {
  Box obstacle;
  Vec3 ownObstacleSize;      ///< For a door that comes with an obstacle.
  std::optional<Box> solid;  ///< None where the leaves have their own.
};

const Blocking kDoorway{{{0, 0.18f, 0}, {0.13f, 0.3f, 0.02f}},
                        {0.13f, 0.3f, 0.02f},
                        Box{{-0.002538621f, 0.1151335f, -0.0004507235f}, {0.1397838f, 0.2953868f, 0.009273323f}}};
const Blocking kGateway{{{0, 0.04f, 0}, {0.18f, 0.08f, 0.03f}}, {0.25f, 0.08f, 0.03f}, std::nullopt};

struct DoorKind {
  std::string_view clipSet;
  std::string_view openSounds;
  std::string_view closeSounds;
  int variants;
  const Blocking& blocking;
};

// Kept out of kKinds, since the elevator flags choose it and not the animator's clips.
const DoorKind kElevatorKind{"", "SFX/Door/ElevatorOpen{0}.ogg", "SFX/Door/ElevatorClose{0}.ogg", 3, kDoorway};
const DoorKind kKinds[] = {
    {"door1", "SFX/Door/DoorOpen{0}.ogg", "SFX/Door/DoorClose{0}.ogg", 3, kDoorway},
    {"door2", "SFX/Door/Door2Open{0}.ogg", "SFX/Door/Door2Close{0}.ogg", 3, kDoorway},
    {"cont", "SFX/Door/BigDoorOpen{0}.ogg", "SFX/Door/BigDoorClose{0}.ogg", 2, kGateway},
};

const DoorKind* KindAnimatedBy(const Asset<ClipSet>& clips) {
  for (const DoorKind& kind : kKinds) {
    if (clips && clips.Name() == kind.clipSet) return &kind;
  }
  return nullptr;
}

}  // namespace

KESSFALL_COMPONENT(DoorScript);

void DoorScript::Describe(Fields& fields) {
  fields.Optional("opened", opened);
  fields.Optional("SecondDoor", SecondDoor);
  fields.Optional("elev", elev);
  fields.Optional("key", key);
  fields.Optional("hand", hand);
  fields.Optional("keyCode", keyCode);
  fields.Optional("checkpoint", checkpoint);
  fields.Optional("checkpoint2", checkpoint2);
  fields.Optional("lockroom", lockroom);
  fields.Optional("fakeElev", fakeElev);
  fields.Optional("zrn860door", zrn860door);
  fields.Optional("room2pdDoor", room2pdDoor);
  fields.Optional("ignoreZRN079", ignoreZRN079);
  fields.State("en", en);
  fields.State("ntf", ntf);
  fields.State("zrn049", zrn049);
  fields.State("DoorGeneration", DoorGeneration);
  fields.State("RandomForDoorGeneration", RandomForDoorGeneration);
  fields.State("NearestDoor", NearestDoor);
}

void DoorScript::OnEnable() {
  ChangeObstacleState();
  anim = GetComponent<Animator>();
  // Switching the animator off may have stopped the leaf half way, so it is put in place whatever its state.
  if (anim) anim->PlayState(WantedState(), kAlmostThere);
  InvokeRepeating(&DoorScript::miniFix, kFirstFixSeconds, kFixPeriod);
  // Switching off stopped the countdown; it begins again at its full length, and the flags that
  // choose it are still set.
  if (owesClosing_) StartClosing();
}

void DoorScript::OnDisable() {
  CancelInvoke();
  StopAllRoutines();
  // CanOpen may have been stopped before it could set this, which would leave the door locked for
  // good.
  en = true;
}

void DoorScript::Start() {
  for (const Ref<testhand>& button : GetComponentsInChildren<testhand>()) button->SetEnabled(true);
  // A forest door needs only its buttons, since UseDoor sends it to UseForestDoor.
  if (zrn860door) return;
  anim = Owner().GetOrAddComponent<Animator>();
  aud2 = Owner().GetOrAddComponent<AudioSource>();
  // A room's own doors start while the facility is being drawn from the same generator, and have no use for a number.
  if (DoorGeneration) RandomForDoorGeneration = Random::Range(1, kTwinNumberLimit);
  FitOut();
  miniFix();
}

void DoorScript::FitOut() {
  const DoorKind* kind = elev || fakeElev ? &kElevatorKind : KindAnimatedBy(anim->Clips());
  // A checkpoint's sound replaces that of its kind but not an elevator's; the blocking below still
  // follows the kind.
  if (checkpoint && kind != &kElevatorKind) {
    open = close = {SoundContainer::GetClip("SFX/Door/DoorCheckpoint.ogg")};
  } else if (kind) {
    open = SoundContainer::GetClips(kind->openSounds, 1, kind->variants);
    close = SoundContainer::GetClips(kind->closeSounds, 1, kind->variants);
  }

  obstacle = GetComponent<NavObstacle>();
  if (!kind) return;
  const Blocking& blocking = kind->blocking;
  // An obstacle that is already there is only resized, and then no collider is added.
  if (obstacle) {
    obstacle->SetBox(blocking.obstacle.center, blocking.ownObstacleSize);
    return;
  }
  obstacle = Owner().AddComponent<NavObstacle>();
  obstacle->SetBox(blocking.obstacle.center, blocking.obstacle.size);
  if (!blocking.solid) return;
  bCollider = Owner().AddComponent<BoxCollider>();
  bCollider->SetBox(blocking.solid->center, blocking.solid->size);
}

// A busy door keeps its flag, because UpdateDoorState would turn it away; its partner is judged by
// its own `en`. A door with an elevator calls the cab instead, except while a soldier has it open.
void DoorScript::Move() {
  if (!elev && en) opened = !opened;
  if (elev && !ntf) elev->Call();
  if (SecondDoor && SecondDoor->en) SecondDoor->opened = !SecondDoor->opened;
}

void DoorScript::Force(bool wantOpen) {
  // UseDoor flips, so without this test a door already open would be shut.
  if (opened == wantOpen) return;
  en = true;
  UseDoor(true, false);
}

void DoorScript::OpenNTF() {
  ntf = opened = true;
  OpenForSomeoneElse();
}

void DoorScript::Open049() {
  zrn049 = opened = true;
  OpenForSomeoneElse();
}

void DoorScript::OpenForSomeoneElse() {
  if (en) return UpdateDoorState(false);
  // Still moving: the leaf follows by itself, but nothing else would ever close it and free its cab.
  miniFix();
  StartClosing();
}

void DoorScript::UpdateDoorState(bool zrn173opens) {
  if (!en) return;
  miniFix();
  const auto& sounds = opened ? open : close;
  if (aud2 && opened && zrn173opens) {
    aud2->PlayOneShot(SoundContainer::GetClip("SFX/Door/DoorOpen173.ogg"));
  } else if (aud2 && !sounds.empty()) {
    aud2->PlayOneShot(Random::Cosmetic().Pick(sounds));
  }
  StartRoutine(CanOpen());
  if (opened) StartClosing();
}

void DoorScript::StartClosing() {
  // The siren's countdown wins over the creature's: 5 + 2 seconds against 2.
  const bool withSiren = checkpoint || ntf || lockroom;
  owesClosing_ = withSiren || zrn049;
  if (owesClosing_) StartRoutine(withSiren ? CheckPointEnumerator() : ZRN049Enumerator());
}

Routine DoorScript::CanOpen() {
  en = false;
  co_await Seconds(kUseLockSeconds);
  en = true;
  // The door can be worked again, so a button the player still stands at takes the marker back,
  // and may slam the door.
  for (const Ref<testhand>& button : GetComponentsInChildren<testhand>()) button->CheckObstacle();
}

Routine DoorScript::CheckPointEnumerator() {
  co_await Seconds(kSirenAfterSeconds);
  if (aud2) aud2->PlayOneShot(SoundContainer::GetClip("SFX/Room/LockroomSiren.ogg"));
  co_await Seconds(kClosingSeconds);
  ntf = false;
  CloseByItself();
}

Routine DoorScript::ZRN049Enumerator() {
  co_await Seconds(kClosingSeconds);
  zrn049 = false;
  CloseByItself();
}

void DoorScript::CloseByItself() {
  opened = owesClosing_ = false;
  UpdateDoorState(false);
}

std::string_view DoorScript::WantedState() const { return opened ? "Door1Open" : "Door1Close"; }

// Blocking follows a leaf that has just been started by 0.7 seconds. ChangeObstacleState reads
// `opened` when it runs, so a flip in between still gives the right result.
void DoorScript::miniFix() {
  if (!anim || !IsRunning()) return;
  if (anim->CurrentState() == WantedState()) {
    ChangeObstacleState();
    return;
  }
  Invoke(&DoorScript::ChangeObstacleState, kBlockingDelay);
  anim->PlayState(WantedState());
}

void DoorScript::ChangeObstacleState() {
  if (obstacle) obstacle->SetEnabled(!opened);
  if (bCollider) bCollider->SetEnabled(!opened);
}

void DoorScript::ConnectButtons(bool connected) {
  // Inactive buttons are included, so those switched off are not left with the old link.
  for (const Ref<testhand>& button : GetComponentsInChildren<testhand>(Inactive::kInclude)) {
    button->door = connected ? this : nullptr;
  }
}

}  // namespace kessfall
