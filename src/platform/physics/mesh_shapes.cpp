/*
 * Hands out Bullet shapes for meshes so that colliders of one mesh share a single search tree. A
 * lookup by mesh address finds the living shape or makes a new one, and another scale gets a thin
 * wrapper around it. The tree is built late, when triangles are first asked for or a cast is
 * prepared. The map holds weak pointers, so the shapes live only as long as their users.
 */
#include "platform/physics/mesh_shapes.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <utility>

#include "platform/physics/bullet_math.h"
#include "platform/render/mesh.h"

namespace kessfall {
namespace {

/// Lets Bullet read a mesh where it is.
struct MeshView {
  // Bullet is given pointers into the mesh's arrays, not copies, so they must not move or change
  // size while the shape lives. The mesh needs at least one vertex, because front() is used for
  // the base address.
  explicit MeshView(const Asset<Mesh>& source) : mesh(source) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh->vertices.front().position);
    part.m_vertexStride = sizeof(Vertex);
    triangles.addIndexedMesh(part);
    // With the box given, Bullet need not walk all the vertices when the shape is constructed.
    triangles.setPremadeAabb(ToBullet(mesh->bounds.min), ToBullet(mesh->bounds.max));
  }

  Asset<Mesh> mesh;
  btTriangleIndexVertexArray triangles;
};

/// A mesh's shape at another scale, which keeps the mesh's own shape for as long as it lives.
class ScaledShape final : public btScaledBvhTriangleMeshShape {
 public:
  // The base takes the raw pointer before `shape` is moved into the member, since bases are
  // initialised first.
  ScaledShape(std::shared_ptr<btBvhTriangleMeshShape> shape, const btVector3& scale)
      : btScaledBvhTriangleMeshShape(shape.get(), scale), shape_(std::move(shape)) {}

 private:
  std::shared_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace

// MeshView has to stay the first base: its triangles must be filled before Bullet's constructor
// reads them, and must outlast Bullet's part on destruction.
class MeshShapes::Shape final : private MeshView, public btBvhTriangleMeshShape {
 public:
  explicit Shape(const Asset<Mesh>& source)
      : MeshView(source),
        btBvhTriangleMeshShape(&triangles, /*useQuantizedAabbCompression=*/true, /*buildBvh=*/false) {}

  // Bullet asks for triangles through const methods, hence the cast. Later calls find the tree and
  // do nothing.
  void BuildTree() const {
    auto& self = const_cast<Shape&>(*this);
    if (!self.getOptimizedBvh()) self.buildOptimizedBvh();
  }

  void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
    BuildTree();
    btBvhTriangleMeshShape::processAllTriangles(callback, min, max);
  }
};

std::shared_ptr<btCollisionShape> MeshShapes::ShapeOf(const Asset<Mesh>& mesh, const Vec3& scale) {
  constexpr float kSameScale = 1e-4f;
  // A mesh not seen before gets an empty weak pointer here, which locks to null just as an expired
  // one does. The clean-up below erases that entry too, so the new shape is stored by a fresh
  // lookup.
  std::shared_ptr<Shape> shape = shapes_[&*mesh].lock();
  if (!shape) {
    std::erase_if(shapes_, [](const auto& entry) { return entry.second.expired(); });
    shape = std::make_shared<Shape>(mesh);
    shapes_[&*mesh] = shape;
  }
  // The scale is compared as a whole with (1, 1, 1). Each call with another scale makes a new
  // wrapper, but the tree inside is shared.
  if (Distance(scale, Vec3(1)) < kSameScale) return shape;
  return std::make_shared<ScaledShape>(shape, ToBullet(scale));
}

// Expired entries stay in the map until the next new shape is made, so its size would count too
// many.
size_t MeshShapes::Count() const {
  return std::ranges::count_if(shapes_, [](const auto& entry) { return !entry.second.expired(); });
}

void MeshShapes::PrepareForCast(const btCollisionShape& shape) {
  switch (shape.getShapeType()) {
    case TRIANGLE_MESH_SHAPE_PROXYTYPE:
      // The cast is unchecked, so every plain triangle mesh shape passed in must come from
      // ShapeOf.
      static_cast<const Shape&>(shape).BuildTree();
      break;
    case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE:
      // A ray goes straight to the tree of the mesh inside.
      PrepareForCast(*static_cast<const btScaledBvhTriangleMeshShape&>(shape).getChildShape());
      break;
    default:
      break;
  }
}

}  // namespace kessfall
