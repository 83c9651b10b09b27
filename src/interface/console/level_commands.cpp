/*
 * Ends the game, sets the warheads and reconnects the exit doors on command. Each command looks up
 * what it acts on when it is called, and keeps nothing between calls.
 */
#include <algorithm>

#include "devices/door.h"
#include "devices/door_button.h"
#include "events/heavy/warhead_room.h"
#include "interface/console/commands.h"
#include "interface/death_screen.h"
#include "interface/end_screen.h"
#include "interface/pause_menu.h"
#include "platform/core/strings.h"

namespace kessfall::console {
namespace {

/// By the endings' numbers.
constexpr std::array<std::string_view, 5> kEndingWords = {"a1", "a2", "b3", "b2", "b1"};

}  // namespace

void ending(const CommandCall& call) {
  EndScreen& screen = Need(FindComponent<EndScreen>(), "End screen");
  if (screen.Ending()) return call.Print("The game has ended already.");
  const auto* word = std::ranges::find(kEndingWords, call.Count() > 0 ? Lowercase(call.Word(0)) : "");
  // First, since closing these brings the on-screen controls back.
  if (const auto pause = FindComponent<PauseMenu>()) pause->Resume();
  FindComponent<DieScreen>()->Hide();
  // The place in kEndingWords is the number: b1 stands at place 4, so Show gets 4. A missing or
  // unknown word gives 0, the same as a1.
  screen.Show(word == kEndingWords.end() ? 0 : static_cast<int>(word - kEndingWords.begin()));
}

void warheadLever(const CommandCall& call) {
  room2nuclear& room = Need(FindComponent<room2nuclear>(Inactive::kInclude), "Warhead room");
  // Both flags get one state, and without a word for on or off it is the opposite of AWEnabled,
  // whatever OWEnabled was.
  room.AWEnabled = room.OWEnabled = call.Switch("WARHEAD", room.AWEnabled);
}

void unlockExits(const CommandCall&) {
  for (const std::string_view name : {"GateAContDoor", "GateBContDoor"}) {
    const Ref<GameObject> gate = FindObject(name, Inactive::kInclude);
    // One gate may be absent without keeping the other from being connected.
    if (!gate) continue;
    for (const Ref<testhand>& button : gate->GetComponentsInChildren<testhand>())
      button->door = gate->GetComponent<DoorScript>();
  }
}

}  // namespace kessfall::console
