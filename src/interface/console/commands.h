// The console's commands. The table in commands.cpp gives each its word, and says what it does.
#pragma once

#include "interface/console/command_call.h"

namespace kessfall::console {

void RegisterCommands(ConsoleController& controller);

using Command = void(const CommandCall& call);

// player_commands.cpp
Command godmode, notarget, noclip, noclipSpeed, infinitystamina, sanic, asd, heal, kill, revive, injure, infect, status;
// travel_commands.cpp
Command teleport, tele, tpToMtf;
// creature_commands.cpp
Command state_096, reset_096, speed_106, state_106, enable_106, disable_106;
Command speed_173, state_173, enable_173, disable_173, asd2;
// spawn_commands.cpp
Command spawnitem, itemlist, spawnnpc, npclist, weed;
// view_commands.cpp
Command brightness, cameraFog, cameraPick, showfps, stopsound;
// level_commands.cpp
Command ending, warheadLever, unlockExits;

}  // namespace kessfall::console
