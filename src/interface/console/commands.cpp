/*
 * Holds the table that links each typed word to its handler, and copies it into a controller. The
 * controller calls RegisterCommands while it is being built, so these commands are there before
 * the first line is run. The handlers share the Command signature of the header, and the two
 * defined here need nothing from the level themselves.
 */
#include "interface/console/commands.h"

#include "platform/core/log.h"

namespace kessfall::console {
namespace {

void pumpkin(const CommandCall& call) { call.Print("What pumpkin?"); }

// Prints the words alone, in the order of registration, without their descriptions. Each word
// takes an entry of its own in the scrollback.
void help(const CommandCall& call) {
  for (const CommandRegistration& registration : call.Console().Commands()) {
    call.Print("{}", registration.command);
    Log::Info("Help displayed");
  }
}

// Words must be in lower case, because the controller lowers what was typed and then looks for an
// exact match: ENABLE173 finds enable173. Were a word listed twice, the first row would win. The
// strings may be built only as the program starts, so a controller that is itself a static object
// in another source file could read the table too early.
const CommandRegistration kCommands[] = {
    {"teleport", teleport, "Moves the player into the room of that name."},
    {"096state", state_096, "Where 096 is, and whether it is angry."},
    {"reset096", reset_096, "Calms 096."},
    {"106speed", speed_106, "Sets the speed of 106."},
    {"106state", state_106, "Where 106 is, and whether it is contained."},
    {"enable106", enable_106, "Lets 106 hunt again."},
    {"disable106", disable_106, "Contains 106."},
    {"173speed", speed_173, "Sets the statue's speed."},
    {"173state", state_173, "Where the statue is, and whether it is boxed."},
    {"enable173", enable_173, "Sets the statue free, somewhere near."},
    {"disable173", disable_173, "Takes the statue out of the facility."},
    {"asd", asd, "God mode and free flight."},
    {"asd2", asd2, "God mode and tireless sprinting, without the statue and 106."},
    {"brightness", brightness, "Shows or sets the brightness."},
    {"camerafog", cameraFog, "Shows or sets where the fog starts and ends."},
    {"camerapick", cameraPick, "Names the model in the middle of the screen."},
    {"status", status, "The player's place and meters."},
    {"godmode", godmode, "Switches damage off and on."},
    {"noclip", noclip, "Switches free flight."},
    {"noclipspeed", noclipSpeed, "Shows or sets the speed of free flight."},
    {"infinitestamina", infinitystamina, "Switches tireless sprinting."},
    {"notarget", notarget, "Switches whether creatures ignore the player."},
    {"stopsound", stopsound, "Stops every sound."},
    {"showfps", showfps, "Switches the frame counter."},
    {"heal", heal, "Clears blood loss and injuries."},
    {"kill", kill, "Kills the player."},
    {"revive", revive, "Stands the player up again."},
    {"infect", infect, "Sets the player's infection."},
    {"injure", injure, "Sets the player's injuries."},
    {"sanic", sanic, "Switches double speed."},
    {"spawnitem", spawnitem, "Lays an item at the player's feet."},
    {"itemlist", itemlist, "Lists the items."},
    {"spawn", spawnnpc, "Puts a creature where the player stands."},
    {"npclist", npclist, "Lists the creatures."},
    {"ending", ending, "Shows the ending a1, a2, b1, b2 or b3."},
    {"toggle_warhead_lever", warheadLever, "Arms or disarms the warheads."},
    {"unlockexits", unlockExits, "Connects the gates' doors to their buttons."},
    {"tp", tpToMtf, "Moves the player to the task force."},
    {"tele", tele, "Moves the player to x y z."},
    {"weed", weed, "Scatters joints around the player."},
    {"pumpkin", pumpkin, "Asks after the pumpkin."},
    {"help", help, "Lists the commands."},
};

}  // namespace

void RegisterCommands(ConsoleController& controller) {
  // The three names follow the order of CommandRegistration's fields. registerCommand takes its
  // strings by value, so the controller owns copies.
  for (const auto& [word, handler, description] : kCommands) controller.registerCommand(word, handler, description);
}

}  // namespace kessfall::console
