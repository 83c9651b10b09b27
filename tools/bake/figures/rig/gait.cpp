/*
 * Moves the feet of a stance through one cycle of steps. For a given phase, each foot is either on
 * the ground or in the air, and gets an offset, a pitch and a toe bend that are laid over its
 * reach target. Once all the targets are set, the body is lowered until the legs can span the
 * distance.
 */
#include "bake/figures/rig/gait.h"

namespace kessfall::bake {
namespace {

constexpr float kFlatAfter = 0.2f;       // Of the time on the ground.
constexpr float kHeelRisesAfter = 0.5f;  // Likewise.
constexpr float kFollowThrough = 0.35f;  // How much of the ground's speed a foot has as it leaves and lands.
constexpr float kStraightestLeg = 0.995f;

struct Footing {
  Vec3 offset{0};
  float pitch = 0;
  float toeBend = 0;
};

// `t` runs from 0 at landing to 1 at leaving. With a lead of 0.5 and a travel of 0.6, the foot
// slides evenly from 0.3 ahead to 0.3 behind.
Footing OnGround(const Gait& gait, float travel, float t) {
  const float rise = gait.push * Eased(Ease::kIn, Clamp01((t - kHeelRisesAfter) / (1 - kHeelRisesAfter)));
  const float landing = gait.strike * (1 - Eased(Ease::kOut, Clamp01(t / kFlatAfter)));
  return {{0, 0, travel * (gait.lead - t)}, rise - landing, rise};
}

Footing InAir(const Gait& gait, float travel, float t) {
  // The ground's speed, in travels per unit of air time. A contact of 0.6 gives 0.4 / 0.6, about
  // 0.67.
  const float groundRate = (1 - gait.contact) / gait.contact;
  // The subtracted curve is zero at both ends but has a slope of 1 there, so it shifts the foot's
  // speed on leaving and landing without moving the end points.
  const float progress = Eased(Ease::kSmooth, t) - kFollowThrough * groundRate * t * (1 - t) * (1 - 2 * t);
  const float early = t * (1 - t) * (1 - t) * 27 / 4;  // Peaks at 1, a third of the way.
  // Starts at `lead - 1`, where the ground phase ends, and finishes at `lead`, where the next one
  // starts, so the foot does not jump.
  return {{0, gait.lift * std::sin(kPi * t) + gait.kick * early, travel * (gait.lead - 1 + progress)},
          glm::mix(gait.push, -gait.strike, Eased(Ease::kSmooth, t)),
          gait.push * (1 - Eased(Ease::kSmooth, Clamp01(2 * t)))};
}

void LowerBodyToFeet(Stance& stance, const Skeleton& skeleton, const std::vector<int>& feet) {
  const Pose placed = skeleton.ToFigureSpace(stance.pose);
  float drop = 0;
  for (const int foot : feet) {
    const Limb leg(skeleton, foot);
    // Counting the leg as slightly shorter than it is keeps the knee from locking straight.
    const float length = (glm::length(leg.upperSpan) + glm::length(leg.lowerSpan)) * kStraightestLeg;
    const Vec3 span = placed[leg.upper].position - stance.reaches[foot].target.position;
    const float level = glm::length(Flattened(span));
    if (level >= length) throw std::runtime_error("the stride is too long for the legs");
    // A leg of length 1 with its foot 0.6 away on the level allows a hip height of 0.8, so a hip
    // at 0.9 asks for a drop of 0.1. The neediest leg decides, and starting from 0 means that the
    // body is not raised.
    drop = std::max(drop, span.y - std::sqrt(length * length - level * level));
  }
  stance.pose.front().position.y -= drop;
}

}  // namespace

void Gait::Describe(Fields& fields) {
  fields.Required("speed", speed);
  fields.Required("feet", feet);
  fields.Optional("contact", contact);
  fields.Optional("lift", lift);
  fields.Optional("kick", kick);
  fields.Optional("lead", lead);
  fields.Optional("strike", strike);
  fields.Optional("push", push);
  fields.Optional("heel", heel);
  fields.Optional("ball", ball);
  fields.Optional("event", event);
}

void Gait::Apply(Stance& stance, const Skeleton& skeleton, float cycleSeconds, float phase) const {
  // The distance a foot slides back during one contact: a speed of 1.5, a cycle of 1 second and a
  // contact of 0.6 give 0.9.
  const float travel = speed * cycleSeconds * contact;
  std::vector<int> bones;
  for (const auto& [name, landsAt] : feet) {
    // An unknown name becomes an index that no reach has, so it fails in the same check as a foot
    // that does not reach.
    const int foot = skeleton.Find(name).value_or(Bone::kNoParent);
    if (!stance.reaches.contains(foot)) throw std::runtime_error("the pose must give " + name + " a place to reach");
    bones.push_back(foot);

    // Wraps round the cycle: at phase 0.25, a foot that lands at 0.5 is at 0.75, so with a contact
    // of 0.6 it is 0.375 of the way through the air.
    const float t = glm::fract(phase - landsAt);
    const Footing footing =
        t < contact ? OnGround(*this, travel, t / contact) : InAir(*this, travel, (t - contact) / (1 - contact));
    BonePose& ankle = stance.reaches[foot].target;
    // The point on the sole to roll about, at ground level if the pose has the ankle at its
    // standing height: behind the ankle while the toes are up, otherwise ahead of it.
    const Vec3 pivot(0, -ankle.position.y, footing.pitch < 0 ? -heel : ball);
    const Quat rolled = ankle.rotation * Euler(footing.pitch, 0, 0);
    // Shifts the ankle so that the pivot stays where it was before the roll. Only then does the
    // offset move the whole foot.
    ankle = {ankle * pivot - rolled * pivot + footing.offset, rolled};
    for (size_t toe = 0; toe < skeleton.bones.size(); ++toe) {
      // Bends the foot's child bones back by as much as the heel has risen, so that the toes stay
      // flat on the ground.
      if (skeleton.bones[toe].parent == foot) stance.pose[toe].rotation *= Euler(-footing.toeBend, 0, 0);
    }
  }
  LowerBodyToFeet(stance, skeleton, bones);
}

std::vector<AnimationEvent> Gait::Footfalls(float cycleSeconds) const {
  std::vector<AnimationEvent> events;
  if (event.empty()) return events;
  // These come in order of foot name, not of time, so the caller has to sort them.
  for (const auto& [name, landsAt] : feet) events.push_back({glm::fract(landsAt) * cycleSeconds, event});
  return events;
}

}  // namespace kessfall::bake
