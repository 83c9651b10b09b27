/*
 * Moves the statue one physics step at a time towards Destino, without a planned route. RayPath
 * picks the direction: straight on while the way is free, or along the surface it has met, which
 * bloqueado remembers from step to step until SlideOn finds a way out. FixedUpdate then shortens
 * the step near the target, checks for floor where it would end, and only then moves the
 * controller.
 */
#include "creatures/statue/statue_mover.h"

#include <algorithm>

namespace kessfall {
namespace {

constexpr float kFeelerHeight = 0.5f;
constexpr float kNearest = 1;
constexpr float kRightAngle = 90;
/// The steepest stairs go down by no more than this in a step.
constexpr float kStepDown = 0.6f;
constexpr float kFloorProbeHeight = 1;
constexpr float kFloorProbeReach = 6;

}  // namespace

std::optional<Vec3> FloorBelow(const Vec3& from, float reach) {
  const auto hit = Physics::Raycast(from, -kUp, reach, {Layer::kDefault});
  return hit ? std::optional(hit->point) : std::nullopt;
}

KESSFALL_COMPONENT(ZRN173Mover);

void ZRN173Mover::Describe(Fields& fields) {
  fields.Optional("layer", layer);
  fields.Optional("speed", speed);
  fields.Optional("margenColision", margenColision);
  fields.State("Destino", Destino);
  fields.State("bloqueado", bloqueado);
}

void ZRN173Mover::FixedUpdate() {
  if (!Destino || stepsLeft == 0) return;
  // A count below 0 never runs down. The count drops even if the floor check then cancels the
  // step, because it measures time and not distance.
  if (stepsLeft > 0) --stepsLeft;
  Vec3 step = Flattened(RayPath(*Destino)) * speed;
  // The dead have no collider, and it would come to stand in its victim's view.
  const float gap = glm::length(Flattened(Destino->Position() - Position())) - kNearest;
  // RayPath may have just changed bloqueado, so this must come after it. From 1.3 away the gap is
  // 0.3, which cuts a step of 0.5 to 0.3; at 1 or nearer nothing is left. A sliding step stays
  // whole, as it doesn't lead at the target.
  if (!bloqueado) step = MoveTowards(Vec3(0), step, std::max(gap, 0.0f));
  // A room that is switched off has no floor, and no walls to stop it either.
  if (!FloorBelow(Position() + step + kUp * kFloorProbeHeight, kFloorProbeReach)) return;
  controller->Move(step - kUp * kStepDown);
}

std::optional<RaycastHit> ZRN173Mover::Feel(const Vec3& origin, const Vec3& direction) const {
  return Physics::Raycast(origin, direction, margenColision, layer);
}

Vec3 ZRN173Mover::RayPath(const GameObject& destino) {
  const Vec3 origin = Position() + kUp * kFeelerHeight;
  const Vec3 desired = Normalized(destino.Position() - origin);
  if (bloqueado) return SlideOn(origin, desired, destino);

  const auto hit = Feel(origin, desired);
  if (!hit || &hit->Object() == &destino) return desired;
  bloqueado = true;
  direccionBloqueo = -hit->normal;
  direccionEscape = glm::cross(hit->normal, kUp);
  // Of the two ways along the surface, this keeps the one nearer to the target. With normal (-1,
  // 0, 0) the cross product is (0, 0, -1); if the target lies towards (0.8, 0, 0.6), that is over
  // 90 degrees off and is flipped.
  if (Angle(desired, direccionEscape) >= kRightAngle) direccionEscape = -direccionEscape;
  return direccionEscape;
}

Vec3 ZRN173Mover::SlideOn(const Vec3& origin, const Vec3& desired, const GameObject& destino) {
  // The order matters: a clear line to the target ends the slide first, then the end of the
  // obstacle does if nothing is ahead, and only an obstacle still felt can turn the slide round. A
  // target without a collider is never hit here, so the later tests must end the slide.
  const auto first = Physics::Linecast(origin, destino.Position(), layer);
  if (first && &first->Object() == &destino) {
    bloqueado = false;
  } else if (!Feel(origin, direccionBloqueo)) {
    bloqueado = Feel(origin, desired).has_value();
  } else if (Feel(origin, direccionEscape)) {
    direccionEscape = -direccionEscape;
  }
  return bloqueado ? direccionEscape : desired;
}

}  // namespace kessfall
