#include "platform/physics/character_controller.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/physics/simulation.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

/// Sinking in by less than this counts as touching.
constexpr float kSlack = 0.001f;
constexpr int kPushesPerStride = 8;
/// Surfaces that face less sideways than this can't be slid along, and less upwards can't be stood on.
constexpr float kLeastLean = 0.05f;

/// One move of a capsule among the things around it.
///
/// The capsule goes in strides of half its radius, so its axis never gets through a wall, and after each it is pushed
/// out of what it has sunk into: upwards by ground, and sideways by all else. A stride that can't be made good is not
/// taken.
class Passage {
 public:
  Passage(const CharacterController& character, std::vector<CharacterController::Touch>& touches)
      : character_(character),
        radius_(character.WorldRadius()),
        halfHeight_(character.WorldHeight() / 2),
        shape_(radius_, 2 * (halfHeight_ - radius_)),
        leastGroundNormal_(std::cos(glm::radians(character.slopeLimit))),
        center_(character.WorldCenter()),
        touches_(touches) {}

  const Vec3& Center() const { return center_; }

  /// Gets clear of scenery that has appeared around it. Others who walk into it don't push it, or they could push it
  /// through a wall: it only may not sink further into them.
  void GetClear() {
    Survey();
    for (Obstacle& obstacle : obstacles_) {
      if (!obstacle.piece.body->IsMover()) continue;
      if (const auto contact = obstacle.piece.ContactWith(shape_, ToBullet(center_, {})))
        obstacle.give = contact->depth;
    }
    for (int push = 0; push < kPushesPerStride; ++push) {
      const std::optional<Collision> collision = Deepest(center_);
      if (!collision) return;
      center_ += collision->normal * collision->depth;
    }
  }

  void Walk(const Vec3& motion) {
    const int strides = StridesFor(motion);
    for (int i = 0; i < strides; ++i) {
      const Vec3 stride = motion / static_cast<float>(strides);
      if (!TryStride(stride, Climb::kYes) && !TryStride(stride, Climb::kNo)) return;
    }
  }

  /// Returns whether it came to stand on something.
  bool RiseOrFall(float height) {
    const int strides = StridesFor(kUp * height);
    for (int i = 0; i < strides; ++i) {
      const size_t earlier = touches_.size();
      if (!TryStride(kUp * (height / static_cast<float>(strides)), Climb::kYes)) return height < 0;
      const auto below = [](const CharacterController::Touch& touch) { return touch.below; };
      if (height < 0 && std::any_of(touches_.begin() + earlier, touches_.end(), below)) return true;
    }
    return false;
  }

 private:
  enum class Climb { kNo, kYes };

  struct Obstacle {
    Piece piece;
    float give = 0;  ///< How far the capsule may sink into it.
  };

  struct Collision : Contact {
    Collider* collider;
  };

  int StridesFor(const Vec3& motion) const { return static_cast<int>(std::ceil(glm::length(motion) / (radius_ / 2))); }
  Bounds BoundsAt(const Vec3& center, float margin) const {
    return Bounds::Around(center, 2.0f * (Vec3(radius_, halfHeight_, radius_) + margin));
  }

  /// Gathers what the next stride and its pushes can reach, unless the last survey still covers that.
  void Survey() {
    const Bounds needed = BoundsAt(center_, radius_);
    if (surveyed_.Contains(needed.min) && surveyed_.Contains(needed.max)) return;
    surveyed_ = BoundsAt(center_, 2 * radius_);
    std::vector<Piece> pieces;
    for (Body* body : Simulation::Current().BodiesNear(surveyed_)) {
      const Collider& other = body->collider;
      if (other.IsTrigger() || other.Owner().IsWithin(character_.Owner()) || other.Ignores(character_)) continue;
      Piece::Gather(*body, surveyed_, pieces);
    }
    const std::vector<Obstacle> known = std::exchange(obstacles_, {});
    for (const Piece& piece : pieces) {
      const auto same = std::ranges::find(known, piece.body, [](const Obstacle& old) { return old.piece.body; });
      obstacles_.push_back({piece, same == known.end() ? 0 : same->give});
    }
  }

  std::optional<Collision> Deepest(const Vec3& center) const {
    const Bounds bounds = BoundsAt(center, -kSlack);
    const btTransform pose(btMatrix3x3::getIdentity(), ToBullet(center));
    std::optional<Collision> deepest;
    for (const auto& [piece, give] : obstacles_) {
      if (!piece.bounds.Intersects(bounds)) continue;
      std::optional<Contact> contact = piece.ContactWith(shape_, pose);
      if (!contact) continue;
      contact->depth -= give;
      if (contact->depth > (deepest ? deepest->depth : kSlack)) deepest = {*contact, &piece.body->collider};
    }
    return deepest;
  }

  bool TryStride(const Vec3& stride, Climb climb) {
    Survey();
    Vec3 center = center_ + stride;
    for (int push = 0; push < kPushesPerStride; ++push) {
      const std::optional<Collision> collision = Deepest(center);
      if (!collision) {
        center_ = center;
        return true;
      }
      const bool ground = climb == Climb::kYes && IsGround(*collision);
      touches_.push_back({collision->collider, collision->point, ground});
      const Vec3 sideways = Flattened(collision->normal);
      if (ground) {
        center.y += RiseOnto(*collision);
      } else if (glm::length(sideways) > kLeastLean) {
        center += sideways * (collision->depth / glm::dot(sideways, sideways));
      } else {
        return false;
      }
      if (Distance(center, center_) > 2 * radius_) return false;
    }
    return false;
  }

  /// A gentle slope, or the edge of a low step with a gentle slope on top.
  bool IsGround(const Contact& contact) const {
    const float feet = center_.y - halfHeight_;
    if (contact.normal.y < kLeastLean || contact.point.y > feet + character_.stepOffset) return false;
    if (contact.normal.y >= leastGroundNormal_) return true;
    constexpr float kPastTheEdge = 0.06f;
    constexpr float kProbeLength = 0.3f;
    const Vec3 top = contact.point - Normalized(Flattened(contact.normal)) * kPastTheEdge;
    const Vec3 from = contact.point + (contact.normal + kUp) * (kProbeLength / 2);
    const auto hit = Physics::Raycast(from, top - from, 2 * kProbeLength, LayerMask::All());
    return !hit || hit->normal.y >= leastGroundNormal_;
  }

  float RiseOnto(const Contact& contact) const {
    if (contact.normal.y >= leastGroundNormal_) return contact.depth / contact.normal.y;
    // The lower cap comes to rest on the edge.
    const Vec3 capCenter = contact.normal * (radius_ - contact.depth);
    const float aside = glm::length(Flattened(capCenter));
    return std::sqrt(radius_ * radius_ - aside * aside) - capCenter.y;
  }

  const CharacterController& character_;
  const float radius_;
  const float halfHeight_;
  const btCapsuleShape shape_;
  const float leastGroundNormal_;
  Vec3 center_;
  Bounds surveyed_;
  std::vector<Obstacle> obstacles_;
  std::vector<CharacterController::Touch>& touches_;
};

}  // namespace

KESSFALL_COMPONENT(CharacterController);

void CharacterController::Describe(Fields& fields) {
  CapsuleCollider::Describe(fields);
  fields.Optional("stepOffset", stepOffset);
  fields.Optional("slopeLimit", slopeLimit);
  fields.State("isGrounded", grounded_);
}

void CharacterController::Move(const Vec3& motion) {
  if (!IsRunning() || motion == Vec3(0)) return;
  touches_.clear();
  Passage passage(*this, touches_);
  passage.GetClear();
  passage.Walk(Flattened(motion));
  grounded_ = passage.RiseOrFall(motion.y);

  const Vec3 moved = passage.Center() - WorldCenter();
  velocity_ = Time::Delta() > 0 ? moved / Time::Delta() : Vec3(0);
  Owner().SetPosition(Position() + moved);
}

}  // namespace kessfall
