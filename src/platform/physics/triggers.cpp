/*
 * Compares the trigger overlaps found now with those remembered from earlier steps, and turns the
 * differences into exit, enter and stay calls. The search tests each mover against the triggers
 * near it. The step updates its memory and queues all events before the first call goes out, so
 * behaviours that change the scene cannot disturb the comparison.
 */
#include "platform/physics/triggers.h"

#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/physics/simulation.h"
#include "platform/scene/behaviour.h"

namespace kessfall {
namespace {

using Event = void (Behaviour::*)(Collider&);

void Tell(const GameObject& object, Event event, Collider& other) {
  // By index, since a behaviour may add another.
  for (size_t i = 0; i < object.Components().size() && object.IsActive(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(object.Components()[i].get())) {
      behaviour->Guard([&] { (behaviour->*event)(other); });
    }
  }
}

}  // namespace

Triggers::Visits Triggers::FindVisits() {
  Simulation& simulation = Simulation::Current();
  Visits found;
  for (const auto& [serial, mover] : simulation.movers) {
    // The cast is unchecked, so movers must have convex shapes.
    const auto& shape = static_cast<const btConvexShape&>(*mover->Rigid().getCollisionShape());
    const btTransform& pose = mover->Rigid().getWorldTransform();
    for (Body* body : simulation.BodiesNear(BoundsOf(shape, pose))) {
      Collider& trigger = body->collider;
      if (!trigger.IsTrigger() || trigger.Owner().IsWithin(mover->collider.Owner())) continue;
      if (!Overlaps(shape, pose, *body)) continue;
      // The trigger's serial comes first in the key, so the map puts visits in trigger order
      // although the loop runs by mover.
      found[{trigger.Serial(), serial}] = {trigger, mover->collider, {body->spell, mover->spell}};
    }
  }
  return found;
}

void Triggers::Step() {
  const Visits current = FindVisits();
  std::vector<std::pair<Event, Visit>> events;

  std::erase_if(visits_, [&](const auto& entry) {
    const auto& [key, visit] = entry;
    if (!visit.trigger || !visit.visitor) return true;
    // A pair with one side switched off is kept without an exit. If both run again and are apart,
    // the exit comes then.
    if (!visit.trigger->IsRunning() || !visit.visitor->IsRunning() || current.contains(key)) return false;
    events.emplace_back(&Behaviour::OnTriggerExit, visit);
    return true;
  });
  for (const auto& [key, visit] : current) {
    // The exchange stores the new visit and returns the old one. A new key starts with spells (0,
    // 0), which NextSpell never gives out, so it enters; going from (3, 7) to (4, 7) enters again.
    if (std::exchange(visits_[key], visit).spells != visit.spells)
      events.emplace_back(&Behaviour::OnTriggerEnter, visit);
  }
  for (const auto& [key, visit] : current) events.emplace_back(&Behaviour::OnTriggerStay, visit);

  for (const auto& [event, visit] : events) {
    // An earlier event may have switched one of them off.
    if (!visit.trigger->IsRunning() || !visit.visitor->IsRunning()) continue;
    // Both objects hear of it, each given the other's collider.
    Tell(visit.trigger->Owner(), event, *visit.visitor);
    Tell(visit.visitor->Owner(), event, *visit.trigger);
  }
}

}  // namespace kessfall
