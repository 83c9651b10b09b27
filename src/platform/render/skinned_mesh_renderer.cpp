#include "platform/render/skinned_mesh_renderer.h"

#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/render/draw_queue.h"
#include "platform/render/quads.h"
#include "platform/render/soft_disc.h"

namespace kessfall {
namespace {

/// What is this close to the floor darkens it.
constexpr float kShadowReach = 0.7f;
/// How far the shadow's soft edge reaches beyond that.
constexpr float kShadowMargin = 0.5f;
constexpr float kShadowLift = 0.02f;
/// A figure that stands less tall than this share of the picture shows its coarser mesh.
constexpr float kFarShareOfView = 0.12f;

/// The bounds of the vertices that lie near the plane y = 0, once `matrix` has moved them.
Bounds Footprint(std::span<const Vertex> vertices, const Mat3& matrix) {
  Bounds footprint;
  for (const Vertex& vertex : vertices) {
    const Vec3 point = matrix * vertex.position;
    if (std::abs(point.y) < kShadowReach) footprint.Include(point);
  }
  return footprint;
}

}  // namespace

KESSFALL_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
  if (!MayShowIn(queue)) return;
  const Ref<Animator> animator = queue.IsRehearsal() ? nullptr : GetComponentInParent<Animator>();
  const std::span<const Mat4> skinMatrices = animator ? animator->SkinMatrices() : std::span<const Mat4>();
  const Asset<Mesh>& shown = Shown(queue);
  // A rehearsal readies both meshes, so that nothing is loaded when the figure first comes near or goes far.
  if (queue.IsRehearsal() && shown != mesh) SubmitMesh(queue, skinMatrices, shown);
  const auto vertices = SubmitMesh(queue, skinMatrices, queue.IsRehearsal() ? mesh : shown);
  if (shadow > 0) SubmitShadow(queue, Footprint(vertices, Mat3(Owner().WorldMatrix())));
}

const Asset<Mesh>& SkinnedMeshRenderer::Shown(const DrawQueue& queue) const {
  if (farOf_ != mesh) {
    farOf_ = mesh;
    far_ = Content::Find<Mesh>(mesh.Name() + std::string(kFarSuffix));
  }
  if (!far_) return mesh;
  if (queue.IsRehearsal()) return far_;
  const View& view = queue.CurrentView();
  const Bounds bounds = mesh->bounds.Transformed(Owner().WorldMatrix());
  const float halfHeightAtOne = glm::length(view.Through(Vec2(0.5f, 1)) - view.Through(Vec2(0.5f)));
  const float pictureHeight = 2 * halfHeightAtOne * Distance(view.Position(), bounds.Center());
  return bounds.Size().y < kFarShareOfView * pictureHeight ? far_ : mesh;
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
  MeshRenderer::Describe(fields);
  fields.Optional("shadow", shadow);
}

void SkinnedMeshRenderer::SubmitShadow(DrawQueue& queue, const Bounds& footprint) const {
  if (footprint.IsEmpty()) return;
  static const auto kPatch = Asset<Texture>::Make("shadow", SoftDisc(0));
  const float contact = Clamp01(1 - footprint.min.y / kShadowReach);
  Surface surface({.texture = kPatch, .color = kBlack.WithAlpha(shadow * contact)});
  surface.stains = true;

  const Vec3 reach = footprint.Size() / 2.0f + kShadowMargin;
  std::vector<Vertex> corners;
  AppendQuad(corners, Position() + Flattened(footprint.Center()) + kUp * kShadowLift, kRight * reach.x,
             kForward * reach.z);
  queue.AddQuads(*this, surface, corners);
}

}  // namespace kessfall
