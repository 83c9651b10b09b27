/*
 * Carries out a goal by planning one errand at a time, doing it, and planning again from the level
 * as it then stands. DoNextErrand() picks the errand and walks its legs through Follow(), and the
 * taking, pulling and tapping come after the last leg. Helpers report failure by throwing, and
 * Accomplish() catches that, pauses and plans afresh, so no half-done route is resumed.
 * Presenting() wraps the use of doors that may want an item in hand.
 */
#include "drive/way/pilot.h"

#include <algorithm>

#include "devices/door.h"
#include "devices/door_button.h"
#include "devices/elevator.h"
#include "devices/lever.h"
#include "drive/playing.h"
#include "drive/way/obedient_subject.h"
#include "facility/level_hub.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/widget.h"
#include "player/health.h"
#include "player/inventory/inventory.h"
#include "player/player.h"

namespace kessfall::drive {
namespace {

/// Rooms have scenes that shut their doors for a while, so a failure is tried again after a pause.
constexpr int kMostSetbacks = 12;
constexpr double kPatienceSeconds = 4;
constexpr double kLongestRideSeconds = 20;
constexpr double kSettleSeconds = 0.3;
constexpr double kDoorSeconds = 1.6;
constexpr int kPressesForACab = 5;

/// The one outside the cab, or inside it.
testhand& ElevatorButton(const DoorScript& door, bool outside) {
  // A nonzero elevFloor marks a button outside the cab.
  for (const Ref<testhand>& button : door.GetComponentsInChildren<testhand>()) {
    if ((button->elevFloor != 0) == outside) return *button;
  }
  throw std::runtime_error(door.Name() + " lacks a button");
}

}  // namespace

void Pilot::Accomplish(const Errand& goal) {
  if (RoomTemplates::instance->intro) {
    ObedientSubject(driver_).PlayThrough();
    steps_.emplace_back("live through the opening");
  }
  // Only setbacks in a row count, since a finished errand resets them: twelve are waited out and
  // the thirteenth gives up. Death gives up at once.
  for (int setbacks = 0;;) {
    try {
      if (DoNextErrand(goal)) return;
      setbacks = 0;
    } catch (const std::runtime_error& failure) {
      Log::Info("Autoplay is held up: {}", failure.what());
      if (++setbacks > kMostSetbacks || !Health::instance || Health::instance->IsDead()) {
        throw std::runtime_error(fmt::format("{}, after: {}", failure.what(), fmt::join(steps_, ", ")));
      }
      // A throw inside the `use` of Presenting() skips its closing Tab, so an item still in hand
      // is put away here before the next try.
      if (Inventory::instance->useitem) PressKey(driver_, Key::kTab);
      driver_.Wait(kPatienceSeconds);
    }
  }
}

bool Pilot::DoNextErrand(const Errand& goal) {
  const Means means = Means::Now();
  const Vec3 here = PlayerObject().Position();
  // The goal is looked for alone first, so another errand is done only while the goal can't be
  // reached.
  auto next = NearestErrand(map_, here, means, {goal});
  if (!next) next = NearestErrand(map_, here, means, OpeningErrands(means));
  if (!next)
    throw std::runtime_error(fmt::format("there is no way on from {} at {:.2f} {:.2f} {:.2f}",
                                         RoomTemplates::instance->roomName, here.x, here.y, here.z));

  const auto& [errand, legs] = *next;
  for (const Leg& leg : legs) Follow(leg);
  if (errand.kind == Errand::Kind::kTake) Take(*errand.thing->GetComponent<ItemScript>());
  if (errand.kind == Errand::Kind::kPull) Pull(*errand.thing->GetComponent<Lever>());
  if (errand.kind == Errand::Kind::kTap) Tap();
  driver_.Wait(kSettleSeconds);
  steps_.push_back(errand.what);
  // Errands are told apart by their text, so another errand worded like the goal would end the run
  // too.
  return errand.what == goal.what;
}

void Pilot::Follow(const Leg& leg) {
  if (leg.kind == Leg::Kind::kElevator) Ride(*leg.door);
  if (leg.kind == Leg::Kind::kForest) CrossForest(*leg.door);
  if (leg.kind == Leg::Kind::kDoor && !leg.door->opened) Presenting(*leg.door, [&] { walker_.Open(*leg.door); });
  walker_.WalkTo(leg.to);
}

void Pilot::Ride(DoorScript& door) {
  const Ref<Elevator> elevator = door.elev;
  const auto awaitTheCab = [&] {
    driver_.WaitUntil([&] { return !elevator->IsTravelling(); }, kLongestRideSeconds, "the elevator");
    driver_.Wait(kDoorSeconds);
  };
  if (elevator->IsTravelling()) awaitTheCab();
  // An open door is taken to mean that the cab is here, so the outside button is pressed only at a
  // shut one.
  if (!door.opened) {
    Presenting(door, [&] { walker_.Press(ElevatorButton(door, true)); });
    awaitTheCab();
  }
  walker_.WalkTo((elevator->door1 == door ? elevator->point1 : elevator->point2)->Position());
  // A door that a soldier has opened won't call the cab until it has shut by itself again.
  for (int press = 0; !elevator->IsTravelling(); ++press) {
    // At most five presses are made, with a pause before each but the first. The loop looks at the
    // cab once more after the fifth before this throws.
    if (press == kPressesForACab) throw std::runtime_error("the elevator does not move");
    if (press > 0) driver_.Wait(kPatienceSeconds);
    Presenting(door, [&] { walker_.Press(ElevatorButton(door, false)); });
  }
  awaitTheCab();
}

void Pilot::CrossForest(DoorScript& entrance) {
  Presenting(entrance, [&] { walker_.Press(*entrance.GetComponentInChildren<testhand>()); });
  const auto distanceTo = [](const Ref<DoorScript>& door) {
    // Doors that aren't such an exit measure 0, so the maximum falls on the farthest forest door
    // with a key above 1. ItemFor() names nothing for those, hence the bare Press() below.
    return door->zrn860door && door->key > 1 ? Distance(door->Position(), PlayerObject().Position()) : 0;
  };
  const Ref<DoorScript> farExit = std::ranges::max(FindComponents<DoorScript>(), {}, distanceTo);
  walker_.Press(*farExit->GetComponentInChildren<testhand>());
}

void Pilot::Take(ItemScript& item) {
  const Ref<GameObject> wanted = item.Owner();
  driver_.Wait(kSettleSeconds);
  // Something that lies beside it may have the marker first.
  while (wanted && wanted->IsActive()) {
    const Ref<GameObject> marked = RoomTemplates::instance->pickuphand;
    if (!marked) throw std::runtime_error(wanted->Name() + " is out of reach");
    Tap();
    // Each round either gets rid of the marked object or throws, so neighbours picked up first
    // can't keep the loop going forever.
    if (marked && marked->IsActive()) throw std::runtime_error(marked->Name() + " could not be picked up");
  }
}

void Pilot::Pull(Lever& lever) {
  const Ref<Lever> watched = lever;
  const float before = lever.rotationX;
  walker_.LookAt(lever.Position());
  driver_.Wait(kSettleSeconds);
  Tap();
  // Any change of angle counts as success, and so does a lever that is gone after the tap.
  if (watched && watched->rotationX == before) throw std::runtime_error(watched->Owner().Path() + " does not move");
}

void Pilot::Presenting(const DoorScript& door, const std::function<void()>& use) {
  const std::string item = ItemFor(door, Means::Now());
  if (item.empty()) return use();

  const auto& cells = Inventory::instance->ics;
  const auto cell = std::ranges::find_if(cells, [&](const auto& each) { return each->used && each->name == item; });
  // Thrown before the inventory is opened, so there is nothing to close again.
  if (cell == cells.end()) throw std::runtime_error(fmt::format("{} wants {}", door.Name(), item));
  PressKey(driver_, Key::kTab);
  TapAt(driver_, (*cell)->GetComponent<Widget>()->ScreenPosition());
  use();
  // If `use` has already emptied the hand, another Tab would open the inventory instead.
  if (Inventory::instance->useitem) PressKey(driver_, Key::kTab);
}

void Pilot::Tap() { TapAt(driver_, Input::ScreenSize() / 2.0f); }

}  // namespace kessfall::drive
