// Two neighbouring rooms each place a door in the doorway they share. One of the two must go, and a door that has no
// twin leads nowhere.
#include "devices/door.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kSamePlace = 1;
constexpr int kRedrawLimit = 999'999;

}  // namespace

void DoorScript::CheckDoorGeneration() {
  NearestDoor = nullptr;
  float nearest = kInfinity;
  for (const Ref<DoorScript>& other : FindComponents<DoorScript>()) {
    if (other.Get() == this || !other->DoorGeneration) continue;
    const float distance = Distance(Position(), other->Position());
    // Of several doors within one unit the nearest is kept; equal distances keep the first found.
    if (distance > kSamePlace || distance >= nearest) continue;
    nearest = distance;
    NearestDoor = other;
  }
  if (NearestDoor) {
    GetDoor();
  } else {
    Seal();
  }
}

void DoorScript::GetDoor() {
  // The test is one-sided, and a door only ever removes itself: with 40 against 70, the 40 goes
  // and the 70 does nothing.
  const int theirs = NearestDoor->RandomForDoorGeneration;
  if (RandomForDoorGeneration == theirs) {
    RandomForDoorGeneration = Random::Range(1, kRedrawLimit);
    Log::Info("ERROR! My Random is {} Nearest Door Random is {}", RandomForDoorGeneration, theirs);
  } else if (RandomForDoorGeneration < theirs) {
    Destroy(Owner());
  }
}

void DoorScript::Seal() {
  keyCode = std::string(kNoValidCode);
  for (const Ref<MeshRenderer>& look : GetComponentsInChildren<MeshRenderer>()) {
    const Ref<GameObject> parent = look->Owner().Parent();
    // Only what hangs directly below a "Button" object changes: Mesh1 is hidden, and any other
    // mesh there is shown.
    if (!parent || !Contains(parent->Name(), "Button")) continue;
    if (look->Name() == "Mesh1") {
      look->Owner().SetActive(false);
    } else {
      look->SetEnabled(true);
    }
  }
  // The other uses of aud2 test it first, so the door goes silent.
  Destroy(Ref<Component>(aud2));
  // Shut through miniFix and not UpdateDoorState, so this starts no lock or closing timer.
  opened = false;
  miniFix();
}

}  // namespace kessfall
