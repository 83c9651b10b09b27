/*
 * Changes the player's injuries, blood loss and other states when a kit is applied, and picks the
 * hint that tells the result. Two of the kits work out the new state directly, while the other two
 * draw a row from a table of outcomes and pass it to `Apply`. The functions work on
 * `Health::instance`, which has to exist before they are called.
 */
#include "player/inventory/first_aid.h"

#include <algorithm>
#include <array>

#include "facility/level_hub.h"
#include "facility/places.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/player.h"
#include "player/sprint_meter.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kScratches = 0.5f;
constexpr float kBleeding = 1;
/// An ordinary kit can't bring worse injuries than these below them.
constexpr float kSevere = 2.5f;
constexpr float kTornOpen = 3.5f;
constexpr float kGiddyBlur = 0.8f;

struct Outcome {
  void (*effect)(Health&);
  std::string_view hint;
};

void Quicken(Health& health) {
  FindComponent<Stamina>()->SuperMan(true);
  health.GetComponent<FirstPersonController>()->m_WalkSpeed *= 3;
}

void StingEyes(Health&) {
  const Ref<Blink> eyes = FindComponent<Blink>();
  eyes->BlinkEffect = 0.6f;
  eyes->BlinkEffectTimer = static_cast<float>(Random::Range(20, 30));
}

void HealSomewhat(Health& health) {
  const float injuries = Random::Range(0.5f, 3.5f);
  health.Heal(Random::Range(10.0f, 100.0f), injuries);
}

void RefillAndDaze(Health& health) {
  health.Bloodloss = 0;
  HoldBlur(kGiddyBlur);
}

// Shows its own message in both branches, which is why its row in the table has an empty hint. In
// the three listed rooms the player stays and gets severe injuries instead.
void SendToPocket(Health& health) {
  constexpr std::array kOutOfItsReach = {places::kMaskDimension, places::kGateA, places::kGateB};
  if (std::ranges::count(kOutOfItsReach, RoomTemplates::instance->roomName) == 0) {
    return health.TeleportToPDNoAnim(Localized("game.inv.veryfinefirstaid.a5"));
  }
  health.Injuries = kSevere;
  ShowHint("game.inv.veryfinefirstaid.a1");
}

// The blur row stands twice, so it takes two of the six places in the draw.
constexpr std::array<Outcome, 6> kBlueOutcomes = {{
    {Quicken, "game.inv.firstaid2.a1"},
    {[](Health&) { HoldBlur(kGiddyBlur); }, "game.inv.veryfinefirstaid.a4"},
    {[](Health&) { HoldBlur(kGiddyBlur); }, "game.inv.veryfinefirstaid.a4"},
    {StingEyes, ""},
    {[](Health& health) { health.HealFully(); }, "game.inv.firstaid2.a2"},
    {[](Health& health) { health.Injuries = kTornOpen; }, "game.inv.firstaid2.a3"},
}};

constexpr std::array<Outcome, 5> kVeryFineOutcomes = {{
    {[](Health& health) { health.Injuries = kTornOpen; }, "game.inv.veryfinefirstaid.a1"},
    {[](Health& health) { health.HealFully(); }, "game.inv.veryfinefirstaid.a2"},
    {HealSomewhat, "game.inv.veryfinefirstaid.a3"},
    {RefillAndDaze, "game.inv.veryfinefirstaid.a4"},
    {SendToPocket, ""},
}};

void Apply(const Outcome& outcome) {
  outcome.effect(*Health::instance);
  if (!outcome.hint.empty()) ShowHint(outcome.hint);
}

}  // namespace

void ApplyKit() {
  Health::instance->Heal(static_cast<float>(Random::Range(10, 20)), 0);
  float& injuries = Health::instance->Injuries;
  // The first branch never goes below `kSevere`: 3.0 less a draw of 0.6 would be 2.4 and is raised
  // to 2.5. Exactly 2.5 falls to the next branch, so a second kit can go on from there.
  if (injuries > kSevere) {
    injuries = std::max(injuries - Random::Range(0.3f, 0.7f), kSevere);
    ShowHint("game.inv.firstaid.a1");
  } else if (injuries >= kBleeding) {
    injuries = std::max(injuries - Random::Range(0.5f, 1.0f), kScratches);
    // Read after the reduction, so the hint fits the new state: 1.2 less 0.8 is raised to 0.5 and
    // shows a3.
    ShowHint(injuries >= kBleeding ? "game.inv.firstaid.a2" : "game.inv.firstaid.a3");
  } else {
    // The hint has to be chosen before the assignment below, which would make this comparison
    // always false.
    ShowHint(injuries > kScratches ? "game.inv.firstaid.a4" : "game.inv.firstaid.a5");
    injuries = kScratches;
  }
}

void ApplyFineKit() {
  Health& health = *Health::instance;
  health.Heal(health.Bloodloss, 2);
  // Judged after the healing: exactly 0 gives a1, 1 or more gives a2, and what lies between, such
  // as 0.4, gives a3.
  const int verdict = health.Injuries == 0 ? 1 : health.Injuries >= kBleeding ? 2 : 3;
  ShowHint(fmt::format("game.inv.finefirstaid.a{}", verdict));
}

void ApplyBlueKit() { Apply(Random::Pick(kBlueOutcomes)); }

void ApplyVeryFineKit() { Apply(Random::Pick(kVeryFineOutcomes)); }

}  // namespace kessfall
