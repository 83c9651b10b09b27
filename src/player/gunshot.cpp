// What a bullet does to the player.
#include <array>
#include <span>

#include "facility/level_hub.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/player.h"
#include "player/sprint_meter.h"
#include "player/view/screen_shake.h"

namespace kessfall {
namespace {

constexpr float kShakeDegrees = 2;
constexpr float kShakeDuration = 0.1f;
/// From here on, a hit kills one time in two.
constexpr float kGraveInjuries = 5;
constexpr float kMostInjuriesAfterHit = 4;

enum class Blow { kFlesh, kJolts, kWinds, kKills };

// One possible outcome of a hit. Weights count relative to the table's total, so a table needs at
// least one positive weight.
struct Wound {
  int weight;
  Blow blow;
  std::string_view hint;
  float leastInjury, mostInjury;
};

constexpr std::array<Wound, 6> kAfterDroppingVest = {{
    {1, Blow::kKills, "", 0, 0},
    {1, Blow::kFlesh, "game.shoot.msg7", 0.8f, 1.2f},
    {1, Blow::kFlesh, "game.shoot.msg8", 0.8f, 1.2f},
    {1, Blow::kFlesh, "game.shoot.msg9", 0.8f, 1.2f},
    {1, Blow::kFlesh, "game.shoot.msg10", 0.8f, 1.2f},
    {1, Blow::kFlesh, "game.shoot.msg11", 2.5f, 4},
}};
// The weights add up to 8, so the first row comes up five times in eight.
constexpr std::array<Wound, 4> kWithoutVest = {{
    {5, Blow::kWinds, "game.shoot.msg1", 0.1f, 0.5f},
    {1, Blow::kFlesh, "game.shoot.msg2", 0.8f, 1.2f},
    {1, Blow::kFlesh, "game.shoot.msg3", 0.8f, 1.2f},
    {1, Blow::kWinds, "game.shoot.msg4", 1.2f, 1.6f},
}};
constexpr std::array<Wound, 2> kInVest = {{
    {1, Blow::kJolts, "game.shoot.msg5", 0.8f, 1.1f},
    {8, Blow::kFlesh, "game.shoot.msg6", 0.1f, 0.5f},
}};

std::span<const Wound> WoundsFor(int vest) {
  if (vest < kNoVest) return kAfterDroppingVest;
  if (vest == kNoVest) return kWithoutVest;
  return kInVest;
}

// Walks the table, taking off weights until the draw falls inside a row. In kWithoutVest a draw of
// 6 becomes 1 after the first row and 0 after the second, which picks the third. The draw stays
// below the total, and this keeps the walk inside the table.
const Wound& Draw(std::span<const Wound> wounds) {
  int total = 0;
  for (const Wound& wound : wounds) total += wound.weight;
  auto wound = wounds.begin();
  for (int draw = Random::Range(0, total); draw >= wound->weight; ++wound) draw -= wound->weight;
  return *wound;
}

void KnockBreathOut(Blow blow) {
  const Ref<Stamina> stamina = FindComponent<Stamina>();
  if (blow == Blow::kJolts) stamina->ChangeCurrentStamina(std::max(stamina->m - 1, 0));
  if (blow == Blow::kWinds) stamina->ChangeCurrentStamina(0);
}

}  // namespace

void Health::Shoot(float hitProb, bool /*particles*/, bool instaKill, const std::string& dmsg) {
  if (godmode) return;
  // This comes before the roll for a hit, so such a shot kills even when it misses. The shake and
  // the sound still depend on the roll.
  if (instaKill) Kill(dmsg);
  if (Random::Range(0.0f, 1.0f) > hitProb) return;
  GetComponentInChildren<ScreenShake>()->ShakeCamera(kShakeDegrees, kShakeDuration);
  PlayAtPlayer("SFX/General/BulletHit.ogg");
  if (died_) return;

  // Stored even if the player survives: a later death from bleeding passes an empty text to
  // CheckHealth and so shows this message.
  deathMSG = dmsg;
  const int vest = ItemsStatus::instance->wearingVest;
  const Wound& wound = Draw(WoundsFor(vest));
  if (wound.blow == Blow::kKills) {
    Kill(dmsg);
  } else {
    KnockBreathOut(wound.blow);
    ShowHint(wound.hint);
    Injuries += Random::Range(wound.leastInjury, wound.mostInjury);
  }
  // The test must precede the cap, which would otherwise hide grave injuries. Injuries of 3.9 plus
  // 1.2 make 5.1, so there is an even chance of death, and a survivor goes on with 4.
  if (vest >= kNoVest && Injuries >= kGraveInjuries && Random::Range(1, 3) == 1) Kill(dmsg);
  Injuries = std::min(Injuries, kMostInjuriesAfterHit);
}

}  // namespace kessfall
