/*
 * Console commands that read or change the player's own state: health, flight, stamina, infection
 * and a status report. Each finds its component afresh through Need and then writes its fields or
 * calls its methods, so nothing is kept between commands. The on-off commands hand the current
 * value to call.Switch and act on what it returns.
 */
#include "events/heavy/infection_chamber.h"
#include "facility/level_hub.h"
#include "interface/console/commands.h"
#include "interface/death_screen.h"
#include "player/blink.h"
#include "player/free_flight.h"
#include "player/health.h"
#include "player/sprint_meter.h"
#include "shell/texts/game_language.h"

namespace kessfall::console {
namespace {

// The status report multiplies its blink and stamina readings by this: a reading of 20 prints as
// 100.
constexpr int kPercentPerCell = 5;
/// Forty times the usual speed of free flight, in units a frame.
constexpr float kFastestFlight = 10;
/// Far beyond what kills.
constexpr float kMostInjuries = 100;
constexpr float kFullInfection = 100;

Health& PlayerHealth() { return Need(Health::instance, "Player"); }
NoclipController& Flight() { return Need(FindComponent<NoclipController>(), "Player"); }
Stamina& SprintMeter() { return Need(FindComponent<Stamina>(), "Sprint meter"); }

}  // namespace

void godmode(const CommandCall& call) {
  Health& health = PlayerHealth();
  health.godmode = call.Switch("GODMODE", health.godmode);
}

void notarget(const CommandCall& call) { Health::notarget = call.Switch("NOTARGET", Health::notarget); }

void noclip(const CommandCall& call) {
  NoclipController& flight = Flight();
  call.Switch("NOCLIP", flight.noclipEnabled) ? flight.EnableNoclip() : flight.DisableNoclip();
}

void noclipSpeed(const CommandCall& call) {
  if (call.Count() == 0) return call.Print("Noclip speed: {}, default: 0.25", Flight().speed);
  Flight().speed = call.GroupedNumber(0, 0, kFastestFlight);
}

void infinitystamina(const CommandCall& call) {
  // When words were given but OnOrOff yields nothing true, the command ends before the meter is
  // touched. Without words it goes on to Switch.
  if (call.Count() > 0 && !call.OnOrOff()) return;
  Stamina& meter = SprintMeter();
  meter.infinityStamina = call.Switch("INFINITESTAMINA", meter.infinityStamina);
}

void sanic(const CommandCall& call) {
  Stamina& meter = SprintMeter();
  meter.superman = !meter.superman;
  // Read after the flip, so the message tells the new state.
  call.Print("{}", meter.superman ? "GOTTA GO FAST" : "WHOA SLOW DOWN");
}

void asd(const CommandCall&) {
  // Sets both rather than toggling them, so a second call leaves them on.
  PlayerHealth().godmode = true;
  Flight().EnableNoclip();
}

void heal(const CommandCall&) { PlayerHealth().HealFully(); }

void kill(const CommandCall&) {
  Health& health = PlayerHealth();
  // Cleared first, so that the death does not hang on godmode; this command does not turn it back
  // on.
  health.godmode = false;
  health.ChangeHealth(Health::kLethal, Localized("game.console.death"));
}

void revive(const CommandCall&) {
  // Hide lets the level run only if the death panel was up, so reviving from the pause menu's
  // console does not end the pause.
  PlayerHealth().Revive();
  FindComponent<DieScreen>()->Hide();
}

void injure(const CommandCall& call) { PlayerHealth().Injuries = call.Number(0, 0, kMostInjuries); }

void infect(const CommandCall& call) {
  const float infection = call.Number(0, 0, kFullInfection);
  // Inactive objects count too, so the infection can be set while its component's object is
  // switched off.
  Need(FindComponent<ZRN008>(Inactive::kInclude), "ZRN-008").infection = infection;
}

void status(const CommandCall& call) {
  const Vec3 position = PlayerHealth().Position();
  call.Print("Player status:\nPosition: {},{},{}\nRoom: {}\nBlink value: {}\nStamina value: {}", position.x, position.y,
             position.z, RoomTemplates::instance->roomName,
             Need(FindComponent<Blink>(), "Blink meter").m * kPercentPerCell, SprintMeter().m * kPercentPerCell);
}

}  // namespace kessfall::console
