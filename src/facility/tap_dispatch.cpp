// How the level hub turns a tap into an action on what is in reach.
#include "devices/door.h"
#include "devices/door_button.h"
#include "devices/elevator.h"
#include "devices/keypad.h"
#include "facility/level_hub.h"
#include "facility/tags.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "player/health.h"
#include "player/inventory/inventory.h"
#include "player/screen_marker.h"

namespace kessfall {
namespace {

constexpr float kReach = 5;
constexpr float kRetrySeconds = 1;

}  // namespace

// One tap may do both: press the button in reach and take the item in reach. Either may be null,
// and a dead player takes nothing but can still press.
void RoomTemplates::Update() {
  if (!Input::PointerDown()) return;
  if (const Ref<testhand> button = usehand ? usehand->GetComponent<testhand>() : nullptr) Press(*button);
  const Ref<ItemScript> item = pickuphand ? pickuphand->GetComponent<ItemScript>() : nullptr;
  if (item && item->CanBeTaken() && !Health::instance->HasDied()) Inventory::instance->AddItem(*item);
}

// The order of the tests decides: a door with a key code shows its keypad whatever the elevator
// does, and a travelling elevator is left alone. For a button with elevFloor 2 and a resting
// elevator whose i is 1, the last branch gives a hint and uses the door; with i at 2, the door is
// used only if it is not open yet.
void RoomTemplates::Press(testhand& button) {
  const Ref<DoorScript> door = button.door;
  const bool atStop = button.elevFloor != 0;
  if (!door) {
    ShowHint(button.key ? "game.ds.keyNothing" : "game.ds.buttonNothing");
  } else if (!door->keyCode.empty()) {
    ShowKeyPad(*door);
  } else if (door->elev && door->elev->IsTravelling()) {
    // A button whose elevFloor is 0 gets no answer here.
    if (atStop) ShowHint("game.elevator.a1");
  } else if (door->elev && door->elev->i == button.elevFloor) {
    if (!door->opened) door->UseDoor(true, false);
    ShowHint("game.elevator.a2");
  } else {
    if (door->elev && atStop) ShowHint("game.elevator.a3");
    door->UseDoor(false, false);
    // The other branches keep the hand, so the same button can be tapped again at once.
    DropHand();
    // A door that moves hands the marker back when it is done. After a refusal the player needs it just as much.
    if (door->en) button.Invoke(&testhand::CheckObstacle, kRetrySeconds);
  }
}

void RoomTemplates::ShowKeyPad(DoorScript& door) {
  // Set before the keypad appears, so that it does not come up with the previous door.
  keypadhud->door = door;
  keypadhud->Owner().SetActive(true);
}

void RoomTemplates::DropHand() {
  usehand = nullptr;
  if (const Ref<ttt> marker = ttt::HandMarker()) marker->objectToFollow = nullptr;
}

void RoomTemplates::DropPickUp() {
  pickuphand = nullptr;
  if (const Ref<ttt> marker = ttt::PickUpMarker()) marker->ShowPickUpObject(nullptr, "");
}

void RoomTemplates::handDistanceAutoChecker() {
  const Ref<GameObject> player = FindWithTag(tags::kPlayer);
  const auto outOfReach = [&](const Ref<GameObject>& target) {
    // A missing player or target counts as within reach, so nothing is dropped for it. The test is
    // strict: a target exactly 5 away is kept.
    return player && target && Distance(player->Position(), target->Position()) > kReach;
  };
  if (outOfReach(pickuphand)) DropPickUp();
  if (outOfReach(usehand)) DropHand();
}

}  // namespace kessfall
