/*
 * Finds where a convex shape sinks into a body by splitting the body into convex pieces and
 * running Bullet's closest-point search on them one at a time. Gathering yields one piece for a
 * convex body and world-space triangles for a mesh, and the contact test then gives a contact or
 * nothing for a single piece. The overlap check chains the two and stops at the first piece
 * touched. Pieces hold a plain pointer to their body, so they must not outlive it.
 */
#include "platform/physics/contact.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

#include "platform/physics/body.h"

namespace kessfall {
namespace {

/// Both shapes are placed relative to the first, so that the answer is as exact far from the origin as near it.
std::optional<Contact> Penetration(const btConvexShape& shape, const btTransform& pose, const btConvexShape& other,
                                   const btTransform& otherPose) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector::ClosestPointInput input;
  // Only the rotation is kept here. With shapes at x = 1000 and 1000.5 the search works on 0 and
  // 0.5, and the origin is added back to the point afterwards.
  input.m_transformA = btTransform(pose.getBasis());
  input.m_transformB = btTransform(otherPose.getBasis(), otherPose.getOrigin() - pose.getOrigin());
  btPointCollector result;
  btGjkPairDetector(&shape, &other, &simplex, &depthSolver).getClosestPoints(input, result, nullptr);
  // The distance is negative once the shapes overlap, so -0.02 becomes a depth of 0.02. Exact
  // touching counts as a contact of depth 0.
  if (!result.m_hasResult || result.m_distance > 0) return std::nullopt;
  return Contact{FromBullet(result.m_pointInWorld + pose.getOrigin()), FromBullet(result.m_normalOnBInWorld),
                 -result.m_distance};
}

class TriangleGatherer final : public btTriangleCallback {
 public:
  TriangleGatherer(Body& body, std::vector<Piece>& pieces) : body_(body), pieces_(pieces) {}

  void processTriangle(btVector3* corners, int, int) override {
    // Giving the optional an array at once lets the loop fill it in place, and marks the piece as
    // a triangle for ContactWith.
    Piece piece{&body_, {}, std::array<Vec3, 3>()};
    for (size_t i = 0; i < 3; ++i) {
      (*piece.triangle)[i] = FromBullet(body_.Rigid().getWorldTransform() * corners[i]);
      piece.bounds.Include((*piece.triangle)[i]);
    }
    pieces_.push_back(piece);
  }

 private:
  Body& body_;
  std::vector<Piece>& pieces_;
};

}  // namespace

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
  btVector3 min, max;
  shape.getAabb(pose, min, max);
  return {FromBullet(min), FromBullet(max)};
}

// Appends to `pieces` without clearing it. A convex body is added whole, without a test against
// `bounds`.
void Piece::Gather(Body& body, const Bounds& bounds, std::vector<Piece>& pieces) {
  const btCollisionShape& shape = *body.Rigid().getCollisionShape();
  const btTransform& pose = body.Rigid().getWorldTransform();
  if (shape.isConvex()) {
    pieces.push_back({&body, BoundsOf(shape, pose), std::nullopt});
    return;
  }
  btVector3 min, max;
  // The triangles are kept in the body's own space, so the box is taken there. Turning it can only
  // widen it: a box 1 wide turned by 45 degrees needs 1.41, so some triangles outside `bounds` may
  // come along.
  btTransformAabb(ToBullet(bounds.min), ToBullet(bounds.max), 0, pose.inverse(), min, max);
  TriangleGatherer gatherer(body, pieces);
  static_cast<const btConcaveShape&>(shape).processAllTriangles(&gatherer, min, max);
}

std::optional<Contact> Piece::ContactWith(const btConvexShape& shape, const btTransform& pose) const {
  if (!triangle) {
    const btRigidBody& rigid = body->Rigid();
    return Penetration(shape, pose, static_cast<const btConvexShape&>(*rigid.getCollisionShape()),
                       rigid.getWorldTransform());
  }
  // The corners are in the world already. Taking the shape's origin off them, and passing that
  // same origin as the face's position, keeps the numbers small inside Penetration.
  const Vec3 origin = FromBullet(pose.getOrigin());
  const auto& [a, b, c] = *triangle;
  btTriangleShape face(ToBullet(a - origin), ToBullet(b - origin), ToBullet(c - origin));
  // A margin would pad the face and report contacts before the shape reaches it.
  face.setMargin(0);
  std::optional<Contact> contact = Penetration(shape, pose, face, ToBullet(origin, {}));

  // The search stops a little short on a large face, which would make what stands on it drift.
  constexpr float kOnTheFace = 0.9998f;
  // The winding of the corners sets the direction. A dot product above 0.9998 means within about
  // 1.1 degrees, so contacts on an edge or from behind keep the normal that was found.
  const Vec3 normal = Normalized(glm::cross(b - a, c - a));
  if (contact && glm::dot(contact->normal, normal) > kOnTheFace) contact->normal = normal;
  return contact;
}

bool Overlaps(const btConvexShape& shape, const btTransform& pose, Body& body) {
  // A centre inside the collider settles it without gathering pieces.
  if (body.collider.Contains(FromBullet(pose.getOrigin()))) return true;
  std::vector<Piece> pieces;
  Piece::Gather(body, BoundsOf(shape, pose), pieces);
  return std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.ContactWith(shape, pose).has_value(); });
}

}  // namespace kessfall
