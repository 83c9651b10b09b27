/*
 * Brings a running game to one of its endings. A table gives, for each number, what to prepare in
 * the level, which gate to leave by and which markers to walk to in its yard. PlayToEnding works
 * through these in that order, with the elevator ride between gate and yard, and then waits for
 * the end screen to name the ending. The errands go through the Pilot, while the driver runs the
 * frames of the waits.
 */
#include "drive/way/endings.h"

#include "creatures/zrn106.h"
#include "devices/door.h"
#include "devices/elevator.h"
#include "devices/lever.h"
#include "events/heavy/lure_chamber.h"
#include "events/heavy/warhead_room.h"
#include "facility/room.h"
#include "interface/end_screen.h"
#include "platform/scene/scene.h"
#include "player/first_person_controller.h"
#include "player/player.h"

namespace kessfall::drive {
namespace {

constexpr double kLongestLureSeconds = 60;
constexpr double kLongestEndingSeconds = 180;

template <class T>
T& Needed(std::string_view what) {
  // Inactive objects are searched too, so a thing counts as lacking only if the level doesn't have
  // it at all.
  const Ref<T> found = FindComponent<T>(Inactive::kInclude);
  if (!found) throw std::runtime_error(fmt::format("this facility has no {}", what));
  return *found;
}

void Capture106(Driver& driver, Pilot& pilot) {
  const Ref<ZRN106Room> chamber = Needed<ZRN106Room>("chamber for 106");
  const Ref<ZRN106AI> creature = Needed<ZRN106AI>("106");
  if (creature->captured) return;
  // The magnet has to be off before the lure and on again once 106 has come, so the same lever may
  // be pulled twice. One that is off already is left alone here.
  if (chamber->magnet->IsDown()) pilot.Accomplish(PullErrand("switch the magnet off", chamber->magnet->Owner()));
  Vec3 floorAtTheButton = Needed<ZRN106RoomButton>("lure").Position();
  // The button's own height is replaced by the chamber's, so that the errand leads to the floor
  // below it.
  floorAtTheButton.y = chamber->Position().y;
  pilot.Accomplish({"press the lure's button", Errand::Kind::kTap, nullptr, floorAtTheButton});
  driver.WaitUntil([&] { return chamber->cantrun; }, kLongestLureSeconds, "106 to come to the lure");
  pilot.Accomplish(PullErrand("switch the magnet on", chamber->magnet->Owner()));
  driver.WaitUntil([&] { return creature->captured; }, kLongestLureSeconds, "the magnet to hold 106");
}

template <bool kArmed>
void SetWarhead(Driver&, Pilot& pilot) {
  Lever& lever = *Needed<room2nuclear>("warhead").AWLever;
  // A pull moves the lever from where it is, so one that already stands right must not be touched.
  if (lever.IsUp() != kArmed)
    pilot.Accomplish(PullErrand(kArmed ? "arm the warhead" : "disarm the warhead", lever.Owner()));
}

struct Ending {
  void (*prepare)(Driver&, Pilot&);
  std::string_view gate;
  std::vector<std::string_view> walk;  ///< Markers of the yard.
};

// The index is the ending's number. The last two differ only in the walk, which goes on to one
// more marker for 4.
const Ending kEndings[kEndingCount] = {
    {nullptr, "GateAContDoor", {"BehindSideDoor", "CulvertMouth"}},
    {Capture106, "GateAContDoor", {"Terrace"}},
    {SetWarhead<false>, "GateBContDoor", {"Apron"}},
    {SetWarhead<true>, "GateBContDoor", {"Apron"}},
    {SetWarhead<true>, "GateBContDoor", {"Apron", "LastGate"}},
};

bool IsInControl() {
  return PlayerBody().IsRunning() && PlayerObject().GetComponent<FirstPersonController>()->IsRunning();
}

void CrossYard(Pilot& pilot, const GameObject& yard, const Ending& ending) {
  // A failed walk is passed over if the player has lost control or the ending is known; otherwise
  // the error goes on to the caller. The test is whether there is an ending, so number 0 counts
  // too.
  try {
    for (const std::string_view marker : ending.walk) pilot.Feet().WalkTo(yard.Find(marker)->Position());
  } catch (const std::runtime_error&) {
    // The last scene may take over before the walk is done.
    if (IsInControl() && !FindComponent<EndScreen>(Inactive::kInclude)->Ending()) throw;
  }
}

}  // namespace

int PlayToEnding(Driver& driver, Pilot& pilot, int number) {
  const Ending& ending = kEndings[number];
  // Looked up before the preparation, so that a missing gate fails at once and not after all the
  // errands.
  const auto gate = GateErrand(ending.gate);
  if (!gate) throw std::runtime_error(fmt::format("this facility has no {}", ending.gate));
  if (ending.prepare) ending.prepare(driver, pilot);
  pilot.Accomplish(*gate);

  const GameObject& room = FindObject(ending.gate)->GetComponentInParent<Rooms>()->Owner();
  pilot.Ride(*room.GetComponentInChildren<Elevator>()->door1);
  CrossYard(pilot, *room.Find("Yard"), ending);

  const Ref<EndScreen> screen = FindComponent<EndScreen>(Inactive::kInclude);
  driver.WaitUntil([&] { return screen->Ending().has_value(); }, kLongestEndingSeconds, "the ending");
  return *screen->Ending();
}

}  // namespace kessfall::drive
