/*
 * Checks once a second whether a lock-down still holds, and swaps two blinking objects while it
 * does. The first check that finds it over, with a player present, shows the all-clear and removes
 * the component, so a later lock-down doesn't bring the blinking back.
 */
#include "devices/monitors/lock_down_monitor.h"

#include "events/heavy/infection_chamber.h"
#include "facility/level_hub.h"
#include "platform/scene/scene.h"
#include "player/health.h"

namespace kessfall {
namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

KESSFALL_COMPONENT(LockDownMonitor);

void LockDownMonitor::Describe(Fields& fields) {
  fields.Required("m1", m1);
  fields.Required("m2", m2);
  fields.Required("clear", clear);
  fields.Required("zone", zone);
}

void LockDownMonitor::Start() { InvokeRepeating(&LockDownMonitor::miniUpdate, kBlinkSeconds, kBlinkSeconds); }

void LockDownMonitor::miniUpdate() {
  // Until there is a player, the infection chamber may be yet to be placed.
  if (!Health::instance || IsLockedDown()) {
    ChangeMat();
    return;
  }
  m1->SetActive(false);
  m2->SetActive(false);
  clear->SetActive(true);
  Destroy(this);
}

bool LockDownMonitor::IsLockedDown() const {
  if (zone == 1) return RoomTemplates::instance->lczlockdown;
  // The chamber counts even while its object is inactive; without one there is no lock-down.
  const Ref<ZRN008> chamber = FindComponent<ZRN008>(Inactive::kInclude);
  return chamber && !chamber->closed;
}

void LockDownMonitor::ChangeMat() {
  // Exactly one is on afterwards, whatever the start: if both were off, m2 stays off and m1 comes
  // on.
  m2->SetActive(m1->IsActiveSelf());
  m1->SetActive(!m2->IsActiveSelf());
}

}  // namespace kessfall
