/*
 * Lets the console inspect the creatures, set their speeds, and put them away or bring them back.
 * The commands fetch what they need through Need, NeedAll or Number, which end them with a
 * refusal, before they change anything. asd2 treats the creatures as optional and refuses only for
 * lack of the player or the sprint meter.
 */
#include "creatures/statue/statue.h"
#include "creatures/zrn096.h"
#include "creatures/zrn106.h"
#include "facility/tags.h"
#include "interface/console/commands.h"
#include "player/health.h"
#include "player/sprint_meter.h"

namespace kessfall::console {
namespace {

constexpr std::string_view kStatue = "ZRN-173";
constexpr std::string_view k096 = "ZRN-096";
constexpr std::string_view k106 = "ZRN-106";

constexpr Vec3 kOutOfTheWay(-999);
/// The statue's usual speed of 10 stands for half a unit in each physics step.
constexpr float kStridePerSpeed = 0.05f;
/// Ten times the statue's usual speed.
constexpr float kFastestCreature = 100;

void PrintStatus(const CommandCall& call, std::string_view name, const Component& creature, std::string_view question,
                 bool answer) {
  const Vec3 position = creature.Position();
  // Goes out as a single log entry, so its three lines are kept or dropped together.
  call.Print("{} Status:\nCoordinates: {}, {}, {}\n{}: {}", name, position.x, position.y, position.z, question,
             answer ? "True" : "False");
}

// Inactive statues count as well, so one that is switched off can still be reached.
std::vector<Ref<ZRN173AI>> Statues() { return NeedAll<ZRN173AI>(kStatue, Inactive::kInclude); }

// Leaves the agent as it is; asd2 switches that off in a step of its own.
void Banish(ZRN173AI& statue) {
  statue.canMove = false;
  statue.Owner().SetPosition(kOutOfTheWay);
}

void Contain(ZRN106AI& creature) {
  creature.stop();
  creature.gotoplayer = false;
  creature.captured = true;
  creature.aud->Stop();
  creature.Owner().SetPosition(Vec3(0));
}

}  // namespace

void state_096(const CommandCall& call) {
  const ZRN096AI& creature = Need(FindComponent<ZRN096AI>(), k096);
  PrintStatus(call, k096, creature, "Angry", creature.angeredBool);
}

void reset_096(const CommandCall&) {
  for (const Ref<ZRN096AI>& creature : NeedAll<ZRN096AI>(k096)) creature->Calm();
}

// Sets one 106, the one that FindComponent returns, while enabling and disabling go through all
// that NeedAll finds.
void speed_106(const CommandCall& call) {
  Need(FindComponent<ZRN106AI>(), k106).speed = call.Number(0, 0, kFastestCreature);
}

void state_106(const CommandCall& call) {
  const ZRN106AI& creature = Need(FindComponent<ZRN106AI>(), k106);
  PrintStatus(call, k106, creature, "Contained", creature.captured);
}

void enable_106(const CommandCall& call) {
  for (const Ref<ZRN106AI>& creature : NeedAll<ZRN106AI>(k106)) creature->captured = false;
  call.Print("ZRN-106 Enabled.");
}

void disable_106(const CommandCall& call) {
  for (const Ref<ZRN106AI>& creature : NeedAll<ZRN106AI>(k106)) Contain(*creature);
  call.Print("ZRN-106 Disabled.");
}

void speed_173(const CommandCall& call) {
  // Read once before the loop, so a bad number leaves every statue unchanged.
  const float speed = call.Number(0, 0, kFastestCreature);
  for (const Ref<ZRN173AI>& statue : Statues()) {
    statue->speed = speed;
    // The agent gets the scaled value: a speed of 10 gives it 0.5, and the limit of 100 gives it
    // 5.
    statue->agent->speed = speed * kStridePerSpeed;
  }
}

void state_173(const CommandCall& call) {
  const ZRN173AI& statue = Need(FindComponent<ZRN173AI>(), kStatue);
  PrintStatus(call, kStatue, statue, "Contained", statue.captured);
}

void enable_173(const CommandCall& call) {
  const Vec3 point = Need(FindWithTag(tags::kStatuePoint), "Place for ZRN-173").Position();
  for (const Ref<ZRN173AI>& statue : Statues()) {
    // asd2 switches the agents off, so they are switched on again here before Warp.
    statue->agent->SetEnabled(true);
    statue->canMove = true;
    statue->Warp(point, true);
  }
  call.Print("ZRN-173 Enabled.");
}

void disable_173(const CommandCall& call) {
  for (const Ref<ZRN173AI>& statue : Statues()) Banish(*statue);
  call.Print("ZRN-173 Disabled.");
}

void asd2(const CommandCall&) {
  // Both lookups come before the first change, so if either fails nothing has been altered.
  Stamina& meter = Need(FindComponent<Stamina>(), "Sprint meter");
  Need(Health::instance, "Player").godmode = true;
  meter.infinityStamina = true;
  // Uses FindComponents in place of Statues, since having no statue is no reason to refuse here.
  for (const Ref<ZRN173AI>& statue : FindComponents<ZRN173AI>(Inactive::kInclude)) {
    Banish(*statue);
    statue->agent->SetEnabled(false);
  }
  for (const Ref<ZRN106AI>& creature : FindComponents<ZRN106AI>()) Contain(*creature);
}

}  // namespace kessfall::console
