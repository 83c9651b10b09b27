// `wayout [ITEM]` works out, without playing, whether a gate can be reached from where the player is. Given an item's
// id, it does so as if no such item lay anywhere.
#include "drive/command.h"
#include "drive/way/errands.h"
#include "player/player.h"
#include "shell/menu/seed_text.h"

namespace kessfall::drive {
namespace {

Json WayOut(Driver&, Arguments& arguments) {
  const std::string withheld = arguments.AtEnd() ? "" : "take " + arguments.Word("an item");
  arguments.End();

  std::vector<Errand> gates;
  for (const char* door : {"GateAContDoor", "GateBContDoor"}) {
    if (const auto gate = GateErrand(door)) gates.push_back(*gate);
  }
  Vec3 position = PlayerObject().Position();
  Means means = Means::Now();
  LevelMap map;
  std::vector<std::string> steps;
  while (true) {
    std::vector<Errand> errands = OpeningErrands(means);
    std::erase_if(errands, [&](const Errand& errand) { return errand.what == withheld; });
    errands.insert(errands.end(), gates.begin(), gates.end());
    const auto next = NearestErrand(map, position, means, errands);
    if (!next) throw std::runtime_error(fmt::format("there is no way on after: {}", fmt::join(steps, ", ")));

    const Errand& errand = next->first;
    steps.push_back(errand.what);
    if (!errand.gain) return {{"steps", steps}};
    errand.gain(means);
    position = errand.place;
  }
}

Json Seeds(Driver&, Arguments& arguments) {
  arguments.End();
  return {{"seeds", EveryRandomSeed()}};
}

const Commands kCommands{{"wayout", WayOut}, {"seeds", Seeds}};

}  // namespace
}  // namespace kessfall::drive
