/*
 * Puts the statue somewhere else without walking it there. One component checks every 5 seconds,
 * starting after 3, and moves a free statue either to a soldier, on a rare draw, or to a marked
 * point near a player who is more than 75 away. The other serves a direct order and goes through
 * Warp, which also frees the statue unless it is boxed.
 */
#include "creatures/statue/statue_relocation.h"

#include "creatures/senses.h"
#include "creatures/statue/statue.h"
#include "creatures/task_force/soldier.h"
#include "facility/level_hub.h"
#include "facility/tags.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kFirstCheckDelay = 3;
constexpr float kCheckPeriod = 5;
constexpr int kAmbushOdds = 50;
constexpr int kAmbushDraw = 2;
constexpr float kLeftBehind = 75;
constexpr float kNearestPoint = 25;
constexpr float kFarthestPoint = 50;

}  // namespace

KESSFALL_COMPONENT(ZRN173Teleport);
KESSFALL_COMPONENT(ZRN173TeleportTarget);

void ZRN173Teleport::Start() { InvokeRepeating(&ZRN173Teleport::Check, kFirstCheckDelay, kCheckPeriod); }

void ZRN173Teleport::Check() {
  // One value of the fifty from 0 to 49 matches, so the odds are 1 in 50 for each check.
  const bool ambush = Random::Range(0, kAmbushOdds) == kAmbushDraw;
  const Ref<ZRN173AI> statue = GetComponent<ZRN173AI>();
  if (!statue->canMove || statue->captured) return;
  if (ambush && RoomTemplates::instance->ntf_spawned) {
    if (const auto soldier = FindComponent<NTFAI_improved>()) Owner().SetPosition(soldier->Position());
    // An ambush draw ends the check even if no soldier was found, and the statue then stays where
    // it is.
    return;
  }

  const Ref<GameObject> player = FindPlayer();
  if (!player || Distance(player->Position(), Position()) <= kLeftBehind) return;
  std::vector<Ref<GameObject>> selected = FindAllWithTag(tags::kStatuePoint);
  std::erase_if(selected, [&](const Ref<GameObject>& point) {
    const Vec3 offset = point->Position() - player->Position();
    const float distance = glm::length(offset);
    // What stays lies less than 90 degrees off the way the statue faces, as measured from the
    // player, and strictly between 25 and 50 away: 30 passes, while 25 and 50 do not.
    return glm::dot(offset, Owner().Forward()) <= 0 || distance <= kNearestPoint || distance >= kFarthestPoint;
  });
  // With no fitting point the statue waits for the next check.
  if (!selected.empty()) Owner().SetPosition(Random::Pick(selected)->Position());
}

void ZRN173TeleportTarget::Teleport(const Ref<GameObject>& point, bool rotate) {
  if (!point) {
    Log::Error("No point attached!, ZRN173TeleportTarget Script");
    return;
  }
  const Ref<ZRN173AI> statue = FindComponent<ZRN173AI>();
  if (!statue) return;
  statue->Warp(point->Position(), true);
  if (rotate) statue->Owner().SetRotation(point->Rotation());
}

}  // namespace kessfall
